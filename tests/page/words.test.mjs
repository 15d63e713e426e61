// The words of each language's table of texts, checked against the standard locale data: prefix and
// unit names, squared and cubed units, the decimal mark, digit grouping and which numbers take the
// singular against Unicode CLDR (the cldr-units-full and cldr-numbers-full packages), whole numbers
// up to 10¹⁵ against ICU's spell-out rules (Debian's python3-icu; Chinese up to 10¹¹, where they
// agree), larger numbers and fractions against the tables below; Chinese unit names, which CLDR
// gives otherwise than textbooks, against GB 3100. No browser: the page's data script runs here on
// its own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { pageData, filledTemplates, withMarks, withForms, OTHER_LANGUAGES } from './harness.mjs';

const { PFX, PLACES, TEXTS } = pageData();
const OTHERS = OTHER_LANGUAGES;
// What a language may give beyond English's entries (see page/lang/en.js).
const OPTIONAL = ['tag', 'match', 'type', 'regions', 'forms', 'count', 'comma', 'groups', 'points', 'w1', 'w4', 'letters', 'grades', 'wsItem', 'wsScore', 'wsWide', 'kana', 'myriad', 'noSym', 'sep', 'join'];
// What every language's notation gives (page/lang/README.md), and its words.
const NOTATION = ['gaps', 'group', 'mark', 'minus', 'plural', 'times', 'words'];
const NOTATION_WORDS = ['area', 'equals', 'minus', 'pow', 'times'];
// The stylesheet's words a language may add: the quiz's marks in words on paper.
const ALT_OPTIONAL = ['okp', 'badp'];
const cldrFile = (pkg, lang) => JSON.parse(readFileSync(createRequire(import.meta.url)
  .resolve(`cldr-${pkg}-full/main/${lang}/${pkg}.json`), 'utf8')).main[lang];
const cldr = (lang) => cldrFile('units', lang).units.long;

