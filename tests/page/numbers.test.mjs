// Numbers as each language's readers type them and as its schools write them, through the
// converter's value box and result line (what no engine decides: Chromium only): what a text
// reads as, digits grouped as CLDR groups them, and every number the page writes read back as the
// number shown.
import { inBrowsers, pageTest, assert, grouped, unmarked, asWritten, drawnTexts } from './harness.mjs';

const NNBSP = '\u202f';
// What a text reads as: a number, NaN (not a number), 'unit' (a number typed with its unit, refused
// with a message of its own), or the two readings that a mark before three digits is refused with
// ([as thousands, as a decimal or null], written with the point): in English, and in the
// languages whose decimal mark is the comma (es, fr, de).
const READ = [
  ['2.5', 2.5, 2.5],
  ['2,5', NaN, 2.5],
  ['-2,5', NaN, -2.5],
  ['\u22122.5', -2.5, -2.5],
  ['2,500', 2500, 2.5],
  ['2,500.5', 2500.5, NaN],
  // Groups of three apart by any of the spaces that readers and the page write.
  ...[' ', '\u00a0', NNBSP, '\u2009'].map((sp) => [`45${sp}000`, 45000, 45000]),
  [`2${NNBSP}500,5`, NaN, 2500.5],
  // No group of thousands follows a lone 0, nor no digit at all.
  [`0,000${NNBSP}75`, NaN, 0.00075],
  ['0,045', NaN, 0.045],
  [',045', NaN, 0.045],
  ['\u22120,500', NaN, -0.5],
  ['10,045', 10045, 10.045],
  ['1 00', 100, NaN],
  ['45  000', 45000, NaN],
  // A point before three digits may stand between thousands.
  ['2.500', 2.5, ['2500', '2.5']],
  ['45.000', 45, ['45000', '45']],
  ['2.500e3', 2500, ['2500e3', '2.5e3']],
  ['1.234.567', NaN, ['1234567', null]],
  ['1.234,5', NaN, ['1234.5', null]],
  // ... but not where only 0 stands before it, nor before more or fewer digits.
  ['0.500', 0.5, 0.5],
  ['.500', 0.5, 0.5],
  ['2.5000', 2.5, 2.5],
  ['2.50', 2.5, 2.5],
  // Powers of ten.
  ['2,5e-3', NaN, 0.0025],
  ['2,5 × 10⁻³', NaN, 0.0025],
  ['2,5·10^-3', NaN, 0.0025],
  ['10³', 103, 1000],
  ['10⁻³', NaN, 0.001],
  ['10^3', NaN, 1000],
  // A power of ten as students write it: a point or * for the product after a decimal comma, a
  // space before 10^.
  ['2,5.10^3', NaN, 2500],
  ['3,5.10⁻²', NaN, 0.035],
  ['3,5.10-2', NaN, 0.035],
  ['3,5 . 10^-2', NaN, 0.035],
  ['5.10^8', NaN, 5e8],
  ['2,5*10^3', NaN, 2500],
  ['2,5 10^3', NaN, 2500],
  ['2,5 ⋅ 10^3', NaN, 2500],
  ['- 3', -3, -3],
  // A number with its unit.
  ['0,035 cJ', NaN, 'unit'],
  ['2500 mg', NaN, 'unit'],
  ['2,5e-10 cs', NaN, 'unit'],
  ['2.5 e', NaN, NaN],
  ['', NaN, NaN],
  ['2,5,3', NaN, NaN],
  ['2,5e3,500', NaN, NaN],
];
// Where the point is the mark (a browser of Mexico, of Switzerland, and Chinese): a comma after a
// lone 0 or before other than three digits is a decimal comma, one before exactly three digits
// after another digit is read neither way; a power alone is the power.
const READ_POINT = [
  ['2.500', 2.5], ['2,500', ['2500', '2.5']], ['45 000', 45000], ['10³', 1000], ['0,045', 0.045], [`0,000${NNBSP}75`, 0.00075],
  [',5', 0.5], ['2,5', 2.5], ['2,50', 2.5], ['2,5000', 2.5], ['1,234,567', ['1234567', null]], ['1,234.5', ['1234.5', null]],
  ['2.5.10^3', NaN], ['2.5*10^3', 2500], ['0,035 cJ', 'unit'],
];
const READ_MX = READ_POINT;
// Switzerland: the point, and ’ between thousands.
const READ_CH = [...READ_POINT, ['45’000', 45000], ["45'000", 45000], ['0,072', 0.072], ['1’234.5', 1234.5]];
// Spain: the raised comma of handwriting.
const READ_ES = [["2'5", 2.5], ["0'00034", 0.00034], ['2’5', 2.5]];
// Hindi and Bengali, where the point is always the decimal mark and the comma only stands between
// groups, in threes or as lakhs and crores (1,00,000): their digits, the danda typed for the point
// (Bengali keyboards also type এ for e, এক্স for × and ঁ for ^), "*" (hi-design.md, bn-design.md).
const READ_INDIA = [
  ['1,00,000', 100000], ['10,00,000', 1e6], ['12,34,567', 1234567], ['1,000', 1000], ['1,000,000', 1e6], ['2,500.5', 2500.5],
  ['1.000', 1], ['2.500', 2.5], ['2.5*10^3', 2500], ['2।5', 2.5], ['−2.5', -2.5],
  ['2,5', { comma: '2.5' }], ['0,5', { comma: '0.5' }], ['1,0000', 'groups'], ['10,000,00', 'groups'], ['12,34', { comma: '12.34' }],
];
// (Points between groups: Hindi says why.)
const READ_HI = [...READ_INDIA, ['1.000.000', 'points'], ['१.५', 1.5], ['२,५००', 2500], ['१,००,०००', 100000]];
const READ_BN = [...READ_INDIA, ['1.000.000', NaN], ['২.৫', 2.5], ['২।৫', 2.5], ['১,২৩,৪৫৬', 123456], ['২।৫এ৩', 2500], ['২.৫এক্স১০ঁ৩', 2500], ['২.৫০০', 2.5],
  ['২,৫', { comma: '2.5' }]];
