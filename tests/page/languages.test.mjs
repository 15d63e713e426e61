// The page in Spanish, French and German: the language chosen by the address and by the browser's
// preferred languages, each section's main path with the reader's decimal mark, the worksheet and
// the table's handout each on its sheet of paper, a switch in place that keeps what the reader has,
// and nothing left in English.
import { inBrowsers, pageTest, test, assert, until, LAST, answerQuestions, pasteInto, drawn, drawnTexts, pageData, unmarked, asWritten, OTHER_LANGUAGES } from './harness.mjs';
import { plain, printPdf, readPages } from './pdf.mjs';
import { EXP, SHEET_4821, unit, exact, recordPrints, SHEET_TEXTS } from './sheet.mjs';
import { audit, PRACTICE_THEN_LAST } from './audit.mjs';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// What each language must show, written here from the standard data, not read from the page: its
// tag, the table's milli row (name, decimal, word) and the name and word of 10¹², the decimal mark,
// a product with a power of ten and the space before a unit as drawn, 2,5e12 km in mm as
// announced, and the values typed into the converter, each read as 2.5e12 (`ime`: the practice
// answer typed in full-width digits, as a Chinese input method gives them).
const NB = '&nbsp;', NNBSP = '\u202f';
const LANGS = {
  es: { name: 'Español', tag: 'es', milli: ['mili', '0,001', 'una milésima'], tera: ['tera', 'un billón'], mark: ',',
    times: `${NB}·${NB}`, gap: NB, said: /^2,5 .*km es igual a 2,5 /, typed: ['2,5e12', '2.5e12'] },
  fr: { name: 'Français', tag: 'fr', milli: ['milli', '0,001', 'millième'], tera: ['téra', 'billion'], mark: ',',
    times: `${NB}×${NB}`, gap: NB, said: /^2,5 .*km égale 2,5 /, typed: ['2,5e12', '2.5e12'] },
  de: { name: 'Deutsch', tag: 'de', milli: ['Milli', '0,001', 'Tausendstel'], tera: ['Tera', 'Billion'], mark: ',',
    times: `${NB}·${NB}`, gap: NB, said: /^2,5 .*km gleich 2,5 /, typed: ['2,5e12', '2.5e12'] },
  zh: { name: '简体中文', tag: 'zh-CN', milli: ['毫', '0.001', '千分之一'], tera: ['太', '一万亿'], mark: '.',
    times: '×', gap: NNBSP, said: /^2\.5乘10的12次方 千米 等于 2\.5乘10的18次方 毫米$/,
    typed: ['2.5e12', '２．５ｅ１２', '2。5×10¹²'], ime: true },
  // Plain "ar": Western digits and the point (Eastern digits, Persian ones and the comma are read too).
  ar: { name: 'العربية', tag: 'ar', milli: ['ملّي', '0.001', 'جزء من ألف'], tera: ['تيرا', 'تريليون'], mark: '.',
    times: `${NB}×${NB}`, gap: NB, equals: `${NB}=${NB}`, said: /^2\.5 ضرب 10 أُس 12 كيلومتر يساوي 2\.5 ضرب 10 أُس 18 ملّيمتر$/,
    typed: ['2.5e12', '٢٫٥e١٢', '۲٫۵e۱۲', '\u200f2,5\u061ce12', '2.5 × 10¹²'], rtl: true },
  // Hindi: Western digits and the point; Devanagari digits, the danda for the point and "*" typed.
  hi: { name: 'हिन्दी', tag: 'hi', milli: ['मिली', '0.001', 'हज़ारवाँ भाग'], tera: ['टेरा', 'एक लाख करोड़'], mark: '.',
    times: `${NB}×${NB}`, gap: NB, said: /^2\.5 गुणा 10 की घात 12 किलोमीटर बराबर 2\.5 गुणा 10 की घात 18 मिलीमीटर$/,
    typed: ['2.5e12', '२.५e१२', '2।5e12', '2.5*10^12', '2.5 × 10¹²'] },
  // Bengali: Bengali digits (read back by `latin`), the point; the দাঁড়ি for the point, এ for e, lakh
  // commas typed.
  bn: { name: 'বাংলা', tag: 'bn', milli: ['মিলি', '০.০০১', 'হাজার ভাগের এক ভাগ'], tera: ['টেরা', 'এক লক্ষ কোটি (১\u00a0ট্রিলিয়ন)'], mark: '.',
    times: `${NB}×${NB}`, gap: NB, said: /^২\.৫ গুণ ১০-এর ঘাত ১২ কিলোমিটার সমান ২\.৫ গুণ ১০-এর ঘাত ১৮ মিলিমিটার$/,
    typed: ['2.5e12', '২.৫e১২', '২।৫এ১২', '2.5*10^12', '২.৫ × ১০^১২'], latin: (t) => ascii(t) },
  // Russian: the school symbols (км, мм) read back as the SI's by `latin`; a sheet of its own, since
  // it never draws a pair its symbols make a word of (Гс, смоль).
  ru: { name: 'Русский', tag: 'ru', milli: ['милли', '0,001', 'одна тысячная'], tera: ['тера', 'триллион'], mark: ',',
    times: '·', gap: NB, said: /^2,5 умножить на 10 в степени 12 километров равно 2,5 умножить на 10 в степени 18 миллиметров$/,
    typed: ['2,5e12', '2.5e12', '2,5е12', '2,5х10^12', '2,5*10^12'], latin: (t) => fromCyrillic(t), ownSheets: true },
  // Portuguese: Brazil the table; the point between thousands and before a power typed (2,5.10^12).
  pt: { name: 'Português (Brasil)', tag: 'pt-BR', milli: ['mili', '0,001', 'um milésimo'], tera: ['tera', 'um trilhão'], mark: ',',
    times: `${NB}×${NB}`, gap: NB, said: /^2,5 vezes 10 elevado a 12 quilômetros é igual a 2,5 vezes 10 elevado a 18 milímetros$/,
    typed: ['2,5e12', '2.5e12', '2,5.10^12', '2,5 × 10^12'] },
  id: { name: 'Bahasa Indonesia', tag: 'id', milli: ['mili', '0,001', 'seperseribu'], tera: ['tera', 'satu triliun'], mark: ',',
    times: `${NB}×${NB}`, gap: NB, said: /^2,5 kali 10 pangkat 12 kilometer sama dengan 2,5 kali 10 pangkat 18 milimeter$/,
    typed: ['2,5e12', '2.5e12', '2,5 × 10^12'] },
  // Japanese: what an input method types, full-width forms and ー for the minus.
  ja: { name: '日本語', tag: 'ja', milli: ['ミリ', '0.001', '千分の一'], tera: ['テラ', '一兆'], mark: '.',
    times: '×', gap: NNBSP, said: /^2\.5かける10の12乗 キロメートル イコール 2\.5かける10の18乗 ミリメートル$/,
    typed: ['2.5e12', '２．５ｅ１２', '2.5*10^12'], ime: true },
};
// Russian school symbols (ГОСТ 8.417) as the SI's, for the checks that read the SI's: a word that is
// a prefix's and a unit's symbol (км, мкмоль, ГГц), the rest as it stands.
const RU_PREFIXES = { Г: 'G', М: 'M', к: 'k', г: 'h', да: 'da', д: 'd', с: 'c', м: 'm', мк: '\u00b5', н: 'n', п: 'p' };
const RU_UNITS = [['моль', 'mol'], ['Дж', 'J'], ['Гц', 'Hz'], ['Па', 'Pa'], ['Вт', 'W'], ['м', 'm'], ['г', 'g'], ['л', 'L'], ['с', 's']];
const fromCyrillic = (t) => t.replace(/(?<!\p{L})\p{Script=Cyrillic}+(?!\p{L})/gu, (w) => {
  for (const [u, latin] of RU_UNITS) {
    const p = w.endsWith(u) ? w.slice(0, -u.length) : null;
    if (p !== null && (p === '' || p in RU_PREFIXES)) return (RU_PREFIXES[p] ?? '') + latin;
  }
  return w;
});
// Bengali digits as Western ones.
const ascii = (t) => t.replace(/[০-৯]/g, (d) => d.charCodeAt(0) - 0x9e6);
// A text with its numbers as a test reads them: no-break spaces as spaces, digits without their
// groups, minus signs as hyphens, a product and a full stop as in English.
const plainer = (t) => unmarked(t).replace(/(?<=\d)\u202f(?=\d)/g, '').replace(/[\u00a0\u202f]/g, ' ').replace(/\u2212/g, '-')
  .replace(/(?<=\d)×(?=10)/g, ' × ').replace(/。/g, '. ');