test('every language gives every text the English gives, in the same form', () => {
  const en = TEXTS.en;
  for (const lang of OTHERS) {
    const t = withForms(TEXTS[lang]);
    assert.deepEqual(Object.keys(t).filter((k) => !OPTIONAL.includes(k)).sort(), [...Object.keys(en), 'page', 'alt', 'mark', 'amb', 'numberOnly', 'big', 'litres'].sort(), lang);
    assert.deepEqual(Object.keys(t.alt).filter((k) => !ALT_OPTIONAL.includes(k)).sort(), ['bad', 'cur', 'fin', 'ok', 'pow'], lang);
    for (const [k, v] of Object.entries(en)) {
      assert.equal(typeof t[k], typeof v, `${lang}.${k}`);
      // (German and Chinese name a unit squared or cubed alike in the singular and the plural, and
      // Chinese has no singular; Arabic hears its units by their names, and counts by plural category.)
      const alike = ['de', 'zh', 'ar'].includes(lang) && k === 'area' || lang === 'zh' && k === 'one';
      // (A language may take more of what the page gives a template: the prefixes of both sides,
      // the pieces of an exponent change, the mark that may stand between thousands.)
      if (typeof v === 'function' && !alike) assert.ok(t[k].length >= v.length, `${lang}.${k}: its slots`);
      // A worksheet's name line has the fields the language's schools print.
      if (Array.isArray(v) && k !== 'wsName') assert.equal(t[k].length, v.length, `${lang}.${k}`);
      // (A language may note the units the row without a prefix is used with, as Arabic does.)
      // (Powers of ten no word names may share one: `unnamed`.)
      const given = k === 'words' && t.words.unnamed ? Object.keys(v).filter((e) => !(e in t.words)).concat(Object.keys(t.words)) : Object.keys(t[k] ?? {});
      if (k === 'words' || k === 'use' || k === 'units') assert.deepEqual(given.filter((x) => !(k === 'use' && x === '') && x !== 'unnamed').sort(), Object.keys(v).sort(), `${lang}.${k}`);
    }
    assert.deepEqual(Object.keys(PLACES), Object.keys(t.page), `${lang}: every fixed text, each where it stands`);
    const N = t.notation;
    assert.deepEqual(NOTATION.filter((k) => N[k] === undefined), [], `${lang}: its notation`);
    assert.deepEqual(NOTATION_WORDS.filter((k) => N.words[k] === undefined), [], `${lang}: its notation's words`);
    assert.deepEqual(Object.keys(N.gaps).filter((k) => k !== 'stop' && k !== 'said').sort(), ['times', 'unit'], `${lang}: its notation's gaps`);
    // Each numbering system: ten digits and a mark of its own, or the Western ones.
    for (const [k, sys] of Object.entries(N.numbering ?? {})) assert.ok(sys.digits === undefined || [...sys.digits].length === 10, `${lang}: ${k}`);
    // Every template with the values it can be given: no slot left empty, every token known to the
    // language: a word, or one for each decimal mark (and ٫ where the language has Eastern digits).
    const out = [...filledTemplates(t), ...Object.values(t.page).flat()];
    for (const s of out) {
      assert.doesNotMatch(s, /undefined|NaN|\[object/, `${lang}: ${s}`);
      for (const [, token] of s.matchAll(/\{(\w+)\}/g)) {
        const v = t.mark[token];
        const marks = Object.values(t.notation.numbering ?? {}).map((x) => x.mark).filter(Boolean);
        if (typeof v !== 'string') assert.deepEqual(Object.keys(v ?? {}).sort(), [',', '.', ...marks], `${lang}: token {${token}} in ${s}`);
      }
    }
  }
});

// Where a school's spelling of a prefix differs from CLDR's, as its design reads it: Hindi एटो for
// CLDR's अटो (hi-design.md); Bengali অ্যাটো, জেটা, ইয়োটা, রনা and কোয়েক্টো for CLDR's এট্টো, জেট্টা,
// ইয়োট্টা, রোনা and কুয়েক্টো, against CLDR's own রন্টো and কোয়েটা (bn-design.md).
// Portuguese names by hand: CLDR's pt writes joining forms (quilô, micrô, decí), not names
// (pt-design.md: CLDR's stems, iota, zeta and iocto as pt.wikipedia and the books have them).
const PT_NAMES = ['quetta', 'ronna', 'iota', 'zeta', 'exa', 'peta', 'tera', 'giga', 'mega', 'quilo', 'hecto', 'deca', '',
  'deci', 'centi', 'mili', 'micro', 'nano', 'pico', 'femto', 'atto', 'zepto', 'iocto', 'ronto', 'quecto'];
const CORRECTED = { pt: Object.fromEntries(PFX.map((p, i) => [p[1], PT_NAMES[i]])), hi: { a: 'एटो' }, bn: { a: 'অ্যাটো', Z: 'জেটা', Y: 'ইয়োটা', R: 'রনা', q: 'কোয়েক্টো' } };
// And a unit's: Indonesian physics books say sekon, CLDR's detik is the everyday word (id-design.md).
const UNIT_CORRECTED = { id: { s: 'sekon' } };
test('prefix and unit names and the decimal mark are the ones CLDR gives for the language', () => {
  for (const lang of ['en', ...OTHERS]) {
    const mark = new Intl.NumberFormat(lang).formatToParts(1.5).find((p) => p.type === 'decimal').value;
    assert.equal(TEXTS[lang].notation.mark, mark, `${lang}: the decimal mark`);
  }
  const UNITS = { m: 'length-meter', g: 'mass-gram', L: 'volume-liter', mol: 'concentr-mole', s: 'duration-second',
    J: 'energy-joule', Pa: 'pressure-pascal', Hz: 'frequency-hertz', W: 'power-watt' };
  for (const lang of OTHERS) {
    const units = cldr(lang), t = TEXTS[lang];
    const names = PFX.map((p) => (p[2] === 0 ? '' : CORRECTED[lang]?.[p[1]] ?? units[`10p${p[2]}`].unitPrefixPattern.replace('{0}', '')));
    assert.deepEqual(t.pfx, names, lang);
    if (lang === 'zh') continue; // its units' names: the next test
    for (const [sym, key] of Object.entries(UNITS)) {
      const cldrName = (units[key]['unitPattern-count-one'] ?? units[key]['unitPattern-count-other']).replace(/\{0\}\s*/, '');
      assert.equal(t.units[sym], UNIT_CORRECTED[lang]?.[sym] ?? cldrName, `${lang} ${sym}`);
    }
  }
});

// Chinese units as GB 3100—1993 names them (表 1, 2 and 3; 表 5 for t, GB/T 5271 for B): the full
// name, and the short one, the part in brackets left out (焦[耳], 帕[斯卡], 赫[兹], 瓦[特]), that a
// prefix's name goes before (千焦, 千帕); 摩尔 whole, as chemistry books write it (毫摩尔). CLDR
// says 秒钟, 公里, 公吨 instead.
const ZH_UNITS = { m: '米', g: '克', L: '升', mol: '摩尔', s: '秒', J: '焦耳', Pa: '帕斯卡', Hz: '赫兹', W: '瓦特', M: '摩尔每升' };
const ZH_SHORT = { m: '米', g: '克', L: '升', mol: '摩尔', s: '秒', J: '焦', Pa: '帕', Hz: '赫', W: '瓦', B: '字节', t: '吨', Å: '埃' };
const UNIT = /^(da|[QRYZEPTGMkhdcmµnpfazyrq])?(mol|Hz|Pa|[mgLsJWBtÅ])(?:\/(da|[QRYZEPTGMkhdcmµnpfazyrq])?(mol|Hz|Pa|[mgLsJWBtÅ]))?$/u;

test('Chinese unit names are GB 3100\'s, a prefixed unit\'s its prefix\'s name and the unit\'s short name', () => {
  const t = TEXTS.zh, pfx = (s) => (s ? t.pfx[PFX.findIndex((p) => p[1] === s)] : '');
  assert.deepEqual({ ...t.units }, ZH_UNITS);
  assert.deepEqual({ ...t.notation.say.units }, ZH_SHORT);
  // Every name the texts give a unit symbol, "千克（kg）", "毫摩尔每升（mmol/L）" (not a prefix's,
  // "毫（m）").
  // (A symbol the texts mark to be heard by its letters, {@kg}, is a symbol all the same.)
  const named = [...Object.values(t.use), ...Object.values(t.page).flat()].flatMap((s) => [...s.matchAll(/(\p{Script=Han}+)（(?:\{@)?([^）}]+)\}?）/gu)])
    .filter(([, name, sym]) => !(PFX.some((p) => p[1] === sym) && name.endsWith(pfx(sym))))
    .map(([, name, sym]) => [name, UNIT.exec(sym)]).filter(([, m]) => m);
  assert.ok(named.length >= 20, `${named.length} names`);
  for (const [name, [sym, p, u, p2, u2]] of named) {
    const want = pfx(p) + ZH_SHORT[u] + (u2 ? `每${pfx(p2)}${ZH_SHORT[u2]}` : '');
    assert.ok(name.endsWith(want), `${sym}: ${name}, not ${want}`);
  }
});