// Russian, typed in the Russian layout: Cyrillic е for e and х for ×, "*" (ru-design.md).
// Where the point stands between thousands (Brazil, Indonesia): 25.000 a group, 2.500 asked.
const READ_POINT_GROUPS = [['1.000.000', 1e6], ['2.500,5', 2500.5], ['25.000', 25000], ['6.000', 6000], ['−60.000', -60000],
  ['2.500', ['2500', '2.5']], ['1.250', ['1250', '1.25']], ['2,500', 2.5], ['2.5', 2.5], ['25.000e3', 25e6], ['0.000', 0]];
const READ_RU = [['2,5е-3', 0.0025], ['2,5Е3', 2500], ['2,5х10^3', 2500], ['2,5Х10^-3', 0.0025], ['2,5*10^3', 2500],
  ['1,500', 1.5], ['2.5е3', 2500], ['2,5 км', 'unit'], ['е3', NaN]];
// Chinese reads as Mexico does, and what a Chinese input method types: full-width digits, letters
// and signs, "。" for the point, an ideographic space between groups.
const READ_ZH = [
  ...READ_POINT, ['1,000', ['1000', '1']], ['10⁻³', 0.001], ['\u22122.5', -2.5], ['2.5千米', 'unit'],
  ['２．５', 2.5], ['2。5', 2.5], ['２。５ｅ－３', 0.0025], ['１　０００', 1000], ['２．５×１０⁻³', 0.0025], ['－２．５', -2.5],
  ['ａｂｃ', NaN], ['2。', 2],
];
// Arabic, in Egypt (Eastern digits, ٫) and in Morocco (Western digits, the comma): Eastern (٠–٩),
// Persian (۰–۹) and Western digits, ٫, − and -, spaces between groups, the marks that order a
// formula (U+061C, U+200E, U+200F) passed over. Where the mark is ٫, the point is one too and a comma
// before three digits is read neither way; where it is the comma, the point before three digits.
// ، is the comma, ٬ the mark between thousands. The third column: plain "ar", Western digits and the
// point.
const READ_AR = [
  ['٢٫٥', 2.5, 2.5, 2.5], ['2.5', 2.5, 2.5, 2.5], ['۲٫۵', 2.5, 2.5, 2.5], ['2,5', 2.5, 2.5, 2.5], ['٢,٥', 2.5, 2.5, 2.5],
  ['2,500', ['2500', '2.5'], 2.5, ['2500', '2.5']], ['2.500', ['2500', '2.5'], ['2500', '2.5'], 2.5], ['٢٫٥٠٠', 2.5, 2.5, 2.5],
  ['٨.٢٠٠', ['8200', '8.2'], ['8200', '8.2'], 8.2], ['٢،٥', 2.5, 2.5, 2.5], ['٠،٠٣٥', 0.035, 0.035, 0.035],
  ['٨،٢٠٠', ['8200', '8.2'], 8.2, ['8200', '8.2']], ['٨٬٢٠٠', 8200, 8200, 8200], ['0,045', 0.045, 0.045, 0.045],
  ['2,5.10^3', NaN, 2500, NaN], ['2,5.10³', NaN, 2500, NaN], ['10^3', 1000, 1000, 1000], ['2,5 10^3', 2500, 2500, 2500],
  ['- 3', -3, -3, -3], ['٨٢٠٠ Ms', 'unit', 'unit', 'unit'],
  [`٤٥${NNBSP}٠٠٠`, 45000, 45000, 45000], ['45 000', 45000, 45000, 45000], [`2${NNBSP}500,5`, 2500.5, 2500.5, 2500.5],
  ['\u061c-2.5', -2.5, -2.5, -2.5], ['−٢٫٥', -2.5, -2.5, -2.5], ['\u200f٢٫٥\u200e', 2.5, 2.5, 2.5],
  ['٢٫٥e-٣', 0.0025, 0.0025, 0.0025], ['٢٫٥ × ١٠⁻³', 0.0025, 0.0025, 0.0025], ['١٠⁻³', 0.001, 0.001, 0.001], ['10³', 1000, 1000, 1000],
  ['1,234,567', ['1234567', null], NaN, ['1234567', null]], ['abc', NaN, NaN, NaN], ['٢٫٥٫٣', NaN, NaN, NaN],
];
// Eastern and Bengali digits and ٫ as Western ones and the point, without the marks and groups.
const western = (t) => unmarked(t).replace(/[٠-٩]/g, (d) => d.charCodeAt(0) - 0x660).replace(/[০-৯]/g, (d) => d.charCodeAt(0) - 0x9e6).replace('٫', '.').replaceAll(NNBSP, '');

