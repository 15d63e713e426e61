// Each language's texts as its typography has them, checked over the tables of texts without a
// browser: every text, and every template filled with values of each kind it is given. The page
// writes the numbers it works out itself; here the templates get them written as it writes them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageData } from './harness.mjs';

const { TEXTS } = pageData();
const NNBSP = '\u202f';
// Years are no quantities: their digits are never grouped.
const YEARS = new Set(['2019', '2022']);

// A number the page gives a template, as loc writes it: the minus sign for a negative.
const n = (v) => ({ valueOf: () => v, toString: () => String(v).replace('-', '\u2212') });

// Digits in groups of three from the length CLDR gives the language (3 + `group`).
const grouped = (t, digits) => (digits.length < 3 + t.group ? digits : digits.replace(/\B(?=(\d{3})+$)/g, NNBSP));

// Every text of a language as a reader meets it: tags taken apart, entities decoded, the token of
// the decimal mark as its words.
const textsOf = (t) => {
  const out = [];
  const take = (v) => {
    if (typeof v === 'string') out.push(v);
    else if (Array.isArray(v)) v.forEach(take);
    else if (v && typeof v === 'object' && v !== t.mark) Object.values(v).forEach(take);
  };
  take(Object.fromEntries(Object.entries(t).filter(([, v]) => typeof v !== 'function')));
  const x = '1 km = 10³ m', y = '1 mm = 10⁻³ m';
  out.push(t.both(x, y), ...[2, 3].map((k) => t.raised(k, '(10⁶)² = 10¹²')),
    ...[[6, 6], [n(-6), 6], [1, 1], [n(-1), 1]].map(([d, m]) => t.change(`3 − (${n(-3)})`, d, '10⁶', m)),
    t.answer('2,5 m'), t.convert('2,5 km', 'mm'), t.same('2,5 km'), t.amb(grouped(t, '2500'), '2,5'), t.amb(grouped(t, '1234567'), null),
    ...[n(3), n(-3), n(0)].map((d) => t.why('2,5 km = 2,5 m', n(3), n(-3), d, '10³')),
    t.wsNo(77), t.wsKey(77), t.wsAgain(77), t.wsSent(77), t.q1(t.pfx[9], 'k'), t.q2(t.pfx[9]), t.w2(t.pfx[9], 'k'),
    ...[[1, 3], [2, -3]].map(([k, d]) => t.w3({ x, y, facts: [x], p: '10³', up: '10³', d, n: k })),
    t.q4('1 cm³'), t.progress(1, 12, 0), t.score(3, 12), t.retry(1), t.retry(5),
    ...[2, 3].flatMap((k) => [t.area(k, t.pfx[9], true), t.area(k, t.pfx[9], false)]));
  return out.map((s) => s.replace(/<[^>]*>/g, '\n').replace(/&amp;/g, '&')
    .replace(/\{(\w+)\}/g, (m, k) => t.mark[k][',']));
};

// [what, the texts it concerns, a pattern that finds a fault]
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
};

for (const lang of ['es', 'fr', 'de']) {
  test(`${lang}: typography`, () => {
    const t = TEXTS[lang], found = [];
    for (const s of textsOf(t)) {
      for (const [what, re] of [...RULES, ...OWN[lang]]) if (re.test(s)) found.push(`${what}: ${JSON.stringify(s)}`);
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

