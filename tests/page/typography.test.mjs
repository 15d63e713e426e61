// Each language's texts as its typography has them, checked over the tables of texts without a
// browser: every text, and every template filled with values of each kind it is given, written as
// the page writes them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageData, filledTemplates, grouped, OTHER_LANGUAGES } from './harness.mjs';

const { PLACES, TEXTS } = pageData();
const NNBSP = '\u202f';
// Years are no quantities: their digits are never grouped.
const YEARS = new Set(['2019', '2022']);

// Every text of a language as a reader meets it: tags taken apart, entities decoded, the token of
// the decimal mark as its words, a marked quantity as it stands. `drawn`: only what is drawn, without the words for screen readers
// (their spans, and the texts of aria- attributes).
const textsOf = (t, drawn = false) => {
  const out = [];
  // (A region's texts are the region's, checked with its own grouping below; of a spelling, what
  // it writes.)
  const take = (v) => {
    if (typeof v === 'string') out.push(v);
    else if (Array.isArray(v)) v.forEach(take);
    // (Of the notation, its words: what it reads and its digits are no text.)
    else if (v && typeof v === 'object' && ![t.mark, t.regions, t.type, t.notation.read, t.notation.numbering, drawn && t.notation.say].includes(v)) Object.values(v).forEach(take);
  };
  const page = drawn ? Object.fromEntries(Object.entries(t.page ?? {}).filter(([k]) => !PLACES[k].includes('@aria-'))) : t.page;
  take(Object.fromEntries(Object.entries({ ...t, page }).filter(([, v]) => typeof v !== 'function')));
  if (t.own) take(t.own);
  out.push(...filledTemplates(t));
  return out.map((s) => (t.respell ?? []).reduce((x, [a, b]) => x.replaceAll(a, b), s)).map((s) => (drawn ? s.replace(/<span class="sr">[^<]*<\/span>/g, '') : s).replace(/<[^>]*>/g, '\n').replace(/&amp;/g, '&')
    .replace(/\{(\w+)\}/g, (m, k) => t.mark[k][','] ?? t.mark[k])
    // A quantity or a symbol as its translator wrote it, in the language's notation; in a region,
    // its digits grouped anew by the region's, as the page writes them.
    .replace(/\{=([^}]*)\}/g, (m, q) => (t.respell ? q.replace(/\d{1,3}(?:\u202f\d{3})+/g, (d) => grouped(t, d.replaceAll(NNBSP, ''))) : q))
    .replace(/\{@([^}]*)\}/g, '$1'));
};