test('digit grouping, the singular and squared and cubed units are CLDR\'s for the language', () => {
  const POWERS = { 2: 'power2', 3: 'power3' };
  const LENGTHS = { 0: 'meter', 3: 'kilometer', '-1': 'decimeter', '-2': 'centimeter', '-3': 'millimeter',
    '-6': 'micrometer', '-9': 'nanometer', '-12': 'picometer' };
  for (const lang of ['en', ...OTHERS]) {
    const t = TEXTS[lang];
    // (Chinese, Russian, Hindi, Bengali and Japanese leave whole numbers of four digits ungrouped, as GB/T 15835 allows
    // and books do: 1000 but 10 000.)
    assert.equal(t.notation.group, lang === 'en' ? null : ['zh', 'ru', 'hi', 'bn', 'ja'].includes(lang) ? 2 : Number(cldrFile('numbers', lang).numbers.minimumGroupingDigits), `${lang}: minimum grouping digits`);
    // The singular is CLDR's plural category "one", of the language's own rules.
    assert.equal(t.notation.plural, lang, `${lang}: its plural rules`);
    // A prefixed metre squared or cubed: CLDR's pattern for the power around its name of the
    // length (British English, as the page writes "metre"; German puts the name in lower case;
    // Chinese names it as GB 3100 does, above, and has one form; Arabic says it only in words for
    // screen readers, its prefix's name before the unit's as CLDR's prefixes have it, where CLDR's
    // own units write it otherwise: ملّي but مليمتر).
    if (lang === 'ar' || lang === 'bn') continue;
    const units = cldr(lang === 'en' ? 'en-GB' : lang);
    for (const [n, power] of Object.entries(POWERS)) {
      for (const [e, length] of Object.entries(LENGTHS)) {
        // (A language of one plural category, as Chinese, Indonesian and Japanese, has one form.)
        for (const count of new Intl.PluralRules(lang).resolvedOptions().pluralCategories.includes('one') ? ['one', 'other'] : ['other']) {
          const name = lang === 'zh' ? `${t.pfx[PFX.findIndex((p) => p[2] === Number(e))]}米`
            : units[`length-${length}`][`unitPattern-count-${count}`].replace(/\{0\}\s*/, '');
          const want = (units[power][`compoundUnitPattern1-count-${count}`] ?? units[power].compoundUnitPattern1).replace('{0}', lang === 'de' ? name.toLowerCase() : name);
          assert.equal(t.notation.words.area(Number(n), t.pfx[PFX.findIndex((p) => p[2] === Number(e))], count === 'one'), want, `${lang} ${length}^${n} ${count}`);
        }
      }
    }
  }
});

