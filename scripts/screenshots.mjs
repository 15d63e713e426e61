// Writes docs/<tab>-<width>.png: every section of the page at a desktop and a phone width,
// rendered by the machine's Chromium from the page file; docs/quiz-answered-1280.png: a quiz
// question answered wrongly, with its marks; docs/quiz-review-<width>.png: the end screen of a
// quiz answered with the first option each time, with its review of the missed questions, whole
// at both widths; and docs/<tab>-handout.png: the first
// printed page of the table and ladder sections on A4, as Chromium prints them to PDF, drawn
// by poppler's pdftoppm.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const URL = pathToFileURL(join(ROOT, 'page', 'index.html')).href;
const OUT = join(ROOT, 'docs');
const TABS = ['table', 'convert', 'ladder', 'practice', 'quiz'];
const WIDTHS = [[1280, 800], [390, 844]];
const HANDOUTS = ['table', 'ladder'];
// Chromium's own default print margin, which puppeteer would otherwise replace with none.
const MARGIN = '1cm';

// Fixed draws, so the practice problem and the quiz look the same on every run.
const DRAWS = [0.42, 0.17, 0.73, 0.05, 0.91, 0.36, 0.58, 0.24, 0.67, 0.12, 0.84, 0.49, 0.3];

const browser = await puppeteer.launch({
  browser: 'chrome',
  executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--hide-scrollbars'],
});
const open = async (tab, width, height) => {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.evaluateOnNewDocument((seq) => {
    let i = 0;
    Math.random = () => seq[i++ % seq.length];
  }, DRAWS);
  await page.goto(`${URL}#${tab}`, { waitUntil: 'load' });
  return page;
};
const wrote = (file) => console.log(`wrote ${file.slice(ROOT.length + 1)}`);

const tmp = mkdtempSync(join(tmpdir(), 'mp-handout-'));
try {
  mkdirSync(OUT, { recursive: true });
  for (const [width, height] of WIDTHS) {
    for (const tab of TABS) {
      const page = await open(tab, width, height);
      const file = join(OUT, `${tab}-${width}.png`);
      await page.screenshot({ path: file });
      wrote(file);
      await page.close();
    }
  }
  // The first option that is a wrong answer, clicked: both marks show.
  for (let i = 1; i <= 4; i++) {
    const page = await open('quiz', ...WIDTHS[0]);
    await page.click(`.qo:nth-child(${i})`);
    const wrong = await page.$('.qo.bad');
    if (wrong) {
      await page.evaluate(() => document.activeElement.blur());
      const file = join(OUT, 'quiz-answered-1280.png');
      await page.screenshot({ path: file });
      wrote(file);
    }
    await page.close();
    if (wrong) break;
  }
  for (const [width, height] of WIDTHS) {
    const page = await open('quiz', width, height);
    for (let i = 0; i < 12; i++) {
      await page.click('.qo');
      await page.click('.qfb .btn');
    }
    const file = join(OUT, `quiz-review-${width}.png`);
    await page.screenshot({ path: file, fullPage: true });
    wrote(file);
    await page.close();
  }
  for (const tab of HANDOUTS) {
    const page = await open(tab, ...WIDTHS[0]);
    const pdf = join(tmp, `${tab}.pdf`);
    writeFileSync(pdf, await page.pdf({ format: 'A4', margin: { top: MARGIN, right: MARGIN, bottom: MARGIN, left: MARGIN } }));
    await page.close();
    // One image pixel to a CSS pixel, like the screenshots.
    execFileSync('pdftoppm', ['-png', '-r', '96', '-f', '1', '-l', '1', '-singlefile', pdf, join(OUT, `${tab}-handout`)]);
    wrote(join(OUT, `${tab}-handout.png`));
  }
} finally {
  await browser.close();
  rmSync(tmp, { recursive: true, force: true });
}