// ASCII as a Chinese input method types it: full-width forms.
const fullWidth = (t) => t.replace(/[!-~]/g, (c) => String.fromCharCode(c.charCodeAt(0) + 0xfee0));
// An exact decimal "75e-8" written as a reader of the language types it: "7,5e-7".
const typed = (x, mark) => {
  const [c, e] = x.split('e');
  return `${c[0]}${mark}${c.slice(1) || '0'}e${Number(e) + c.length - 1}`;
};
// The page's own texts for a language (its table, read to find what it says, never as the oracle
// of a fact above), with the document's language, its title and the language control's text.
const textsOf = (page, lang) => page.evaluate((l) => {
  const t = TEXTS[l];
  return { right: t.right, missed: t.missed, yours: t.yours, title: t.page.title, retry: t.retry(12), score: t.score(0, 12),
    progress: t.progress(6, 12, 3), wrong: t.wrong, enter: t.enter,
    shown: [document.documentElement.lang, document.title, document.querySelector('#lgBtn').textContent] };
}, lang).then((t) => ({ ...t, enter: asWritten(t.enter) }));
// A tab clicked in the page, as a click from the keyboard or a pointer gives it (one call to the
// page, where a pointer's way costs Firefox several; the tabs' own tests click them for real).
const openTab = (page, key) => page.evaluate((k) => document.querySelector(`.tab[data-tab="${k}"]`).click(), key);
// The table's rows as drawn, by their symbol: each a list of its six cells.
const rows = async (page) => {
  const [cells] = await drawnTexts(page, ['#pT td']);
  return new Map(cells.map((_, i) => cells.slice(i, i + 6).map((c) => c.trim())).filter((_, i) => i % 6 === 0)
    .map((row) => [row[1].match(/\(([^)]+)\)$/)?.[1] ?? row[1], row]));
};

// Every language the page has is a row above.
assert.deepEqual(Object.keys(LANGS), OTHER_LANGUAGES);