// A number's words compared without the article ICU puts before it ("un millón", "eine Milliarde",
// "eintausend"), its soft hyphens and its case: the table names the power, the way a textbook's
// table of prefixes does.
// A power's word in a language's table, or the one it gives powers that have none.
const wordOf = (lang, e) => TEXTS[lang].words[e] ?? TEXTS[lang].words.unnamed;
const bare = (s) => s.replace(/\u00ad/g, '').toLowerCase().replace(/^(un|una|eine|ein|um|один|одна|एक) /, '').replace(/^ein(?=hundert|tausend)/, '');

// ICU's Chinese goes on with 一兆 for 10¹² (and 京 for 10¹⁶), the old myriad words that Taiwan and
// Japan keep: mainland books write 一万亿 (the table below).
// ICU's Arabic writes مائة, the older spelling (Egypt's, below), ترليون where books write تريليون, and
// كوادرليون for 10¹⁵, a name pupils do not know.
test('whole-number words from 1 to 10¹⁵ are ICU\'s spell-out of each power of ten, to 10¹¹ in Chinese and Arabic', () => {
  const py = `import icu, json
out = {}
for lang in ${JSON.stringify(OTHERS)}:
    f = icu.RuleBasedNumberFormat(icu.URBNFRuleSetTag.SPELLOUT, icu.Locale(lang))
    out[lang] = {e: f.format(10 ** e) for e in ((0, 1, 2, 3, 6, 9) if lang == 'zh' else (0, 1, 3, 6, 9) if lang == 'ar' else (0, 1, 2, 3, 6) if lang == 'hi' else () if lang == 'bn' else (0, 1, 2, 3, 6, 9, 12) if lang == 'id' else (0, 1, 2, 3, 6, 9, 12, 15))}
print(json.dumps(out))`;
  // Debian's own interpreter, which the python3-icu package is built for.
  const icu = JSON.parse(execFileSync('/usr/bin/python3', ['-c', py], { encoding: 'utf8' }));
  for (const lang of OTHERS) {
    for (const [e, words] of Object.entries(icu[lang])) {
      assert.equal(bare(wordOf(lang, e)), bare(words), `${lang} 10^${e}`);
    }
  }
});

