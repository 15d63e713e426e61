// The words of each language's table of texts, checked against the standard locale data: prefix and
// unit names, squared and cubed units, the decimal mark, digit grouping and which numbers take the
// singular against Unicode CLDR (the cldr-units-full and cldr-numbers-full packages), whole numbers
// up to 10¹⁵ against ICU's spell-out rules (Debian's python3-icu), larger numbers and fractions
// against the table below. No browser: the page's data script runs here on its own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { pageData, filledTemplates } from './harness.mjs';

const { PFX, TEXTS } = pageData();
const OTHERS = ['es', 'fr', 'de'];
const cldrFile = (pkg, lang) => JSON.parse(readFileSync(createRequire(import.meta.url)
  .resolve(`cldr-${pkg}-full/main/${lang}/${pkg}.json`), 'utf8')).main[lang];
const cldr = (lang) => cldrFile('units', lang).units.long;

test('every language gives every text the English gives, in the same form', () => {
  const en = TEXTS.en;
  for (const lang of OTHERS) {
    const t = TEXTS[lang];
    assert.deepEqual(Object.keys(t).sort(), [...Object.keys(en), 'page', 'alt', 'mark', 'amb'].sort(), lang);
    assert.deepEqual(Object.keys(t.alt).sort(), ['bad', 'cur', 'fin', 'ok', 'pow'], lang);
    for (const [k, v] of Object.entries(en)) {
      assert.equal(typeof t[k], typeof v, `${lang}.${k}`);
      // (German names a unit squared or cubed alike in the singular and the plural.)
      if (typeof v === 'function' && !(lang === 'de' && k === 'area')) assert.equal(t[k].length, v.length, `${lang}.${k}: its slots`);
      // A worksheet's name line has the fields the language's schools print.
      if (Array.isArray(v) && k !== 'wsName') assert.equal(t[k].length, v.length, `${lang}.${k}`);
      if (k === 'words' || k === 'use' || k === 'units') assert.deepEqual(Object.keys(t[k]).sort(), Object.keys(v).sort(), `${lang}.${k}`);
    }
    assert.deepEqual(Object.keys(TEXTS.es.page), Object.keys(t.page), `${lang}: the same fixed texts`);
    // Every template with the values it can be given: no slot left empty, every decimal-mark token
    // known to the language.
    const out = [...filledTemplates(t), ...Object.values(t.page).flat()];
    for (const s of out) {
      assert.doesNotMatch(s, /undefined|NaN|\[object/, `${lang}: ${s}`);
      for (const [, token] of s.matchAll(/\{(\w+)\}/g)) {
        assert.deepEqual(Object.keys(t.mark[token] ?? {}).sort(), [',', '.'], `${lang}: token {${token}} in ${s}`);
      }
    }
  }
});

test('prefix and unit names and the decimal mark are the ones CLDR gives for the language', () => {
  for (const lang of ['en', ...OTHERS]) {
    const mark = new Intl.NumberFormat(lang).formatToParts(1.5).find((p) => p.type === 'decimal').value;
    assert.equal(TEXTS[lang].decimal, mark, `${lang}: the decimal mark`);
  }
  const UNITS = { m: 'length-meter', g: 'mass-gram', L: 'volume-liter', mol: 'concentr-mole', s: 'duration-second',
    J: 'energy-joule', Pa: 'pressure-pascal', Hz: 'frequency-hertz', W: 'power-watt' };
  for (const lang of OTHERS) {
    const units = cldr(lang), t = TEXTS[lang];
    const names = PFX.map((p) => (p[2] === 0 ? '' : units[`10p${p[2]}`].unitPrefixPattern.replace('{0}', '')));
    assert.deepEqual(t.pfx, names, lang);
    for (const [sym, key] of Object.entries(UNITS)) {
      assert.equal(t.units[sym], units[key]['unitPattern-count-one'].replace(/\{0\}\s*/, ''), `${lang} ${sym}`);
    }
  }
});

test('digit grouping, the singular and squared and cubed units are CLDR\'s for the language', () => {
  const POWERS = { 2: 'power2', 3: 'power3' };
  const LENGTHS = { 0: 'meter', 3: 'kilometer', '-1': 'decimeter', '-2': 'centimeter', '-3': 'millimeter',
    '-6': 'micrometer', '-9': 'nanometer', '-12': 'picometer' };
  for (const lang of ['en', ...OTHERS]) {
    const t = TEXTS[lang];
    assert.equal(t.group, Number(cldrFile('numbers', lang).numbers.minimumGroupingDigits), `${lang}: minimum grouping digits`);
    // The singular is CLDR's plural category "one".
    const rules = new Intl.PluralRules(lang);
    for (const x of [0, 0.5, 1, 1.5, 2, 2.5, 10, 1e-6, 1e6]) assert.equal(t.one(x), rules.select(x) === 'one', `${lang}: ${x}`);
    // A prefixed metre squared or cubed: CLDR's pattern for the power around its name of the
    // length (British English, as the page writes "metre"; German puts the name in lower case).
    const units = cldr(lang === 'en' ? 'en-GB' : lang);
    for (const [n, power] of Object.entries(POWERS)) {
      for (const [e, length] of Object.entries(LENGTHS)) {
        for (const count of ['one', 'other']) {
          const name = units[`length-${length}`][`unitPattern-count-${count}`].replace(/\{0\}\s*/, '');
          const want = units[power][`compoundUnitPattern1-count-${count}`].replace('{0}', lang === 'de' ? name.toLowerCase() : name);
          assert.equal(t.area(Number(n), t.pfx[PFX.findIndex((p) => p[2] === Number(e))], count === 'one'), want, `${lang} ${length}^${n} ${count}`);
        }
      }
    }
  }
});

// A number's words compared without the article ICU puts before it ("un millón", "eine Milliarde",
// "eintausend"), its soft hyphens and its case: the table names the power, the way a textbook's
// table of prefixes does.
const bare = (s) => s.replace(/\u00ad/g, '').toLowerCase().replace(/^(un|una|eine|ein) /, '').replace(/^ein(?=hundert|tausend)/, '');

test('whole-number words from 1 to 10¹⁵ are ICU\'s spell-out of each power of ten', () => {
  const py = `import icu, json
out = {}
for lang in ${JSON.stringify(OTHERS)}:
    f = icu.RuleBasedNumberFormat(icu.URBNFRuleSetTag.SPELLOUT, icu.Locale(lang))
    out[lang] = {e: f.format(10 ** e) for e in (0, 1, 2, 3, 6, 9, 12, 15)}
print(json.dumps(out))`;
  // Debian's own interpreter, which the python3-icu package is built for.
  const icu = JSON.parse(execFileSync('/usr/bin/python3', ['-c', py], { encoding: 'utf8' }));
  for (const lang of OTHERS) {
    for (const [e, words] of Object.entries(icu[lang])) {
      assert.equal(bare(TEXTS[lang].words[e]), bare(words), `${lang} 10^${e}`);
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
const LONG_SCALE = {
  es: {
    18: 'un trillón', 21: 'mil trillones', 24: 'un cuatrillón', 27: 'mil cuatrillones', 30: 'un quintillón',
    '-1': 'décima', '-2': 'centésima', '-3': 'milésima', '-6': 'millonésima', '-9': 'milmillonésima',
    '-12': 'billonésima', '-15': 'milbillonésima', '-18': 'trillonésima', '-21': 'miltrillonésima',
    '-24': 'cuatrillonésima', '-27': 'milcuatrillonésima', '-30': 'quintillonésima',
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
};

test('larger numbers and the fractions follow the long scale', () => {
  for (const lang of OTHERS) {
    for (const [e, word] of Object.entries(LONG_SCALE[lang])) assert.equal(TEXTS[lang].words[e], word, `${lang} 10^${e}`);
    // Every power in the table has its word, and the column's heading names the scale.
    assert.deepEqual(Object.keys(TEXTS[lang].words).sort(), Object.keys(TEXTS.en.words).sort(), lang);
  }
  assert.match(TEXTS.es.head[4], /escala larga/);
  assert.match(TEXTS.fr.head[4], /échelle longue/);
  assert.match(TEXTS.de.head[4], /lange Skala/);
});