inBrowsers('languages', (ctx) => {
  for (const [lang, want] of Object.entries(LANGS)) {
    pageTest(ctx, `${lang}: chosen by the address, every section's main path, the worksheet and the handout on a sheet each`,
      { hash: `?lang=${lang}`, random: [0.65, 0.25, 0.2, 0.26, ...Array(5000).fill(LAST[0])], viewport: { width: 1300, height: 700 } },
      async ({ page }) => {
        const t = await textsOf(page, lang);
        assert.deepEqual(t.shown, [want.tag, t.title, `${want.name} \u25be`]);

        // The header where it first takes one line and at its narrowest: every tab in view, the
        // header no taller than the room kept for it above a focused element, nothing wider than
        // the window. The rest at 320px.
        for (const width of [1300, 320]) {
          if (width === 320) await page.setViewport({ width, height: 700 });
          const hdr = await page.evaluate(() => {
            const nav = document.querySelector('nav.tabs'), tabs = [...nav.children].map((t) => t.getBoundingClientRect());
            const box = nav.getBoundingClientRect();
            return { clipped: tabs.filter((r) => r.left < box.left - 1 || r.right > box.right + 1).length,
              height: document.querySelector('header').offsetHeight, room: parseFloat(getComputedStyle(document.documentElement).scrollPaddingTop),
              wide: document.documentElement.scrollWidth - innerWidth, oneLine: tabs.every((r) => r.top === tabs[0].top) };
          });
          assert.ok(hdr.clipped === 0 && hdr.height <= hdr.room && hdr.wide <= 0, `${width}px: ${JSON.stringify(hdr)}`);
          if (width === 1300) assert.equal(hdr.height < 60 && hdr.oneLine, true, `one line at 1300px: ${JSON.stringify(hdr)}`);
        }

        // The table: names and words of the language, its decimal mark.
        const table = await rows(page), milli = table.get('m'), tera = table.get('T');
        assert.deepEqual([milli[0], milli[3], milli[4]], want.milli);
        assert.deepEqual([tera[0], tera[4]], want.tera);

        // The converter takes the language's decimal mark (and a point) and writes its mark, no
        // break before a unit nor around the sign of the product.
        await openTab(page, 'convert');
        // Each value typed in turn (one call to the page): the result line as drawn, what was said,
        // and the first line's kind and text without the words for screen readers.
        const reads = await page.evaluate((values) => values.map((v) => {
          const box = document.querySelector('#cV');
          box.value = v;
          box.dispatchEvent(new Event('input', { bubbles: true }));
          const first = document.querySelector('#cOut > :first-child'), c = first.cloneNode(true);
          for (const sr of c.querySelectorAll('.sr')) sr.remove();
          return { html: first.innerHTML, said: document.querySelector('#say').textContent, kind: first.className, text: c.textContent };
        }), [...want.typed, '45 000', '2.500', '2,500.5']).then((r) => r.map((x) => ({ ...x, text: unmarked(x.text) })));
        const [x, y] = [want.times, want.gap], latin = want.latin ?? ((text) => text);
        want.typed.forEach((value, i) => assert.equal(latin(drawn(reads[i].html)),
          `2${want.mark}5${x}10<sup>12</sup>${y}km${want.equals ?? ' = '}2${want.mark}5${x}10<sup>18</sup>${y}mm`, value));
        assert.match(reads[want.typed.length - 1].said, want.said);
        // Digits in groups of three are read; where the mark is the comma, a point before three
        // digits is read neither way and a thousands comma is no number.
        const [grouped, point, comma] = reads.slice(want.typed.length);
        assert.match(latin(grouped.text), /^45.000.km.=./);
        if (want.mark === ',') {
          assert.equal(point.kind, 'err');
          assert.ok(plainer(point.text).includes('2500') && point.text.includes('2,5'), point.text);
          // (An example in the message is written with the language's mark.)
          assert.deepEqual([comma.kind, comma.text.replace(/(?<=\d),(?=\d)/g, '.')], ['err', t.enter]);
        }

        // Practice: the problem worked out here, the answer with the language's mark (in full-width
        // digits where an input method gives them), checked with Enter, judged right.
        await openTab(page, 'practice');
        const q = plainer(latin(drawn(await page.$eval('#prQ', (e) => e.innerHTML)).replace(/&nbsp;/g, ' ')));
        const m = /<b>(\S+) (\S+)<\/b>.*<b>(\S+)<\/b>/.exec(q);
        assert.ok(m, q);
        const [f] = unit(m[2]), [to] = unit(m[3]);
        const answer = typed(exact(m[1].replace(',', '.'), EXP.get(f) - EXP.get(to)), want.mark);
        assert.ok(answer.includes(want.mark), answer);
        await pasteInto(page, '#prA', want.ime ? fullWidth(answer) : answer);
        await page.focus('#prA');
        await page.keyboard.press('Enter');
        assert.equal(await page.$eval('#prFb p', (e) => [e.className, e.querySelector('b').textContent].join(' ')), `okt ${t.right}`);

        // The quiz played to its review, every answer wrong: twelve entries in the language, the
        // values with the comma.
        await openTab(page, 'quiz');
        await answerQuestions(page, 12, '.qo:nth-child(2)');
        const rev = await page.evaluate(() => ({
          score: document.querySelector('#quizBody h3').textContent, head: document.querySelector('#qRev h4').textContent,
          entries: [...document.querySelectorAll('#qRev li')].map((li) => li.textContent),
          retry: document.querySelector('#qRetry').textContent,
        })).then((r) => JSON.parse(unmarked(JSON.stringify(r))));
        assert.deepEqual([ascii(rev.score), rev.head, ascii(rev.retry), rev.entries.length], [t.score, t.missed, t.retry, 12]);
        assert.ok(rev.entries.every((e) => e.includes(t.yours)), rev.entries.join('\n'));
        // (A language whose draws skip pairs of its symbols draws other questions from the same numbers.)
        const value = want.ownSheets ? new RegExp(`\\d\\${want.mark}\\d${want.gap.replace(NB, '\u00a0')}\\S`) : `8${want.mark}0${want.gap.replace(NB, '\u00a0')}GHz`;
        assert.ok(rev.entries.some((e) => (want.ownSheets ? value.test(latin(e)) : latin(e).includes(value))), 'a value with its decimal mark');

        // Sheet 4821: the English sheet's problems, the key right by exact arithmetic.
        await recordPrints(page);
        const s = await page.evaluate(`(() => {
          document.querySelector('.tab[data-tab="practice"]').click();
          document.querySelector('#prSh').value = '4821';
          document.querySelector('#prWs').click();
          return (${SHEET_TEXTS})(window.__prints.at(-1));
        })()`);
        s.key.forEach(([, written], i) => {
          const line = plainer(latin(written)).replace(/ ?· ?/g, ' × ');
          // (The formula ends its sentence, or the sentence goes on after it: "… Gs होता है।")
          const k = /^(\S+) (\S+) = (\S+)(?: × 10\^(-?\d+))? (\S+?)[.।]? /.exec(line);
          assert.ok(k, line);
          // (A language with a sheet of its own: the key's arithmetic right, the problems its own.)
          const [v, from, toU] = want.ownSheets ? [k[1].replace(want.mark, '.'), k[2], k[5]] : SHEET_4821[i];
          assert.deepEqual([k[1], k[2], k[5]], [v.replace('.', want.mark), from, toU], line);
          assert.equal(exact(k[3].replace(',', '.'), Number(k[4] ?? 0)), exact(v, EXP.get(unit(from)[0]) - EXP.get(unit(toU)[0])), line);
          assert.ok(plainer(latin(s.problems[i][1])).includes(`${v.replace('.', want.mark)} ${from}`), s.problems[i][1]);
        });
        assert.deepEqual([s.problems.length, s.key.length], [12, 12]);
        if (ctx.engine === 'webkit') return; // WebKitGTK's WebDriver has no print command

        // On paper: the worksheet on two sheets of A4, its problems and its key (the narrower paper,
        // where German's long words wrap most); the table on one sheet of Letter (the shorter).
        const dir = mkdtempSync(join(tmpdir(), `mp-${lang}-`));
        try {
          await page.evaluate(() => document.body.append(window.__prints.at(-1)));
          // Firefox's PDFs lose the text of Chinese characters that a font draws in a form of the
          // language's own, and of Devanagari and Bengali conjuncts (glyphs with no character of
          // their own): those scripts are left out there.
          const legible = (t) => unmarked(ctx.engine === 'firefox' ? plain(t).replace(/[\p{Script=Han}\p{Script=Devanagari}\p{Script=Bengali}\ufffd]/gu, '') : plain(t)).replace(/[\u202a-\u202e]/g, '');
          // Right to left, pdftotext orders a line's left-to-right runs its own way: there, each
          // number and symbol of the line is looked for.
          const holds = (text, line) => (want.rtl ? unmarked(line).match(/[A-Za-z]+|\d+(?:\.\d+)?/g).every((r) => text.includes(r))
            : text.includes(legible(line)));
          const sheet = readPages(await printPdf(page, ctx.engine, join(dir, 'worksheet.pdf'), 'A4')).map((p) => legible(p.text));
          assert.equal(sheet.length, 2, 'the worksheet on two sheets');
          assert.ok(holds(sheet[0], `${s.problems[11][0]} ${s.problems[11][1]}`), 'the worksheet\'s page 1');
          // (pdftotext sets raised digits in their line, or apart from it where a line is tall.)
          const last = `${s.key[11][0]} ${s.key[11][1]}`;
          assert.ok(holds(sheet[1], last.replace(/\^/g, '')) || holds(sheet[1], last.replace(/\^[−-]?[\d০-৯٠-٩]+/g, '')), 'the worksheet\'s page 2');
          await page.evaluate(() => { document.querySelector('#ws').remove(); MP.open('table'); });
          const table = readPages(await printPdf(page, ctx.engine, join(dir, 'table.pdf'), 'Letter'));
          assert.equal(table.length, 1, 'the table on one sheet');
          assert.ok(legible(table[0].text).includes(legible(want.milli[2])), 'the table printed');
        } finally {
          rmSync(dir, { recursive: true, force: true });
        }
      });
  }

  // The browser's preferred languages, and the address's choice before them. A language the
  // browser names with a region takes that region's decimal mark (es-MX and de-CH write a point).
  // (What the browser's number format gives a region, and so each engine.)
  test(`the browser's preferred languages choose, the address first; the region gives the decimal mark [${ctx.engine}]`, async () => {
    const CASES = [
      // (The document's language carries the region where the page writes as the region does.)
      [['es-MX', 'en'], '', 'es-MX', '2.5'],
      [['ko', 'fr-CA', 'de'], '', 'fr-CA', '2,5'],
      [['de-CH'], '', 'de-CH', '2.5'],
      [['ko', 'en-GB', 'es'], '', 'en', '2.5'],
      [['de-DE'], '?lang=es', 'es', '2,5'],
      [['es-MX'], '?lang=es', 'es-MX', '2.5'],
      [['de-DE'], '?lang=es-419', 'es-419', '2.5'],
      [['es-AR'], '', 'es', '2,5'],
      [['fr'], '?lang=xx', 'fr', '2,5'],
      // Arabic: Morocco's comma (the browser's), Egypt's Eastern digits and ٫ (the page's list).
      [['ar-MA'], '', 'ar-MA', '2,5'], [['fr-FR', 'ar-EG'], '?lang=ar', 'ar-EG', '٢٫٥'],
    ];
    for (const [languages, query, lang, value] of CASES) {
      const p = await ctx.open({ languages, hash: query });
      try {
        const got = await p.page.evaluate(() => [document.documentElement.lang, document.querySelector('#cV').value])
          .then(async (g) => [...g, (await drawnTexts(p.page, ['#cOut .res']))[0][0].split(/\s/)[0]].map(unmarked));
        assert.deepEqual(got, [lang, value, value], `${languages} ${query}`);
        assert.deepEqual(await p.collectProblems(), []);
      } finally {
        await p.close(true);
      }
    }
  });

  // A language tag as browsers match one, case aside, by its primary subtag; Traditional Chinese, by
  // its script or its region, English until the page has its table, before any other Chinese tag;
  // Arabic's digits (in the value box) by its region or its tag.
  test(`a language tag chooses by its primary subtag, and Traditional Chinese is English [${ctx.engine}]`, { skip: ctx.engine !== 'chromium' && 'the same in every engine: tested in Chromium' }, async () => {
    const CASES = [
      [['en'], '?lang=ES', 'es'], [['en'], '?lang=zh-Hans', 'zh-CN'], [['en'], '?lang=ZH-cn', 'zh-CN'],
      [['en'], '?lang=zh-TW', 'en'], [['zh-CN'], '?lang=zh-Hant', 'en'],
      [['zh-TW', 'zh', 'es'], '', 'en'], [['zh-HK'], '', 'en'], [['zh-MO'], '', 'en'], [['zh-Hant-TW'], '', 'en'],
      [['zh-Hans-HK'], '', 'zh-CN'], [['zh-SG'], '', 'zh-CN'],
      // Arabic's digits as the region's schools write them, by the page's list (not the browser's
      // ICU), or as the tag asks; the mark of Western digits the region's, ٫ with Eastern ones.
      [['ar'], '', 'ar 2.5'], [['ar-SA', 'en'], '', 'ar-SA ٢٫٥'], [['ar-DZ'], '?lang=ar', 'ar-DZ 2,5'], [['ar-TN'], '', 'ar-TN 2,5'],
      [['ar-AE'], '', 'ar 2.5'], [['en'], '?lang=ar-u-nu-arab', 'ar ٢٫٥'], [['ar-EG'], '?lang=ar-EG-u-nu-latn', 'ar-EG 2.5'],
      [['fr'], '?lang=ar-MA-u-nu-arab', 'ar-MA ٢٫٥'],
    ];
    const got = [];
    for (const [languages, query] of CASES) {
      const p = await ctx.open({ languages, hash: query });
      try {
        got.push(await p.page.evaluate(() => document.documentElement.lang + (document.dir ? ` ${document.querySelector('#cV').value}` : '')));
        assert.deepEqual(await p.collectProblems(), []);
      } finally {
        await p.close(true);
      }
    }
    assert.deepEqual(got, CASES.map((c) => c[2]));
  });

  pageTest(ctx, 'a switch in place keeps the section, the converter, the problem and a half-played quiz; back to English, the page is as it was',
    { hash: '#convert', random: PRACTICE_THEN_LAST }, async ({ page }) => {
      await pasteInto(page, '#cV', '0.25');
      await page.select('#cF', await page.$eval('#cF', (s) => [...s.options].find((o) => o.text.startsWith('G ')).value));
      await page.select('#cP', '2');
      await page.click('.tab[data-tab="practice"]');
      await page.type('#prA', '12');
      await page.click('#prChk');
      await page.click('.tab[data-tab="quiz"]');
      await answerQuestions(page, 3);
      await answerQuestions(page, 2, '.qo:nth-child(2)');
      await page.click('.qo:nth-child(3)');
      const state = () => page.evaluate(() => {
        const root = document.documentElement.cloneNode(true);
        root.querySelector('#say').remove();
        return { html: root.outerHTML, values: [...document.querySelectorAll('input, select')].map((e) => e.value) };
      }).then(({ html, values }) => ({
        // What the language leaves that a reader cannot tell: the menu's mark of where it opens,
        // set when it opened in a header that wrapped, and an emptied style attribute (WebKit).
        html: html.replace(' class="dlmenu flip"', ' class="dlmenu"').replace('<html lang="en" style="">', '<html lang="en">'),
        values,
      }));
      const english = await state();
      const numbers = (h) => h.replace(/<[^>]*>/g, ' ').match(/\d+/g);
      const problem = await page.$eval('#prQ', (e) => e.innerHTML);

      for (const lang of ['es', 'fr', 'de', 'zh', 'ar', 'en']) {
        if (lang === 'fr') {
          // By keyboard, from the language control, where the last switch left the focus: Enter
          // opens the menu, Tab goes through English, Español and Español (México) to Français.
          await page.keyboard.press('Enter');
          for (let i = 0; i < 4; i++) await page.keyboard.press('Tab');
          assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Français');
          await page.keyboard.press('Enter');
        } else {
          await page.click('#lgBtn');
          await page.click(`#lgMenu [lang="${LANGS[lang]?.tag ?? lang}"]`);
        }
        const got = await page.evaluate(() => ({
          lang: document.documentElement.lang, url: location.search + location.hash, focus: document.activeElement.id,
          menu: document.querySelector('#lgMenu').hidden, open: document.querySelector('.pane:not([hidden])').id,
          progress: document.querySelector('#quizBody > p').textContent,
          options: [...document.querySelectorAll('.qo')].map((b) => [b.disabled, b.className]),
          verdict: document.querySelector('.qfb b').textContent, missed: document.querySelectorAll('#qRev li').length,
          held: document.querySelector('#qRev').classList.contains('held'),
          cV: document.querySelector('#cV').value, lists: ['#cF', '#cB', '#cP', '#cT'].map((s) => document.querySelector(s).value),
          prA: document.querySelector('#prA').value, prQ: document.querySelector('#prQ').innerHTML,
          prFb: document.querySelector('#prFb p').className, dir: getComputedStyle(document.documentElement).direction,
        })).then((g) => ({ ...g, progress: unmarked(g.progress), cV: unmarked(g.cV) }));
        // The language chosen is said, in its own name, once the switch has been told.
        const name = await page.evaluate((l) => TEXTS[l].name, lang);
        await until(`"${name}" said`, () => page.$eval('#say', (e) => e.textContent).then((t) => t === name));
        if (lang === 'en') {
          assert.equal(got.url, '?lang=en#quiz');
          assert.deepEqual(await state(), english, 'back in English, the page as it was');
          break;
        }
        const t = await textsOf(page, lang);
        assert.deepEqual({ ...got, prQ: numbers(got.prQ) }, {
          lang: LANGS[lang].tag, url: `?lang=${lang}#quiz`, focus: 'lgBtn', menu: true, open: 'pane-quiz', progress: t.progress,
          options: [[true, 'qo ok'], [true, 'qo'], [true, 'qo bad'], [true, 'qo']], verdict: t.wrong, missed: 3, held: true,
          cV: `0${LANGS[lang].mark}25`, lists: english.values.slice(1, 5), prA: '12', prQ: numbers(problem), prFb: 'badt',
          dir: LANGS[lang].rtl ? 'rtl' : 'ltr',
        }, lang);
      }
      // The quiz goes on from where it stood.
      await page.click('.qfb .btn');
      assert.equal(await page.$eval('#quizBody > p', (e) => e.textContent), 'Question 7 of 12 \u00b7 Score 3');
    });
});