// Past 10¹⁵ ICU's rules write digits' worth of words; the long scale goes on by its rule: 10^6n is
// the n-illion, 10^(6n+3) a thousand n-illions (Spanish) or the n-illiard (French, German), and a
// fraction is the ordinal of its power. Sources: Real Academia Española, Diccionario panhispánico
// de dudas, entries «billón», «trillón», «cuatrillón», «quintillón» and «milmillonésimo»; for
// French the décret n° 61-501 of 3 May 1961 (billion 10¹², trillion 10¹⁸) and the Académie
// française's dictionary, «milliardième»; for German the Duden, entries «Trilliarde»,
// «Quadrillion», «Quintillion» and «Tausendstel».
//   For Chinese: GB 3100—1993, the note to its table of prefixes ("10⁴称为万，10⁸称为亿，10¹²称为
// 万亿"); 10¹⁵ and 10¹⁸ as the press writes them (千万亿次, 百亿亿次), rarely used; beyond, no word
// in common use (ICU's 京 and 垓 are not taught); a fraction is "X分之一".
const LONG_SCALE = {
  es: {
    18: 'un trillón', 21: 'mil trillones', 24: 'un cuatrillón', 27: 'mil cuatrillones', 30: 'un quintillón',
    '-1': 'una décima', '-2': 'una centésima', '-3': 'una milésima', '-6': 'una millonésima', '-9': 'una milmillonésima',
    '-12': 'una billonésima', '-15': 'una milbillonésima', '-18': 'una trillonésima', '-21': 'una miltrillonésima',
    '-24': 'una cuatrillonésima', '-27': 'una milcuatrillonésima', '-30': 'una quintillonésima',
  },
  fr: {
    18: 'trillion', 21: 'trilliard', 24: 'quadrillion', 27: 'quadrilliard', 30: 'quintillion',
    '-1': 'dixième', '-2': 'centième', '-3': 'millième', '-6': 'millionième', '-9': 'milliardième',
    '-12': 'billionième', '-15': 'billiardième', '-18': 'trillionième', '-21': 'trilliardième',
    '-24': 'quadrillionième', '-27': 'quadrilliardième', '-30': 'quintillionième',
  },
  de: {
    18: 'Trillion', 21: 'Trilliarde', 24: 'Quadrillion', 27: 'Quadrilliarde', 30: 'Quintillion',
    '-1': 'Zehntel', '-2': 'Hundertstel', '-3': 'Tausendstel', '-6': 'Millionstel', '-9': 'Milliardstel',
    '-12': 'Billionstel', '-15': 'Billiardstel', '-18': 'Trillionstel', '-21': 'Trilliardstel',
    '-24': 'Quadrillionstel', '-27': 'Quadrilliardstel', '-30': 'Quintillionstel',
  },
  zh: {
    12: '一万亿', 15: '一千万亿（少用）', 18: '一百亿亿（少用）', 21: '无通用数词', 24: '无通用数词', 27: '无通用数词', 30: '无通用数词',
    '-1': '十分之一', '-2': '百分之一', '-3': '千分之一', '-6': '百万分之一', '-9': '十亿分之一', '-12': '万亿分之一',
    '-15': '千万亿分之一（少用）', '-18': '百亿亿分之一（少用）', '-21': '无通用数词', '-24': '无通用数词', '-27': '无通用数词',
    '-30': '无通用数词',
  },
  // Arabic (ar-design.md's reading of Egyptian and Moroccan textbooks; the Arabic Language Academy in
  // Cairo's spelling مئة, Egypt's schools' مائة): the short scale with مليار for 10⁹ (not بليون, which
  // French-trained readers take for 10¹²), تريليون for 10¹², ألف تريليون for 10¹⁵, then the power
  // alone; a fraction جزء من …, the tenth عُشر.
  ar: {
    2: 'مئة', 12: 'تريليون', 15: 'ألف تريليون', 18: '{=10¹⁸}', 21: '{=10²¹}', 24: '{=10²⁴}', 27: '{=10²⁷}', 30: '{=10³⁰}',
    '-1': 'عُشر', '-2': 'جزء من مئة', '-3': 'جزء من ألف', '-6': 'جزء من مليون', '-9': 'جزء من مليار',
    '-12': 'جزء من تريليون', '-15': 'جزء من ألف تريليون', '-18': '{=10⁻¹⁸}', '-21': '{=10⁻²¹}', '-24': '{=10⁻²⁴}',
    '-27': '{=10⁻²⁷}', '-30': '{=10⁻³⁰}',
  },
  // Russian (ru-design.md): the short scale with миллиард for 10⁹ (not биллион), each power's
  // name past ICU's quadrillion, whose spell-out breaks there; fractions feminine (доля understood).
  ru: {
    18: 'квинтиллион', 21: 'секстиллион', 24: 'септиллион', 27: 'октиллион', 30: 'нониллион',
    '-1': 'одна десятая', '-2': 'одна сотая', '-3': 'одна тысячная', '-6': 'одна миллионная', '-9': 'одна миллиардная',
    '-12': 'одна триллионная', '-15': 'одна квадриллионная', '-18': 'одна квинтиллионная', '-21': 'одна секстиллионная',
    '-24': 'одна септиллионная', '-27': 'одна октиллионная', '-30': 'одна нониллионная',
  },
  // Hindi (hi-design.md): lakh and crore to 10¹², the words of Indian schools (सौ करोड़ for 10⁹, एक
  // लाख करोड़ for 10¹², not ICU's अरब and खरब alone), then none in common use; ICU's spell-out is
  // wrong from 10¹⁷. A fraction is its ordinal part (हज़ारवाँ भाग).
  hi: {
    9: 'सौ करोड़ (एक अरब)', 12: 'एक लाख करोड़', 15: 'शब्दों में प्रचलित नहीं', 18: 'शब्दों में प्रचलित नहीं',
    21: 'शब्दों में प्रचलित नहीं', 24: 'शब्दों में प्रचलित नहीं', 27: 'शब्दों में प्रचलित नहीं', 30: 'शब्दों में प्रचलित नहीं',
    '-1': 'दसवाँ भाग', '-2': 'सौवाँ भाग', '-3': 'हज़ारवाँ भाग', '-6': 'दस लाखवाँ भाग', '-9': 'सौ करोड़वाँ भाग',
    '-12': 'एक लाख करोड़वाँ भाग (कम प्रचलित)', '-15': 'शब्दों में प्रचलित नहीं', '-18': 'शब्दों में प्रचलित नहीं',
    '-21': 'शब्दों में प्रचलित नहीं', '-24': 'शब्दों में प्रचलित नहीं', '-27': 'शब्दों में प्रचलित नहीं', '-30': 'शब्दों में प्रचलित नहीं',
  },
  // Bengali (bn-design.md): ICU has no Bengali spell-out (it gives English): lakh and crore to 10¹²
  // with the international name in brackets, then none in common use; a fraction is "so many parts'
  // one part" (not শতাংশ, per cent).
  bn: {
    0: 'এক', 1: 'দশ', 2: 'একশ', 3: 'এক হাজার', 6: 'দশ লক্ষ (1\u00a0মিলিয়ন)', 9: 'একশ কোটি (1\u00a0বিলিয়ন)', 12: 'এক লক্ষ কোটি (1\u00a0ট্রিলিয়ন)',
    15: 'প্রচলিত নাম নেই', 18: 'প্রচলিত নাম নেই', 21: 'প্রচলিত নাম নেই', 24: 'প্রচলিত নাম নেই', 27: 'প্রচলিত নাম নেই', 30: 'প্রচলিত নাম নেই',
    '-1': 'দশ ভাগের এক ভাগ', '-2': 'একশ ভাগের এক ভাগ', '-3': 'হাজার ভাগের এক ভাগ', '-6': 'দশ লক্ষ ভাগের এক ভাগ',
    '-9': 'একশ কোটি ভাগের এক ভাগ', '-12': 'এক লক্ষ কোটি ভাগের এক ভাগ', '-15': 'প্রচলিত নাম নেই', '-18': 'প্রচলিত নাম নেই',
    '-21': 'প্রচলিত নাম নেই', '-24': 'প্রচলিত নাম নেই', '-27': 'প্রচলিত নাম নেই', '-30': 'প্রচলিত নাম নেই',
  },
  // Portuguese, Brazil (pt-design.md): the short scale, as in English, its ordinals for fractions.
  pt: {
    18: 'um quintilhão', 21: 'um sextilhão', 24: 'um septilhão', 27: 'um octilhão', 30: 'um nonilhão',
    '-1': 'um décimo', '-2': 'um centésimo', '-3': 'um milésimo', '-6': 'um milionésimo', '-9': 'um bilionésimo',
    '-12': 'um trilionésimo', '-15': 'um quatrilionésimo', '-18': 'um quintilionésimo', '-21': 'um sextilionésimo',
    '-24': 'um septilionésimo', '-27': 'um octilionésimo', '-30': 'um nonilionésimo',
  },
  // Indonesian (id-design.md): juta, miliar (not biliun), triliun, then seribu triliun, rare; beyond,
  // no name in common use; fractions seper-.
  id: {
    15: 'seribu triliun (jarang)', 18: 'tidak ada nama yang lazim', 21: 'tidak ada nama yang lazim', 24: 'tidak ada nama yang lazim',
    27: 'tidak ada nama yang lazim', 30: 'tidak ada nama yang lazim',
    '-1': 'sepersepuluh', '-2': 'seperseratus', '-3': 'seperseribu', '-6': 'sepersejuta', '-9': 'sepersemiliar',
    '-12': 'sepersetriliun', '-15': 'seperseribu triliun (jarang)', '-18': 'tidak ada nama yang lazim', '-21': 'tidak ada nama yang lazim',
    '-24': 'tidak ada nama yang lazim', '-27': 'tidak ada nama yang lazim', '-30': 'tidak ada nama yang lazim',
  },
  // Japanese (ja-design.md): the myriads, 一兆 for 10¹², 百京 rare, then none in common use; ICU's
  // spell-out is wrong from 10¹⁷.
  ja: {
    18: '百京（まれ）', 21: '（ふつう使わない）', 24: '（ふつう使わない）', 27: '（ふつう使わない）', 30: '（ふつう使わない）',
    '-1': '十分の一', '-2': '百分の一', '-3': '千分の一', '-6': '百万分の一', '-9': '十億分の一', '-12': '一兆分の一',
    '-15': '千兆分の一', '-18': '百京分の一（まれ）', '-21': '（ふつう使わない）', '-24': '（ふつう使わない）', '-27': '（ふつう使わない）',
    '-30': '（ふつう使わない）',
  },
};
// Egypt's schools spell ج for the g of giga, mega and gram, مللي for milli, وات for watt and مائة.
const EGYPT = { pfx: { G: 'جيجا', M: 'ميجا', m: 'مللي' }, units: { g: 'جرام', W: 'وات' }, words: { 2: 'مائة', '-2': 'جزء من مائة' } };

