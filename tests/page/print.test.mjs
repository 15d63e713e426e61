// Printing: each section prints alone as a one-page handout on A4 and on US Letter at the
// browser's default margins, through the browser's own print-to-PDF, read back with poppler.
import { inBrowsers, pageTest, assert, drawnTexts } from './harness.mjs';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { FORMATS, MIN_PT, plain, printPdf, readPdf } from './pdf.mjs';

// Each section in the state a user prints it, and the elements whose text the sheet must hold,
// the section's heading first.
const SECTIONS = [
  { key: 'table', texts: ['#pane-table h2', '#pane-table p', '#pT th', '#pT td:first-child'] },
  { key: 'convert', texts: ['#pane-convert h2', '#cOut .res', '#cOut li', '#pane-convert p'] },
  { key: 'ladder', texts: ['#pane-ladder h2', '#pane-ladder svg text', '#pane-ladder p', '#pane-ladder h3', '#pane-ladder .steps li', '#pane-ladder td'] },
  {
    key: 'practice',
    texts: ['#pane-practice h2', '#prQ', '#prFb p'],
    act: async (page) => { await page.type('#prA', '12'); await page.click('#prChk'); },
  },
  {
    key: 'quiz',
    texts: ['#pane-quiz h2', '#quizBody > p', '.qq', '.qo', '.qfb p'],
    act: (page) => page.click('.qo'),
  },
];

inBrowsers('printed handouts', (ctx) => {
  for (const { key, texts, act } of SECTIONS) {
    pageTest(ctx, `the ${key} section prints on one page of A4 and of Letter, alone`,
      { hash: `#${key}`, skip: ctx.engine === 'webkit' && 'WebKitGTK\'s WebDriver has no print command ("unknown command")' },
      async ({ page }) => {
        if (act) await act(page);
        // What each element draws: not the words beside a power that only screen readers get.
        const sels = [...texts, 'footer > span:first-child'];
        const want = (await drawnTexts(page, sels)).map((list, i) => [sels[i], list]);
        const controls = await page.$$eval('.tab, #dlOffline', (els) => [...els.map((e) => e.textContent), 'Download']);
        for (const [sel, list] of want) assert.ok(list.length > 0, `nothing matches ${sel}`);
        if (key === 'table') assert.equal(want.find(([s]) => s === '#pT td:first-child')[1].length, 25, 'all 25 prefix rows');

        const dir = mkdtempSync(join(tmpdir(), 'mp-print-'));
        try {
          for (const format of FORMATS) {
            const pdf = readPdf(await printPdf(page, ctx.engine, join(dir, `${key}-${format}.pdf`), format));
            const where = `${key} on ${format}`;
            assert.equal(pdf.pages, 1, `${where}: pages`);
            const missing = want.flatMap(([, list]) => list.map(plain)).filter((t) => !pdf.text.includes(t));
            assert.deepEqual(missing, [], `${where}: texts not printed`);
            // The tab bar and the Download control do not print; the section's heading may hold a
            // tab's word ("Practice conversions").
            const rest = pdf.text.replace(plain(want[0][1][0]), '');
            const printed = controls.map(plain).filter((t) => rest.includes(t));
            assert.deepEqual(printed, [], `${where}: header controls printed`);
            assert.ok(pdf.smallest >= MIN_PT, `${where}: smallest text ${pdf.smallest.toFixed(2)} pt`);
          }
        } finally {
          rmSync(dir, { recursive: true, force: true });
        }
      });
  }
});
