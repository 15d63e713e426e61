// The prefix table pane: the rendered table cell for cell, and the pane's static text.
import { inBrowsers, pageTest, test, assert, PAGE_TEXT, dropWords } from './harness.mjs';

const HEAD = ['Prefix', 'Symbol', 'Factor', 'Decimal', 'Word (short scale)', 'Used in chemistry'];
const D = '—';

// [name, badge, symbol, factor, decimal, word, usage]; the row with an empty name is the no-prefix row.
const ROWS = [
  ['quetta', true, 'Q', '10³⁰', D, 'nonillion', ''],
  ['ronna', true, 'R', '10²⁷', D, 'octillion', ''],
  ['yotta', false, 'Y', '10²⁴', D, 'septillion', ''],
  ['zetta', false, 'Z', '10²¹', D, 'sextillion', ''],
  ['exa', false, 'E', '10¹⁸', D, 'quintillion', ''],
  ['peta', false, 'P', '10¹⁵', D, 'quadrillion', 'petagram (Pg) of carbon in climate science'],
  ['tera', false, 'T', '10¹²', '1 000 000 000 000', 'trillion', 'terabyte (TB); terawatt'],
  ['giga', false, 'G', '10⁹', '1 000 000 000', 'billion', 'gigahertz (GHz)'],
  ['mega', false, 'M', '10⁶', '1 000 000', 'million', 'megajoule (MJ), megahertz (MHz)'],
  ['kilo', false, 'k', '10³', '1 000', 'thousand', 'kilogram (kg), kilojoule (kJ), kilopascal (kPa)'],
  ['hecto', false, 'h', '10²', '100', 'hundred', 'hectopascal (hPa) in weather'],
  ['deca', false, 'da', '10¹', '10', 'ten', 'rarely used (decagram)'],
  ['', false, D, '1', '1', 'one', ''],
  ['deci', false, 'd', '10⁻¹', '0.1', 'tenth', 'decimetre: 1 dm³ = 1 L'],
  ['centi', false, 'c', '10⁻²', '0.01', 'hundredth', 'centimetre (cm), 1 cm³ = 1 mL'],
  ['milli', false, 'm', '10⁻³', '0.001', 'thousandth', 'millilitre (mL), millimole (mmol), millimolar (mM)'],
  ['micro', false, '\u00B5', '10⁻⁶', '0.000 001', 'millionth', 'micrometre (\u00B5m), microlitre (\u00B5L), micromolar (\u00B5M)'],
  ['nano', false, 'n', '10⁻⁹', '0.000 000 001', 'billionth', 'nanometre (nm) for wavelengths of light'],
  ['pico', false, 'p', '10⁻¹²', '0.000 000 000 001', 'trillionth', 'picometre (pm) for atomic radii and bond lengths'],
  ['femto', false, 'f', '10⁻¹⁵', D, 'quadrillionth', 'femtosecond (fs) laser chemistry'],
  ['atto', false, 'a', '10⁻¹⁸', D, 'quintillionth', ''],
  ['zepto', false, 'z', '10⁻²¹', D, 'sextillionth', ''],
  ['yocto', false, 'y', '10⁻²⁴', D, 'septillionth', ''],
  ['ronto', true, 'r', '10⁻²⁷', D, 'octillionth', ''],
  ['quecto', true, 'q', '10⁻³⁰', D, 'nonillionth', ''],
];

// The exponent of each named row in words.
const EXPONENTS = { quetta: 30, ronna: 27, yotta: 24, zetta: 21, exa: 18, peta: 15, tera: 12, giga: 9, mega: 6, kilo: 3,
  hecto: 2, deca: 1, deci: -1, centi: -2, milli: -3, micro: -6, nano: -9, pico: -12, femto: -15, atto: -18, zepto: -21,
  yocto: -24, ronto: -27, quecto: -30 };
const WORDS = Object.fromEntries(Object.entries(EXPONENTS).map(([n, e]) => [n, e < 0 ? `minus ${-e}` : String(e)]));

const BADGE = { cls: 'pill2', title: 'adopted by the CGPM in 2022', text: '2022' };

// What each rendered row should read as, in the shape the page probe returns.
const expected = ROWS.map(([name, badge, ...rest]) => ({
  cls: name ? '' : 'base',
  tags: ['TD', 'TD', 'TD', 'TD', 'TD', 'TD'],
  cellCls: ['', 'sym', '', 'mono', '', 'small'],
  text: [(name || '(no prefix)') + (badge ? ' 2022' : ''), ...rest],
  italic: name ? [] : ['(no prefix)'],
  badges: badge ? [BADGE] : [],
  elements: name ? (badge ? ['SPAN'] : []) : ['I'],
}));