// The converter's value box given a text, with the same prefix on both sides: the number it reads
// (from the result line, written in the language) or its refusal.
const read = (page, text) => page.evaluate((t) => {
  const box = document.querySelector('#cV');
  box.value = t;
  box.dispatchEvent(new Event('input'));
  const out = document.querySelector('#cOut > :first-child').cloneNode(true);
  for (const sr of out.querySelectorAll('.sr')) sr.remove();
  if (out.className === 'err') return { refused: out.textContent };
  for (const s of out.querySelectorAll('sup')) s.textContent = `e${s.textContent}`;
  // (The number before the unit, after the words a language puts first: «Приставки одинаковые…: 2,5 км».)
  return { shown: out.textContent.split(/\s(?=km|км)/)[0].replace(/^.*[:：]\s*/, '') };
}, text).then((r) => ({ refused: r.refused && unmarked(r.refused), shown: r.shown && unmarked(r.shown) }));
// The number a result line shows.
const value = (shown) => Number(shown.replace(/\s?[×·]\s?10/, '').replace(/\u2212/g, '-')
  .replaceAll(NNBSP, '').replace(',', '.'));
const switchTo = (page, lang) => page.evaluate((l) => {
  [...document.querySelectorAll('#lgMenu button')].find((b) => b.lang.split('-')[0] === l).click();
  const from = document.querySelector('#cF');
  document.querySelector('#cT').value = from.value;
}, lang);