test('larger numbers and the fractions follow the long scale, or the myriads in Chinese', () => {
  for (const lang of OTHERS) {
    for (const [e, word] of Object.entries(LONG_SCALE[lang])) assert.equal(wordOf(lang, e), word, `${lang} 10^${e}`);
    // Every power in the table has its word (or the one for powers with none), and no other; the
    // column's heading names the scale.
    const { unnamed, ...named } = TEXTS[lang].words;
    assert.deepEqual(Object.keys(named).filter((e) => !(e in TEXTS.en.words)), [], lang);
    if (!unnamed) assert.deepEqual(Object.keys(named).sort(), Object.keys(TEXTS.en.words).sort(), lang);
  }
  assert.match(TEXTS.es.head[4], /escala larga/);
  assert.match(TEXTS.fr.head[4], /échelle longue/);
  assert.match(TEXTS.de.head[4], /lange Skala/);
  // Egypt's names: Arabic's in its schools' spellings (the page applies them to every text).
  const ar = TEXTS.ar, eg = ar.regions.EG, spelled = (x) => eg.spell.reduce((y, [a, b]) => y.replaceAll(a, b), x);
  assert.deepEqual([...ar.pfx].map((n, i) => (spelled(n) === n ? null : [PFX[i][1], spelled(n)])).filter(Boolean), Object.entries(EGYPT.pfx));
  assert.deepEqual(Object.entries(ar.units).filter(([, v]) => spelled(v) !== v).map(([k, v]) => [k, spelled(v)]), Object.entries(EGYPT.units));
  assert.deepEqual(Object.entries(ar.words).filter(([, v]) => spelled(v) !== v).map(([k, v]) => [k, spelled(v)]), Object.entries(EGYPT.words));
  assert.deepEqual([spelled(ar.notation.say.units.g), spelled(ar.notation.say.units.W)], [EGYPT.units.g, EGYPT.units.W]);
});