inBrowsers('prefix table', (ctx) => {
  pageTest(ctx, 'the table reads exactly like the reference rendering', async ({ page }) => {
    // Each factor is also in words for screen readers, which would otherwise spell out the raised
    // characters ("10 superscript minus superscript 3").
    const factors = await page.$$eval('#pT td:nth-child(3)', (tds) => tds.map((td) => td.innerHTML));
    assert.deepEqual(factors, ROWS.map((r) => (r[3] === '1' ? '1'
      : `<span aria-hidden="true">${r[3]}</span><span class="sr">10 to the power ${WORDS[r[0]]}</span>`)));
    await dropWords(page, '#pT');
    const got = await page.evaluate(() => {
      const t = document.getElementById('pT');
      return {
        sections: Array.from(t.children, (c) => c.tagName),
        rows: Array.from(t.rows, (tr) => ({
          cls: tr.className,
          tags: Array.from(tr.cells, (c) => c.tagName),
          cellCls: Array.from(tr.cells, (c) => c.className),
          text: Array.from(tr.cells, (c) => c.textContent),
          italic: Array.from(tr.cells[0].querySelectorAll('i'), (e) => e.textContent),
          badges: Array.from(tr.cells[0].querySelectorAll('span'),
            (e) => ({ cls: e.className, title: e.title, text: e.textContent })),
          // Only the name cell may hold elements; all other cells are plain text.
          elements: Array.from(tr.querySelectorAll('td *, th *'), (e) => e.tagName),
        })),
      };
    });
    // No thead/tbody in the markup: one implicit body holds all 26 rows.
    assert.deepEqual(got.sections, ['TBODY']);
    assert.equal(got.rows.length, 26);
    const [head, ...body] = got.rows;
    assert.deepEqual(
      { cls: head.cls, tags: head.tags, text: head.text },
      { cls: '', tags: Array(6).fill('TH'), text: HEAD });
    body.forEach((row, i) => assert.deepEqual(row, expected[i], `row ${i} (${ROWS[i][0] || 'no prefix'})`));
  });

  pageTest(ctx, 'the pane around the table has its heading, notes and scrolling wrapper', async ({ page }) => {
    const note = await page.$eval('#pane-table p.small', (p) => p.innerHTML);
    for (const words of ['<span aria-hidden="true">10⁹</span><span class="sr">10 to the power 9</span> = billion',
      'beyond <span aria-hidden="true">10<sup>±12</sup></span><span class="sr">10 to the power plus or minus 12</span> are']) {
      assert.ok(note.includes(words), note);
    }
    await dropWords(page, '#pane-table');
    const got = await page.evaluate(() => {
      const pane = document.getElementById('pane-table');
      const sec = pane.querySelector(':scope > div.sec');
      const [h2, intro, wrap, note] = sec.children;
      return {
        tags: Array.from(sec.children, (e) => e.tagName),
        h2: h2.textContent,
        introCls: intro.className,
        intro: intro.textContent,
        wrapStyle: wrap.getAttribute('style'),
        overflowX: wrap.style.overflowX,
        wrapped: Array.from(wrap.children, (e) => `${e.tagName}#${e.id}.${e.className}`),
        noteCls: note.className,
        note: note.textContent,
        noteHtml: note.innerHTML,
        src: window.__SRC__,
      };
    });
    assert.deepEqual(got.tags, ['H2', 'P', 'DIV', 'P']);
    assert.equal(got.h2, 'SI prefixes');
    assert.equal(got.introCls, 'muted');
    assert.match(got.intro, /\b24 SI prefixes\b/);
    assert.match(got.intro, /2022/);
    assert.ok(got.intro.includes('ronna (R), quetta (Q), ronto (r) and quecto (q)'), got.intro);
    assert.ok(got.intro.includes('Symbols are case-sensitive.'), got.intro);
    assert.equal(got.wrapStyle.replace(/[\s;]/g, ''), 'overflow-x:auto');
    assert.equal(got.overflowX, 'auto');
    assert.deepEqual(got.wrapped, ['TABLE#pT.kvt']);
    assert.equal(got.noteCls, 'muted small');
    assert.match(got.note, /short scale/);
    assert.ok(got.note.includes('10⁹ = billion'), got.note);
    assert.ok(got.noteHtml.includes('10<sup>±12</sup>'), got.noteHtml);
    assert.ok(got.note.includes('1 KiB (kibibyte) = 1024 bytes, while 1 kB = 1000 bytes'), got.note);
    // The markup is captured before the table is built, so the offline copy builds it afresh.
    assert.ok(got.src.includes('<table class="kvt" id="pT"></table>'), 'captured markup holds the table empty');
  });
});

// The micro sign is U+00B5 everywhere; a U+03BC anywhere would not match the catalogue's symbol.
test('the page file writes micro as U+00B5 and never as U+03BC', () => {
  assert.ok(!PAGE_TEXT.includes('\u03BC'), 'U+03BC GREEK SMALL LETTER MU occurs in the page');
  assert.ok(PAGE_TEXT.includes('"\u00B5"'), 'micro symbol U+00B5 in the catalogue');
});