// What the value box gave for a text, against what it should: a number, NaN (refused with `nan`),
// 'unit' (refused with the language's own message), two readings refused with both, 'groups'
// (commas between no groups, refused as the language says) or { comma } (a comma for the point,
// refused with the reading the point gives).
const judge = (got, want, t, note) => {
  if (want === 'groups' || want === 'points') assert.equal(western(got.refused ?? ''), t[want], note);
  else if (want?.comma) assert.ok(got.refused && western(got.refused).includes(want.comma) && got.refused !== t.enter, `${note}: ${got.refused ?? got.shown}`);
  else if (Array.isArray(want)) {
    // Refused with both readings, as the page writes them.
    const said = western(got.refused ?? '').replace(/(?<=\d),(?=\d)/g, '.');
    assert.ok(got.refused && want.every((r) => r === null || said.includes(r)), `${note}: ${got.refused ?? got.shown}`);
  } else if (want === 'unit') assert.equal(got.refused, t.numberOnly, note);
  // (An example in the message is written with the language's mark.)
  else if (Number.isNaN(want)) assert.equal(got.refused?.replace(/(?<=\d),(?=\d)/g, '.'), t.enter, note);
  else assert.equal(value(western(got.shown ?? '')), want, `${note} reads as ${got.shown ?? got.refused}`);
};
const textsFor = (page, l) => page.evaluate((x) => ({ enter: TEXTS[x].enter, numberOnly: TEXTS[x].numberOnly, groups: TEXTS[x].groups, points: TEXTS[x].points, notation: TEXTS[x].notation }), l)
  .then((t) => ({ ...t, enter: asWritten(t.enter), numberOnly: asWritten(t.numberOnly ?? ''), groups: t.groups }));