// Every text a reader meets, walked through in one page per language: each section and the states
// that write new texts, the worksheet, the quiz to its review and its retry, a quiz without a miss.
// Texts are the document's text, its accessible names and descriptions, titles and placeholders,
// the words the stylesheet adds for screen readers, a refused sheet number's message and every
// announcement; a part marked as another language (the menu's languages, an English word quoted)
// is left out, and so is a section not shown (whose texts the page writes when it opens).
const COLLECT = `() => {
  const lang = document.documentElement.lang, out = [document.title];
  const foreign = (el) => { const l = el.closest('[lang]').lang; return l !== lang || !!el.closest('.pane[hidden]'); };
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!/^(SCRIPT|STYLE)$/.test(n.parentElement.tagName) && !foreign(n.parentElement)) out.push(n.data);
  }
  for (const el of document.querySelectorAll('[aria-label], [aria-description], [title], [placeholder], meta[name=description]')) {
    if (foreign(el)) continue;
    for (const a of ['aria-label', 'aria-description', 'title', 'placeholder', 'content']) out.push(el.getAttribute(a) ?? '');
  }
  const alt = (sel, pseudo) => { const el = document.querySelector(sel); if (el) out.push(getComputedStyle(el, pseudo).content.replace(/^none$/, '')); };
  alt('.tab.on', '::after'); alt('sup', '::before'); alt('.qo.ok', '::after'); alt('.qo.bad', '::after'); alt('#quizBody', '::before');
  out.push(document.querySelector('#prSh').validationMessage);
  if (window.__prints?.length) out.push(window.__prints.at(-1).textContent);
  return out;
}`;
// With `found`, axe-core's audit of the quiz's review, the state that holds the most text: its
// findings go there.
const walkTexts = async (page, found) => {
  const seen = [];
  const take = async () => seen.push(...await page.evaluate(`(${COLLECT})()`));
  const audited = async (where) => {
    if (!found) return;
    const v = await audit(page);
    if (v.length) found[where] = v;
  };
  await page.evaluate(() => {
    window.__said = [];
    new MutationObserver(() => window.__said.push(document.querySelector('#say').textContent))
      .observe(document.querySelector('#say'), { childList: true, subtree: true, characterData: true });
  });
  await take();
  await page.click('.tab[data-tab="convert"]');
  for (const [value, power, to] of [['abc', '1', null], ['2.5', '3', null], ['2.5', '2', null], ['2.5', '1', 'k']]) {
    await pasteInto(page, '#cV', value);
    await page.select('#cP', power);
    if (to) await page.select('#cT', await page.$eval('#cF', (s) => s.value));
    await take();
  }
  await page.click('.tab[data-tab="ladder"]');
  await take();
  await page.click('.tab[data-tab="practice"]');
  for (const answer of ['abc', '1']) {
    await pasteInto(page, '#prA', answer);
    await page.click('#prChk');
    await take();
  }
  await pasteInto(page, '#prA', '2500000');
  await page.click('#prChk');
  await recordPrints(page);
  for (const number of ['7', 'abc']) {
    await pasteInto(page, '#prSh', number);
    await page.click('#prWs');
    await take();
  }
  await page.click('.tab[data-tab="quiz"]');
  await page.click('.qo:nth-child(2)');
  await take();
  await page.click('.qfb .btn');
  await answerQuestions(page, 11, '.qo:nth-child(2)');
  await take();
  await audited('the review');
  await page.click('#qRetry');
  await page.click('.qo');
  await take();
  await page.click('#quizNew');
  await answerQuestions(page, 12);
  await take();
  return [...seen, ...await page.evaluate(() => window.__said)];
};
// The words of texts, without symbols of units (km, µmol) and letters alone.
// Every English text the page holds, without walking through it: the page as written (its texts
// and attributes), the strings of its stylesheet, and its English table's texts, each template
// filled with values of each kind it is given.
const ENGLISH_TEXTS = () => {
  const out = [], doc = new DOMParser().parseFromString(__SRC__, 'text/html');
  const walker = doc.createTreeWalker(doc.body, NodeFilter.SHOW_TEXT);
  // (Not a part marked as another language: Arabic's digit control.)
  const own = (el) => el.closest('[lang]').lang === 'en';
  for (let n = walker.nextNode(); n; n = walker.nextNode()) if (n.parentElement.tagName !== 'SCRIPT' && own(n.parentElement)) out.push(n.data);
  for (const el of doc.querySelectorAll('*:not(script)')) if (own(el)) out.push(...[...el.attributes].map((a) => a.value));
  // The stylesheet's words: its generated texts, not its font names.
  out.push(doc.title, ...(document.querySelector('style').textContent.match(/content:[^;}]*/g) ?? []).flatMap((c) => c.match(/"[^"]*"/g) ?? []));
  const take = (v) => {
    if (typeof v === 'string') out.push(v);
    else if (typeof v === 'function') for (const args of [[1, 1, 1, 1, 1], [2, 2, -2, 2, 2], [3, 3, 3, 3, 3]]) out.push(String(v(...args)));
    else if (v && typeof v === 'object') Object.values(v).forEach(take);
  };
  take(TEXTS.en);
  return out;
};
const words = (texts) => new Set(texts.flatMap((t) => t.toLowerCase().match(/\p{L}[\p{L}'’-]*/gu) ?? [])
  .filter((w) => w.length > 2 && !/^(da|[qryzeptgmkhdcµnpfa])?(mol|m|g|l|s|j|pa|hz|w|b|mm|mmol)$/.test(w)));
// Words that these languages write as English does: names of units, prefixes and the brand,
// symbols that the rules quote as wrong, and words the language has too (French "version",
// German "Symbol").
const SHARED = {
  all: ['vantorel', 'quenlar', 'education', 'qne', 'bipm', 'cgpm', 'ppm', 'mcg', 'kib', 'mµm', 'µmg', 'µkg', 'kkg',
    'internet', 'quetta', 'ronna', 'yotta', 'zetta', 'exa', 'peta', 'tera', 'giga', 'mega', 'kilo', 'hecto', 'deca',
    'deci', 'centi', 'milli', 'micro', 'nano', 'pico', 'femto', 'atto', 'zepto', 'yocto', 'ronto', 'quecto',
    'pascal', 'hertz', 'watt', 'joule', 'molar', 'kilopascal', 'hectopascal', 'terabyte', 'kibibyte', 'gigahertz',
    'megahertz', 'megajoule', 'kilojoule', 'terawatt', 'factor', 'decimal', 'bytes'],
  es: ['general', 'micromolar', 'base', 'divide'],
  fr: ['quiz', 'version', 'plus', 'laser', 'million', 'billion', 'trillion', 'quadrillion', 'quintillion',
    'millilitre', 'millimole', 'microlitre', 'litre', 'mole', 'volume', 'base', 'tonne', 'source', 'international',
    'section', 'sections', 'date', 'case', 'six', 'question', 'score'],
  zh: [],
  ar: [],
  hi: [],
  bn: [],
  ru: [],
  pt: ['volume', 'base'],
  id: ['petagram', 'kilogram', 'gram', 'plus', 'minus', 'volume', 'laser'],
  ja: [],
  de: ['quiz', 'browser', 'symbol', 'name', 'minus', 'plus', 'also', 'tonne', 'millimolar', 'exponent',
    'million', 'billion', 'trillion', 'quadrillion', 'quintillion'],
};

// Chinese text as Chinese is set, which each engine lays out itself: a Latin font before the
// Chinese ones (digits, × and µ from it; before it only quotation marks, the ellipsis and dashes
// from the Chinese font), Chinese never italic, spaced out or in capitals, no line
// broken inside a number, a formula or before a unit, at a phone's width, where lines break most.
const SET_IN_CHINESE = `(() => {
  const faults = [];
  const family = getComputedStyle(document.body).fontFamily;
  const fonts = ['"PingFang SC"', '"Hiragino Sans GB"', '"Microsoft YaHei"', '"Noto Sans CJK SC"', '"Source Han Sans SC"'].map((f) => family.indexOf(f));
  if (!/^"MP CJK marks", Inter, "Segoe UI"/.test(family) || fonts.some((at, i) => at < 0 || at < (fonts[i - 1] ?? 0))) faults.push('fonts: ' + family);
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const el = n.parentElement;
    if (el.closest('.sr, script, #ws') || !/\\p{Script=Han}/u.test(n.data) || !el.getClientRects().length) continue;
    const st = getComputedStyle(el);
    if (st.fontStyle !== 'normal' || !['normal', '0px'].includes(st.letterSpacing) || st.textTransform !== 'none') {
      faults.push(\`\${st.fontStyle} \${st.letterSpacing} \${st.textTransform}: \${n.data}\`);
    }
  }
  // Each drawn character's line, in the order of the text; a break between two that belong to one
  // quantity is a fault.
  const QTY = /[\\d.×⁰-⁹⁻\\u2212\\u202f]/, unitStart = /[\\p{Script=Latin}µ]/u;
  for (const root of document.querySelectorAll('.pane :is(.res, .steps li, #prFb p, .qo, .qfb p, #pT td)')) {
    const chars = [], w = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let n = w.nextNode(); n; n = w.nextNode()) {
      if (n.parentElement.closest('.sr')) continue;
      for (let i = 0; i < n.data.length; i++) {
        const r = document.createRange();
        r.setStart(n, i);
        r.setEnd(n, i + 1);
        const box = r.getClientRects()[0];
        if (box && box.width) chars.push([n.data[i], box.top, box.bottom]);
      }
    }
    // Full-width punctuation holds its own space.
    const text = chars.map((c) => c[0]).join('');
    if (/[。！？；：，][ \\u00a0]/.test(text)) faults.push(\`a space after full-width punctuation: \${text}\`);
    for (let i = 1; i < chars.length; i++) {
      // (A raised exponent's box overlaps its line's.)
      const [a, , bottom] = chars[i - 1], [b, top] = chars[i];
      const joined = QTY.test(a) && QTY.test(b) || a === '\\u202f' && unitStart.test(b) || /[\\d⁰-⁹]/.test(a) && b === '\\u202f';
      if (joined && top >= bottom - 1) faults.push(\`a break between "\${a}" and "\${b}": \${root.textContent}\`);
    }
  }
  return faults;
})()`;

// Arabic, right to left. Each formula's drawn characters as the engine places them: for every
// left-to-right isolate the page writes (U+2066 … U+2069) in the elements of `sel`, its characters
// in the text's order, with their left edges and lines; `faults` lists where one stands left of the
// one before it on the same line (a formula drawn right to left), and where a piece of a formula
// stands just outside its isolate (2,5e and 3 isolated, the - between them drawn right to left).
const FORMULA_ORDER = `(sel) => {
  const faults = [], formulas = [], piece = /[\\dA-Za-z٠-٩µ−×=+^.,\\/-]/;
  for (const root of document.querySelectorAll(sel)) {
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    let run = null, before = '', after = false, block = null;
    for (let n = walker.nextNode(); n; n = walker.nextNode()) {
      if (n.parentElement.closest('.sr')) continue;
      // (What stands beside an isolate in another cell or line is no piece of it.)
      const here = n.parentElement.closest('td, th, li, p, div, h2, h3, h4, button, span[class]');
      if (here !== block) [block, before, after] = [here, '', false];
      for (let i = 0; i < n.data.length; i++) {
        const c = n.data[i];
        // (A full stop or comma after a formula ends the sentence or clause.)
        const closes = /[.,]/.test(c) && !/[\\d٠-٩]/.test(n.data[i + 1] ?? '');
        if (after && c !== '\u200e' && piece.test(c) && !closes) faults.push('cut after: ' + formulas.at(-1) + c);
        if (c !== '\u200e') after = false;
        if (c === '\u2066' && piece.test(before)) faults.push('cut before: ' + before);
        if (!run && !/[\u200e\u2066]/.test(c)) before = c;
        if (c === '\u2066') run = [];
        else if (c === '\u2069' && run) {
          after = true;
          before = '';
          formulas.push(run.map((r) => r.c).join(''));
          run.forEach((r, k) => { if (k && r.left < run[k - 1].left - 0.5 && r.top < run[k - 1].bottom) faults.push(run.map((x) => x.c).join('')); });
          run = null;
        } else if (run && !/[\\s\u200e]/.test(c)) {
          const range = document.createRange();
          range.setStart(n, i);
          range.setEnd(n, i + 1);
          const b = range.getBoundingClientRect();
          run.push({ c, left: b.left, top: b.top, bottom: b.bottom });
        }
      }
    }
  }
  return { faults: [...new Set(faults)], formulas };
}`;

inBrowsers('languages: Arabic', (ctx) => {
  pageTest(ctx, 'ar-EG: mirrored but the ladder; formulas left to right in Eastern and Western digits, copied in order; the digits as the control chooses, in the address',
    { hash: '?lang=ar-EG#convert', viewport: { width: 1280, height: 800 } }, async ({ page }) => {
      // Mirrored: the heading at the right, the tabs, the table's columns and the converter's row
      // from right to left; the ladder's steps, kilo to milli, left to right as numbers run.
      const at = await page.evaluate(() => {
        const lefts = (sel) => [...document.querySelectorAll(sel)].map((e) => Math.round(e.getBoundingClientRect().left));
        const row = { tabs: lefts('.tab'), labels: lefts('#pane-convert .ctl > label') };
        for (const key of ['table', 'ladder']) MP.open(key);
        for (const pane of document.querySelectorAll('.pane')) pane.hidden = false;
        return { ...row, th: lefts('#pT th'), rects: lefts('.ladder rect'), h1: lefts('h1')[0], lg: lefts('#lgBtn')[0],
          mark: getComputedStyle(document.querySelector('.qo') ?? document.body, '::after').float };
      });
      const falling = (xs) => xs.every((x, i) => i === 0 || x < xs[i - 1]);
      assert.ok(falling(at.tabs) && falling(at.labels) && falling(at.th), JSON.stringify(at));
      assert.ok(!falling(at.rects) && at.rects.every((x, i) => i === 0 || x > at.rects[i - 1]), `the ladder: ${at.rects}`);
      assert.ok(at.h1 > at.lg, 'the heading at the right');

      // Arabic words on screen: the Arabic fonts first, 18px or more, lines 1.6 apart in the sections
      // (the header's one-line controls closer), never italic or spaced out.
      const set = await page.evaluate(() => {
        const faults = [], root = getComputedStyle(document.documentElement).fontFamily;
        if (!root.startsWith('"Segoe UI", Tahoma')) faults.push(`fonts: ${root}`);
        for (const el of document.querySelectorAll('body *:not(script):not(style)')) {
          const own = [...el.childNodes].some((n) => n.nodeType === 3 && /[\u0621-\u064a]/.test(n.data));
          if (!own || el.closest('.sr, [hidden]')) continue;
          const cs = getComputedStyle(el), size = parseFloat(cs.fontSize);
          if (size < 18 || cs.fontStyle !== 'normal' || !/^(normal|0px)$/.test(cs.letterSpacing)) faults.push(`${el.tagName}.${el.className}: ${cs.fontSize} ${cs.fontStyle} ${cs.letterSpacing}`);
          if (el.closest('main') && parseFloat(cs.lineHeight) < 1.6 * size - 0.5) faults.push(`${el.tagName}.${el.className}: line-height ${cs.lineHeight}`);
        }
        return [...new Set(faults)];
      });
      assert.deepEqual(set, []);

      // Every formula of every section (the converter's result and steps, the table and its notes,
      // the ladder's rules and equivalences, the practice hint and feedback, an answered question)
      // and of the worksheet and its key, drawn left to right, in the reader's digits, in both sets;
      // the signs that join a formula to the words around it ("ميغا = 10⁶") outside it.
      const showAll = () => page.evaluate(() => { for (const pane of document.querySelectorAll('.pane')) pane.hidden = false; });
      await page.evaluate(() => { MP.open('quiz'); document.querySelector('.qo').click(); });
      await showAll();
      const check = async (digits) => {
        await showSheet(page);
        const { faults, formulas } = await page.evaluate(`(${FORMULA_ORDER})('.pane, #wsShown')`);
        assert.deepEqual(faults, [], digits);
        assert.ok(formulas.length > 60 && formulas.every((f) => !(digits === 'arab' ? /[0-9]/ : /[٠-٩]/).test(f) && !/^[=×]|[=×(]$/.test(f)), formulas.join(' | '));
        return formulas;
      };
      const eastern = await check('arab');
      assert.ok(eastern.includes('١٠−٣') && eastern.includes('٢٫٥km=٢٫٥×١٠٦mm'), eastern.join(' | '));
      // The ladder's powers raised in the same digits.
      const ladder = await page.evaluate(() => [...document.querySelectorAll('.ladder tspan')].map((t) => t.textContent.replace(/\u200e/g, '')));
      assert.deepEqual(ladder, ['٣', '٢', '١', '٠', '−١', '−٢', '−٣']);

      // Copied as text: the result line in the order it is drawn, its isolate and marks with it.
      const copied = await page.evaluate(() => {
        MP.open('convert');
        getSelection().selectAllChildren(document.querySelector('#cOut .res'));
        return getSelection().toString();
      });
      // (Firefox copies no-break spaces as spaces.)
      assert.equal(copied.replace(/\u00a0/g, ' '), '\u2066٢٫٥\u200e km = ٢٫٥\u200e × ١٠\u200e٦\u200e mm\u2069');

      // The control: Western digits, the choice in the address, the box and the result rewritten.
      await page.click('.nu button[value=latn]');
      await showAll();
      const chosen = await page.evaluate(() => ({ url: location.search, value: document.querySelector('#cV').value,
        pressed: [...document.querySelectorAll('.nu button')].map((b) => b.getAttribute('aria-pressed')) }));
      assert.deepEqual(chosen, { url: '?lang=ar-EG-u-nu-latn', value: '2.5', pressed: ['true', 'false'] });
      assert.ok((await check('latn')).includes('2.5km=2.5×106mm'));
    });
});

// The worksheet as printed, shown in the page (where its formulas can be measured): sheet 4821.
const showSheet = async (page) => {
  await recordPrints(page);
  await page.evaluate(() => {
    document.querySelector('#wsShown')?.remove();
    document.querySelector('#prSh').value = '4821';
    document.querySelector('#prWs').click();
    const shown = document.createElement('div');
    shown.id = 'wsShown';
    shown.innerHTML = window.__prints.at(-1).innerHTML;
    document.querySelector('main').append(shown);
  });
};

inBrowsers('languages: regions', (ctx) => {
  // Egypt reached from the menu; a switch away and back keeps it; the menu marks the entry shown.
  pageTest(ctx, 'a region is chosen in the menu, and a switch back to its language keeps it', { once: true, hash: '?lang=ar' }, async ({ page }) => {
    const pick = (tag) => page.evaluate((t) => {
      document.querySelector(`#lgMenu [data-tag="${t}"]`).click();
      return [location.search, document.documentElement.lang, document.querySelector('#lgMenu [aria-current]').dataset.tag,
        document.querySelector('#lgBtn').textContent, document.querySelector('#cV').value];
    }, tag);
    assert.deepEqual(await pick('ar-EG'), ['?lang=ar-EG', 'ar-EG', 'ar-EG', 'العربية (مصر) ▾', '٢٫٥']);
    assert.deepEqual(await pick('en'), ['?lang=en', 'en', 'en', 'English ▾', '2.5']);
    assert.deepEqual(await pick('ar'), ['?lang=ar-EG', 'ar-EG', 'ar-EG', 'العربية (مصر) ▾', '٢٫٥']);
    assert.deepEqual(await pick('ar'), ['?lang=ar', 'ar', 'ar', 'العربية ▾', '2.5']);
    assert.deepEqual(await pick('es-MX'), ['?lang=es-MX', 'es-MX', 'es-MX', 'Español (México) ▾', '2.5']);
    assert.deepEqual(await pick('de'), ['?lang=de', 'de', 'de', 'Deutsch ▾', '2,5']);
  });
});

inBrowsers('languages: Arabic in Morocco', (ctx) => {
  pageTest(ctx, 'ar-MA: every formula in order, e-notation and the equivalences whole; numbers typed left to right; options lettered',
    { hash: '?lang=ar-MA#practice', random: PRACTICE_THEN_LAST, viewport: { width: 390, height: 800 } }, async ({ page }) => {
      await pasteInto(page, '#prA', '-2,5×10^-3');
      await page.click('#prChk');
      await page.evaluate(() => {
        for (const key of ['table', 'convert', 'ladder', 'quiz']) MP.open(key);
        document.querySelector('.qo').click();
        for (const pane of document.querySelectorAll('.pane')) pane.hidden = false;
      });
      await showSheet(page);
      const { faults, formulas } = await page.evaluate(`(${FORMULA_ORDER})('.pane, #wsShown')`);
      assert.deepEqual(faults, []);
      for (const f of ['0,0025', '2,5e-3', '1mmol/mL=1mol/L=1M', '1t=1000kg=1Mg', '1m3=(102cm)3=106cm3']) {
        assert.ok(formulas.includes(f), `${f} in ${formulas.join(' | ')}`);
      }
      // A student's own number drawn as typed, left to right, in a box aligned as the page; the
      // options lettered أ to د.
      const boxes = await page.evaluate(() => ['#cV', '#prA', '#prSh'].map((s) => {
        const box = document.querySelector(s), st = getComputedStyle(box);
        return [st.direction, st.textAlign];
      }));
      assert.deepEqual(boxes, Array(3).fill(['ltr', 'right']));
      const letters = await page.evaluate(() => [...document.querySelectorAll('.qo')].map((b) => getComputedStyle(b, '::before').content));
      assert.equal(letters.length, 4);
      assert.ok(letters.every((c) => c.includes('counter(opt, mp-abjad)')), letters.join(' '));
    });
});

inBrowsers('languages: Chinese', (ctx) => {
  pageTest(ctx, 'zh: fonts, no italics or spacing, no break inside a quantity, every section within the window', { hash: '?lang=zh#convert', random: PRACTICE_THEN_LAST },
    async ({ page }) => {
      // Each section in a state with formulas (a cubed result in groups, practice feedback, an
      // answered question), then every section shown at once, at 320 and at 1280px: every section
      // within the window, the table's whole width at 1280px.
      await pasteInto(page, '#cV', '2.5e-14');
      await page.select('#cP', '3');
      await page.click('.tab[data-tab="practice"]');
      await pasteInto(page, '#prA', '1');
      await page.click('#prChk');
      await page.click('.tab[data-tab="quiz"]');
      await page.click('.qo:nth-child(2)');
      // (Each section opened first: start-up writes the texts of a section not shown as it first
      // opens.)
      const headings = await page.evaluate(() => {
        for (const key of ['table', 'convert', 'ladder', 'practice', 'quiz']) MP.open(key);
        for (const pane of document.querySelectorAll('.pane')) pane.hidden = false;
        return [...document.querySelectorAll('.pane h2')].map((h) => h.textContent);
      });
      assert.deepEqual(headings, ['SI 词头', '词头换算器', '词头阶梯图', '换算练习', '小测验']);
      const faults = [];
      for (const [width, height] of [[320, 700], [1280, 800]]) {
        await page.setViewport({ width, height });
        const [set, wide, table] = await page.evaluate(`[${width === 320 ? SET_IN_CHINESE : '[]'}, document.documentElement.scrollWidth - innerWidth,
          (() => { const r = document.querySelector('#pT').parentElement; return r.scrollWidth - r.clientWidth; })()]`);
        faults.push(...set.map((f) => `${width}px: ${f}`));
        if (wide > 0) faults.push(`${width}px: the page ${wide}px wider than the window`);
        if (width === 1280 && table > 0) faults.push(`1280px: the table ${table}px wider than its box`);
      }
      assert.deepEqual([...new Set(faults)], []);
    });
});

inBrowsers('languages: every text', (ctx) => {
  pageTest(ctx, 'no English left in another language\'s page, axe finds nothing, and every fixed text finds its elements', { once: true, random: PRACTICE_THEN_LAST },
    async ({ page }) => {
      // Each fixed text of a language names elements of the page, one text for each, or a list
      // that begins again for the elements after it.
      const { PLACES, TEXTS } = pageData();
      const fit = await page.evaluate((texts, places) => Object.entries(texts).map(([k, v]) =>
        [k, document.querySelectorAll(places[k].split('@')[0]).length, [].concat(v).length]).filter(([, n, m]) => n === 0 || n % m !== 0),
      TEXTS.es.page, PLACES);
      assert.deepEqual(fit, []);
      const english = words(await page.evaluate(ENGLISH_TEXTS));
      const left = {};
      for (const lang of Object.keys(LANGS)) {
        const p = await ctx.open({ hash: `?lang=${lang}`, random: PRACTICE_THEN_LAST });
        try {
          const allowed = new Set([...SHARED.all, ...SHARED[lang]]);
          const findings = {};
          const found = [...words(await walkTexts(p.page, findings))].filter((w) => english.has(w) && !allowed.has(w));
          if (found.length) left[lang] = found;
          assert.deepEqual(findings, {}, `${lang}: axe-core`);
          assert.deepEqual(await p.collectProblems(), []);
        } finally {
          await p.close(true);
        }
      }
      assert.deepEqual(left, {});
    });
});
