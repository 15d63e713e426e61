// The practice worksheet: a numbered sheet of twelve problems and its answer key, printed from the
// page. The browser's print is replaced by a recorder that keeps the worksheet as it stands when
// printing starts; its texts are checked against answers worked out here in exact decimals, and
// the kept worksheet, put back, prints to PDF in Chromium and Firefox on A4 and on Letter.
import { inBrowsers, pageTest, assert, pasteInto } from './harness.mjs';
import { FORMATS, plain, printPdf, readPages } from './pdf.mjs';
import { COMMON, EXP, SHEET_4821, unit, exact, recordPrints, SHEET_TEXTS, readSheet } from './sheet.mjs';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The practice pane's rule: ten prefixes and six bases (sheet.mjs), twelve values (as written).
const VALUES = ['2.5', '3.6', '45', '0.75', '125', '8.2', '0.034', '6', '1.25', '350', '0.5', '72'];
const ALLOWED = new Set(COMMON.flatMap(([f, ef]) => COMMON
  .filter(([t, et]) => f !== t && Math.abs(ef - et) <= 12).map(([t]) => `${f}>${t}`)));

const SUP = { '-': '\u207b', 0: '\u2070', 1: '\u00b9', 2: '\u00b2', 3: '\u00b3', 4: '\u2074', 5: '\u2075', 6: '\u2076',
  7: '\u2077', 8: '\u2078', 9: '\u2079' };
const power = (d) => (d === 0 ? '1' : `10${[...String(d)].map((c) => SUP[c]).join('')}`);

// Checks one sheet as recorded (see readSheet) and returns its problems as "v f>t base".
function checkSheet(s, number) {
  const where = `sheet ${number}`;
  assert.equal(s.title, 'Metric prefixes: practice worksheet', where);
  assert.equal(s.number, `Sheet number ${number}`, where);
  assert.equal(s.keyHead, `Answer key \u00b7 sheet number ${number}`, where);
  assert.match(s.hint, /plain number or in E-notation, for example 0\.0025 or 2\.5e-3\.$/, where);
  assert.equal(s.problems.length, 12, where);
  assert.equal(s.key.length, 12, where);
  const drawn = s.problems.map(([no, q, line, toUnit], i) => {
    const at = `${where}, problem ${i + 1}`;
    assert.equal(no, `${i + 1}.`, at);
    assert.equal(line, '', `${at}: room for the answer`);
    const m = /^Convert (\S+) (\S+) to (\S+)\.$/.exec(q);
    assert.ok(m, `${at}: ${q}`);
    const [, v, fromU, toU] = m;
    assert.equal(toUnit, toU, `${at}: the unit after the line`);
    const [f, b] = unit(fromU), [t, b2] = unit(toU);
    assert.equal(b, b2, at);
    assert.ok(VALUES.includes(v), `${at}: value ${v}`);
    assert.ok(ALLOWED.has(`${f}>${t}`), `${at}: pair ${f}>${t} is not allowed`);

    // The key: "v from = answer to. The exponents are ef and et; the difference is d, so ...".
    const [kno, line2] = s.key[i];
    assert.equal(kno, `${i + 1}.`, at);
    const k = /^(\S+) (\S+) = (\S+)(?: × 10\^(-?\d+))? (\S+)\. (.*)$/.exec(line2);
    assert.ok(k, `${at}: key ${line2}`);
    assert.deepEqual([k[1], k[2], k[5]], [v, fromU, toU], `${at}: key ${line2}`);
    const d = EXP.get(f) - EXP.get(t);
    assert.equal(exact(k[3], Number(k[4] ?? 0)), exact(v, d), `${at}: key ${line2}`);
    assert.equal(k[6], `The exponents are ${EXP.get(f)} and ${EXP.get(t)}; the difference is ${d}, ` +
      `so ${d > 0 ? 'multiply' : 'divide'} by ${power(Math.abs(d))}.`, at);
    return `${v} ${f}>${t} ${b}`;
  });
  assert.equal(new Set(drawn).size, 12, `${where}: a problem twice: ${drawn.join(', ')}`);
  return drawn;
}


// Types a sheet number ('' for a new sheet) as the user would and presses Print worksheet.
async function printSheet(page, number) {
  await pasteInto(page, '#prSh', number);
  await page.click('#prWs');
}


// What the user has in front of them, compared before and after a print: the whole document but
// the status region's words, and where the focus is.
const pageState = (page) => page.evaluate(() => {
  const root = document.documentElement.cloneNode(true);
  root.querySelector('#say').remove();
  const html = root.outerHTML;
  return { html, focus: document.activeElement?.id, practice: document.querySelector('#prQ').innerHTML };
});
const said = (page) => page.$eval('#say', (e) => e.textContent);