// [what, a pattern that finds a fault]
const RULES = [
  ['a hyphen where a minus sign is meant', /(?<![\p{L}\d^])-(?=\d)/u],
  ['a space inside a number, other than a narrow no-break space between its groups', /\d[ \u00a0\u2009]\d/],
];
const OWN = {
  fr: [
    ['a narrow no-break space before ; ! ?', /(?<!\u202f)[;!?]/],
    ['narrow no-break spaces inside « »', /«(?!\u202f)|(?<!\u202f)»/],
    ['a no-break space before a colon', /(?<!\u00a0):/],
    ['the typographic apostrophe', /'/],
  ],
  de: [
    ['quotation marks „…“', /"|[«»]/],
    ['a dash between spaces as „–“', /—/],
  ],
  es: [],
  zh: [],
  // Arabic: its own comma, semicolon and question mark in its sentences (the formulas keep the SI's
  // signs), « » for quotations; verbal nouns for instructions and praise, which address girls and
  // boys alike, never a command to a boy; مليار, never بليون; the unit without a prefix never called
  // a base unit (the base unit of mass is the kilogram).
  // Russian: «ёлочки» for quotations, no year written «2022 г.» (г after a number is the gram), and
  // no Latin letter inside a Cyrillic word (one Latin c in «cм» breaks speech and matching).
  ru: [
    ['quotation marks « »', /"/],
    ['a year as «2022 г.»', /\d{4}\s?г\./],
    ['a Latin letter inside a Cyrillic word', /\p{Script=Cyrillic}\p{Script=Latin}|\p{Script=Latin}\p{Script=Cyrillic}/u],
  ],
  // Hindi: the danda never straight after a digit or a Latin symbol, where it reads as 1 or l
  // (hi-design.md): a sentence ends on a Hindi word; quotation marks “ ” ‘ ’.
  hi: [
    ['a danda straight after a digit or a symbol', /[\p{Script=Latin}\dµ²³⁰¹⁴-⁹Å]।/u],
    ['quotation marks “ ” ‘ ’', /"/],
  ],
  // Bengali: quotation marks “ ” ‘ ’, and the দাঁড়ি, never a full stop, at a sentence's end (bn-design.md).
  bn: [
    ['quotation marks “ ” ‘ ’', /"/],
    ['a full stop at the end of a sentence', /\p{Script=Bengali}\p{M}*\.$/u],
  ],
  // Portuguese: Brazil's quotation marks “ ”, Portugal's « » (pt-design.md).
  pt: [['quotation marks “ ”', /"|[«»]/]],
  'pt-PT': [['quotation marks « »', /"|[“”]/]],
  id: [['quotation marks “ ”', /"/]],
  // Japanese: 「，」 in horizontal science texts, never 「、」; 「」 for quotations (ja-design.md).
  ja: [['the comma 、 beside ，', /、/], ['quotation marks 「」', /"|“|”/]],
  ar: [
    ['، ؛ ؟ in an Arabic sentence', /\p{Script=Arabic}\s*[,;?]|[,;]\s*\p{Script=Arabic}/u],
    ['quotation marks « »', /"/],
    ['a command to a boy, not a verbal noun', /(?<!\p{L})(?:اكتب|أعد|أحسنت|انقل|احسب|اختر|حوّل|أدخل|اضغط|انتبه|راجع|تحقق)(?!\p{L})/u],
    ['بليون, which French-trained readers take for 10¹²', /بليون(?!»)/],
    ['the unit without a prefix as a base unit', /وحدة أساسية|الوحدة الأساسية/],
  ],
};
// What is drawn in Chinese (GB/T 15834, GB/T 15835, and the page's choice of one space between
// Chinese and Latin letters or digits, as the textbooks' "1 mL 等于"): full-width punctuation in
// sentences, 、 between the items of a list, half-width formulas.
const DRAWN = {
  zh: [
    ['full-width punctuation in a Chinese sentence', /\p{Script=Han}[,.:;?!()"]|[,:;?!("]\s*\p{Script=Han}/u],
    ['、 between the items of a list', /[\p{Script=Latin}µ²³]\s*,\s*[\p{Script=Latin}µ]/u],
    ['one space between Chinese and Latin letters or digits', /\p{Script=Han}[\p{Script=Latin}\dµ]|[\p{Script=Latin}\dµ²³⁰¹⁴-⁹]\p{Script=Han}/u],
    ['half-width digits and signs in formulas', /[０-９＝＋－]/],
    ['the ellipsis as ……', /(?<!…)…(?!…)/],
    ['no space around ×', /\d\s×|×\s\d/],
    ['no space after full-width punctuation, which holds its own', /[。！？；：，、（）][ \u00a0\u202f](?!$)/],
  ],
};

// Each language, then each of its regions as the page writes it: the region's texts (`own`: its
// entries, and what its spellings write) with its grouping, its templates in place of the language's.
// (A region that shares another's entry, as Angola Portugal's, is that region's check.)
const REGIONS = OTHER_LANGUAGES.flatMap((lang) => [[lang, TEXTS[lang]], ...Object.entries(TEXTS[lang].regions ?? {}).filter(([, r]) => typeof r !== 'string').map(([reg, r]) => {
  const { spell = [], menu, ...own } = r;
  const funcs = Object.fromEntries(Object.entries(own).filter(([, v]) => typeof v === 'function'));
  return [`${lang}-${reg}`, { ...TEXTS[lang], ...funcs, notation: { ...TEXTS[lang].notation, ...r.notation }, regions: undefined, page: {},
    mark: { ...TEXTS[lang].mark, ...r.mark }, respell: spell, own: [Object.entries(own).filter(([k, v]) => typeof v !== 'function' && k !== 'notation').map(([, v]) => v), spell.map((p) => p[1])] }];
})]);
for (const [name, t] of REGIONS) {
  const lang = name.split('-')[0];
  test(`${name}: typography`, () => {
    const found = [];
    for (const s of DRAWN[lang] ? textsOf(t, true) : []) {
      for (const [what, re] of DRAWN[lang]) if (re.test(s)) found.push(`${what}: ${JSON.stringify(s)}`);
    }
    for (const s of textsOf(t)) {
      for (const [what, re] of [...RULES, ...(OWN[name] ?? OWN[lang])]) if (re.test(s)) found.push(`${what}: ${JSON.stringify(s)}`);
      // Every question and exclamation opened as Spanish opens it, every German quotation closed.
      const count = (c) => [...s].filter((x) => x === c).length;
      if (lang === 'es' && (count('¿') !== count('?') || count('¡') !== count('!'))) found.push(`¿…? and ¡…!: ${JSON.stringify(s)}`);
      if (lang === 'de' && count('„') !== count('“')) found.push(`„…“: ${JSON.stringify(s)}`);
      // Digits in groups of three from the length CLDR gives the language, after the mark from
      // five; years as they stand.
      for (const [, int, frac = ''] of s.matchAll(/(?<![\d.,\u202f])(\d+(?:\u202f\d+)*)(?:[.,](\d+(?:\u202f\d+)*))?/g)) {
        const digits = int.replaceAll(NNBSP, ''), decimals = frac.replaceAll(NNBSP, '');
        const want = (YEARS.has(digits) ? digits : grouped(t, digits)) +
          (decimals.length < 5 ? decimals : decimals.match(/\d{1,3}/g).join(NNBSP));
        if (int + frac !== want) found.push(`digits grouped as ${JSON.stringify(want)}: ${JSON.stringify(s)}`);
      }
    }
    assert.deepEqual(found, []);
  });
}