inBrowsers('numbers', (ctx) => {
  pageTest(ctx, 'what a typed text reads as, in each language', { once: true, hash: '#convert' }, async ({ page }) => {
    for (const lang of ['en', 'es', 'fr', 'de', 'ru']) {
      await switchTo(page, lang);
      const t = await textsFor(page, lang);
      // A number as the page writes it in the language: the comma, groups from 3 + `group` digits.
      const written = (n) => (lang === 'en' ? n : n.replace(/^\d+/, (d) => grouped(t, d))
        .replace('.', ','));
      for (const [typed, en, comma] of READ) {
        const want = lang === 'en' ? en : comma, got = await read(page, typed);
        if (Array.isArray(want)) {
          const says = await page.evaluate((l, a, b) => ({ ...TEXTS[l], marks: Object.fromEntries(Object.entries(TEXTS[l].mark).map(([k, w]) => [k, w[','] ?? w])) }).amb(a, b, '.'),
            lang, written(want[0]), want[1] && written(want[1]));
          assert.equal(got.refused, says, `${lang}: ${typed}`);
        } else judge(got, want, t, `${lang}: ${typed}`);
      }
      if (lang === 'es') for (const [typed, want] of READ_ES) judge(await read(page, typed), want, t, `es: ${typed}`);
      if (lang === 'ru') for (const [typed, want] of READ_RU) judge(await read(page, typed), want, t, `ru: ${typed}`);
    }
  });

  pageTest(ctx, 'what a typed text reads as with a browser of Mexico or Switzerland, and in Chinese, Hindi, Bengali, Portuguese and Indonesian', { once: true, hash: '?lang=es#convert', languages: ['es-MX', 'de-CH'] },
    async ({ page }) => {
      for (const [lang, cases] of [['es', READ_MX], ['de', READ_CH], ['zh', READ_ZH], ['hi', READ_HI], ['bn', READ_BN], ['pt', READ_POINT_GROUPS], ['id', READ_POINT_GROUPS]]) {
        await switchTo(page, lang);
        const t = await textsFor(page, lang);
        for (const [typed, want] of cases) judge(await read(page, typed), want, t, `${lang}: ${typed}`);
      }
    });

  for (const [tag, col] of [['ar-EG', 1], ['ar-MA', 2], ['ar', 3]]) {
    pageTest(ctx, `what a typed text reads as in Arabic, ${tag}`, { once: true, hash: `?lang=${tag}#convert` }, async ({ page }) => {
      await page.evaluate(() => { document.querySelector('#cT').value = document.querySelector('#cF').value; });
      const t = await textsFor(page, 'ar');
      for (const row of READ_AR) judge(await read(page, row[0]), row[col], t, `${tag}: ${row[0]}`);
      // The table's decimals, in the reader's digits, read back as the power of ten of their row.
      const decimals = (await drawnTexts(page, ['#pT td.mono']))[0].filter((d) => d !== '—');
      assert.ok(decimals.every((d) => [null, /^[٠-٩\u202f٫]+$/, /^[\d\u202f,]+$/, /^[\d\u202f.]+$/][col].test(d)), decimals.join(' '));
      for (const [i, d] of decimals.entries()) assert.equal(value(western((await read(page, d)).shown)), 10 ** [12, 9, 6, 3, 2, 1, 0, -1, -2, -3, -6, -9, -12][i], `${tag}: ${d}`);
    });
  }

  // The grouping as CLDR has it (through the ICU data of the Node.js that runs the test), with the
  // narrow no-break space; after the mark, groups from five digits.
  pageTest(ctx, 'numbers are written in groups as CLDR groups them, and every number written reads back as shown',
    { once: true, hash: '#convert' }, async ({ page }) => {
      const VALUES = [1234, 12345, 123456.5, 999999, 0.00075, 0.0025, 0.12345, 2.5e12, 7.2e-14, -3, 45000];
      for (const lang of ['es', 'fr', 'de', 'zh', 'ar']) {
        await switchTo(page, lang);
        // Chinese groups as GB/T 15835 has it, from five digits (CLDR's zh from four, with commas).
        const cldr = new Intl.NumberFormat(lang, { maximumFractionDigits: 20, ...(lang === 'zh' && { useGrouping: 'min2' }) });
        const group = cldr.formatToParts(1234567).find((p) => p.type === 'group').value;
        for (const x of VALUES) {
          const { shown } = await read(page, String(x).replace('.', ['zh', 'ar'].includes(lang) ? '.' : ','));
          if (Math.abs(x) >= 1e-4 && Math.abs(x) < 1e6) {
            // (Arabic's minus sign comes with a left-to-right mark, as the page's does.)
            const want = unmarked(cldr.format(x)).replaceAll(group, NNBSP).replace('-', '\u2212')
              .replace(/(?<=[,.])\d{5,}/, (f) => f.match(/\d{1,3}/g).join(NNBSP));
            assert.equal(shown, want, `${lang}: ${x}`);
          }
          // Copied and pasted back: the same number, written the same.
          const again = await read(page, shown.replace(/e(?=[−\d])/, ''));
          assert.deepEqual([again.shown, value(again.shown)], [shown, x], `${lang}: ${shown} read back`);
        }
        // The table's decimals, each the power of ten that its row names.
        const decimals = (await drawnTexts(page, ['#pT td.mono']))[0].filter((d) => d !== '—');
        const powers = [12, 9, 6, 3, 2, 1, 0, -1, -2, -3, -6, -9, -12];
        for (const [i, d] of decimals.entries()) assert.equal(value((await read(page, d)).shown), Number(`1e${powers[i]}`), `${lang}: ${d}`);
        assert.equal(decimals.length, powers.length);
      }
    });
});