inBrowsers('practice worksheet', (ctx) => {
  pageTest(ctx, 'sheet 4821: title, number, twelve numbered problems with room to answer, the key exact',
    { once: true, hash: '#practice' }, async ({ page }) => {
      await recordPrints(page);
      await printSheet(page, '4821');
      const s = await readSheet(page);
      checkSheet(s, 4821);
      assert.deepEqual(s.problems.map((p) => p[1]), SHEET_4821.map(([v, f, t]) => `Convert ${v} ${f} to ${t}.`));
      // Leading zeros and spaces around the number name the same sheet.
      await printSheet(page, ' 04821 ');
      assert.deepEqual(await readSheet(page), s);
    });

  // How browsers print: print() returns when its dialog closes, having said beforeprint and
  // afterprint; or returns while it still prints and says afterprint later; or (as a stand-in
  // would) says nothing.
  const PRINTS = [
    ['a print that says nothing', [], false],
    ['a print dialog that blocks', ['beforeprint', 'afterprint'], false],
    ['a print that goes on after print() returns', ['beforeprint'], true],
  ];
  for (const [name, events, later] of PRINTS) {
    pageTest(ctx, `${name}: the worksheet prints, then the page is as it was, focus on the button, the number said`,
      { hash: '#practice' }, async ({ page }) => {
        await recordPrints(page, events);
        await page.type('#prA', '12');
        await page.click('#prChk');
        await page.$eval('#prSh', (e) => { e.value = '77'; });
        const before = await pageState(page);
        await page.click('#prWs');
        assert.equal((await readSheet(page)).number, 'Sheet number 77', 'the worksheet stood in the page as it printed');
        if (later) {
          assert.equal(await page.$eval('body', (b) => !!b.querySelector('#ws')), true, 'kept while printing');
          await page.evaluate(() => dispatchEvent(new Event('afterprint')));
        }
        const after = await pageState(page);
        assert.equal(after.html, before.html);
        assert.equal(after.focus, 'prWs');
        assert.equal(await said(page), 'Worksheet number 77 sent to print.');
        assert.equal(await page.evaluate(() => window.__prints.length), 1);
        // A later print of the page (Ctrl+P) prints the section, not the worksheet.
        await page.evaluate(() => { dispatchEvent(new Event('beforeprint')); dispatchEvent(new Event('afterprint')); });
        assert.equal((await pageState(page)).html, before.html);
      });
  }

  pageTest(ctx, 'an empty box: each press a new five-digit sheet', { once: true, hash: '#practice' }, async ({ page }) => {
    await recordPrints(page);
    const sheets = [];
    for (let i = 0; i < 3; i++) {
      await printSheet(page, '');
      const s = await readSheet(page);
      const n = /^Sheet number (\d{5})$/.exec(s.number)?.[1];
      assert.ok(n, s.number);
      checkSheet(s, n);
      sheets.push(s);
      assert.equal(await said(page), `Worksheet number ${n} sent to print.`);
      assert.equal(await page.$eval('#prSh', (e) => e.value), '', 'the box stays empty');
    }
    assert.equal(new Set(sheets.map((s) => s.number)).size, 3, 'three numbers');
    assert.equal(new Set(sheets.map((s) => JSON.stringify(s.problems))).size, 3, 'three sets of problems');
    // A new sheet's number prints that sheet again.
    await printSheet(page, sheets[0].number.slice(-5));
    assert.deepEqual(await readSheet(page), sheets[0]);
  });

  pageTest(ctx, 'sheets 0 to 399: different problems on each, allowed pairs only, every pair, base and value in use',
    { once: true, hash: '#practice' }, async ({ page }) => {
      await recordPrints(page);
      const sheets = await page.evaluate(`(() => {
        const box = document.querySelector('#prSh'), btn = document.querySelector('#prWs'), out = [];
        for (let n = 0; n < 400; n++) {
          box.value = String(n);
          btn.click();
          out.push((${SHEET_TEXTS})(window.__prints.at(-1)));
        }
        return out;
      })()`);
      const pairs = new Set(), bases = new Set(), values = new Set(), sets = new Set();
      sheets.forEach((s, n) => {
        const drawn = checkSheet(s, n);
        sets.add(drawn.join());
        for (const p of drawn) {
          const [v, pair, b] = p.split(' ');
          pairs.add(pair);
          bases.add(b);
          values.add(v);
        }
        assert.equal(new Set(drawn.map((p) => p.split(' ')[1])).size, 12, `sheet ${n}: a pair of prefixes twice`);
      });
      assert.equal(sets.size, 400, 'every sheet its own problems');
      assert.deepEqual([...ALLOWED].filter((p) => !pairs.has(p)), [], 'pairs never drawn');
      assert.equal(bases.size, 6);
      assert.equal(values.size, 12);
    });

  const REFUSED = ['abc', '1234567', '12.5', '-3', '1e3', '4 821'];
  pageTest(ctx, 'a box that holds no sheet number prints nothing and says why', { hash: '#practice' }, async ({ page }) => {
    await recordPrints(page);
    for (const text of REFUSED) {
      await printSheet(page, text);
      const got = await page.evaluate(() => ({
        prints: window.__prints.length, ws: !!document.querySelector('#ws'), focus: document.activeElement.id,
        message: document.querySelector('#prSh').validationMessage,
      }));
      assert.deepEqual({ ...got, message: !!got.message }, { prints: 0, ws: false, focus: 'prSh', message: true }, text);
      assert.match(got.message, /sheet number/);
    }
    // Typing a number clears the complaint.
    await page.$eval('#prSh', (e) => { e.value = ''; });
    await page.type('#prSh', '5');
    assert.equal(await page.$eval('#prSh', (e) => e.validity.valid), true);
  });

  pageTest(ctx, 'by keyboard: Tab reaches the named button, Enter prints, focus stays on the button',
    { hash: '#practice' }, async ({ page }) => {
      await recordPrints(page);
      await page.focus('#prSh');
      await page.keyboard.type('31');
      await page.keyboard.press('Tab');
      const btn = await page.evaluate(() => [document.activeElement.id, document.activeElement.textContent]);
      assert.deepEqual(btn, ['prWs', 'Print worksheet']);
      assert.equal(await page.$eval('label:has(#prSh)', (l) => l.textContent.trim()), 'Sheet number');
      await page.keyboard.press('Enter');
      assert.equal((await readSheet(page)).number, 'Sheet number 31');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'prWs');
      assert.equal(await said(page), 'Worksheet number 31 sent to print.');
    });

  pageTest(ctx, 'printed on A4 and Letter: the problems on page 1, the key on page 2, and the section prints as before',
    { hash: '#practice', skip: ctx.engine === 'webkit' && 'WebKitGTK\'s WebDriver has no print command ("unknown command")' },
    async ({ page }) => {
      const dir = mkdtempSync(join(tmpdir(), 'mp-worksheet-'));
      const pdf = async (name, format) => readPages(await printPdf(page, ctx.engine, join(dir, `${name}-${format}.pdf`), format));
      try {
        await page.type('#prA', '12');
        await page.click('#prChk');
        const section = {};
        for (const format of FORMATS) section[format] = await pdf('section', format);

        await recordPrints(page);
        await printSheet(page, '4821');
        const s = await readSheet(page);
        // The worksheet as it stood when print was called, put back to print it.
        await page.evaluate(() => document.body.append(window.__prints.at(-1)));
        for (const format of FORMATS) {
          const where = `worksheet on ${format}`;
          const pages = await pdf('worksheet', format);
          assert.equal(pages.length, 2, `${where}: pages`);
          const [one, two] = pages;
          const first = [s.title, s.number, ...s.problems.map((p) => p[0] + p[1]), s.hint].map(plain);
          assert.deepEqual(first.filter((t) => !one.text.includes(t)), [], `${where}: page 1 lacks`);
          assert.ok(/Name.*Date/.test(one.text), `${where}: name and date`);
          // The raised exponent prints as a raised digit, which pdftotext puts in line.
          const second = [s.keyHead, ...s.key.map((k) => k[0] + k[1].replace(/\^/g, ''))].map(plain);
          assert.deepEqual(second.filter((t) => !two.text.includes(t)), [], `${where}: page 2 lacks`);
          assert.ok(!two.text.includes('Convert') && !one.text.includes('Theexponents'), `${where}: one page each`);
          assert.ok(one.smallest >= 11, `${where}: page 1's smallest text ${one.smallest.toFixed(2)} pt`);
          assert.ok(two.smallest >= 9, `${where}: page 2's smallest text ${two.smallest.toFixed(2)} pt`);
          assert.deepEqual([...new Set([...one.colours, ...two.colours])], ['#000000'], `${where}: black text`);
        }
        await page.evaluate(() => document.querySelector('#ws').remove());
        for (const format of FORMATS) {
          assert.deepEqual(await pdf('section', format), section[format], `the section on ${format} as before`);
        }
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    });
});