// A counted text, where a language writes one per plural category: a phrase for each category
// CLDR's rules give the language, the number in it where the category needs one (1 and 2 are said
// by the phrase alone: «منزلة واحدة», «منزلتين»; zero has its own sentence).
test('counted texts have a phrase for each plural category of the language', () => {
  for (const lang of OTHERS.filter((l) => TEXTS[l].forms)) {
    const categories = new Intl.PluralRules(lang).resolvedOptions().pluralCategories;
    for (const [k, forms] of Object.entries(TEXTS[lang].forms)) {
      assert.deepEqual(Object.keys(forms).sort(), [...categories].sort(), `${lang}.forms.${k}`);
      // (A category of one whole number, as Arabic's one and two, may say it by the phrase alone.)
      const rules = new Intl.PluralRules(lang), alone = (c) => [...Array(201).keys()].filter((n) => rules.select(n) === c).length === 1;
      for (const [c, phrase] of Object.entries(forms)) assert.equal(phrase.includes('#'), !alone(c), `${lang}.forms.${k}.${c}: ${phrase}`);
      for (const n of [0, 1, 2, 3, 11, 100, 103]) assert.doesNotMatch(withMarks(TEXTS[lang]).count(k, n), /#|\{/, `${lang}: ${k} ${n}`);
    }
  }
});
