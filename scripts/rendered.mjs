// Records what the page renders and announces, in each language and region, through one fixed
// walk: every section, the converter given the reader's cases and conversions of every kind,
// practice problems and their feedback, a quiz answered to its review and retry, two worksheets
// and their keys, a switch of language in place. Draws are seeded, so the walk is the same on
// every run. A change that should write nothing new is checked against a recording made before:
//   node scripts/rendered.mjs --record build/rendered.json
//   node scripts/rendered.mjs --compare build/rendered.json
import { readFileSync, writeFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launch } from '../tests/page/engines.mjs';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const PAGE = pathToFileURL(join(ROOT, 'page', 'index.html')).href;
const TAGS = process.env.TAGS ? process.env.TAGS.split(',') : ['en', 'es', 'es-MX', 'fr', 'fr-CA', 'de', 'de-CH', 'de-AT', 'zh', 'ar', 'ar-EG', 'ar-MA', 'ar-SA'];
// Texts typed into the converter's value box, kilo to kilo: each read, refused or asked back.
const TYPED = ['2.5', '2,5', '-2,5', '\u22122.5', '2,500', '2,500.5', '45 000', '45\u202f000', '2\u202f500,5', '0,000\u202f75',
  '0,045', ',045', '10,045', '1 00', '2.500', '45.000', '2.500e3', '1.234.567', '1.234,5', '0.500', '.500', '2.5000', '2,5e-3',
  '2,5 × 10⁻³', '2,5·10^-3', '10³', '10⁻³', '10^3', '2,5.10^3', '3,5.10⁻²', '2,5*10^3', '2,5 10^3', '- 3', '0,035 cJ', '2500 mg',
  '', 'abc', '2,5,3', '1e400', '-0', '٢٫٥', '٢،٥', '٨٬٢٠٠', '٨.٢٠٠', '２．５', '2。5', "2'5", '45’000', '1,234,567', '0', '123456789',
  '0.00001', '999999.9999999', '2.5e-14', '6.02214076e23'];
// Conversions: value, from prefix, base, power, to prefix.
const CONVERSIONS = [['2.5', 'k', 'm', '1', 'm'], ['0.00075', '', 'g', '1', 'µ'], ['3', '', 'm', '2', 'c'], ['1', 'd', 'm', '3', 'c'],
  ['1', 'd', 'm', '3', ''], ['5', 'd', 'L', '1', ''], ['1', '', 'L', '1', 'm'], ['3', 'M', 'M', '1', 'k'], ['2.5', 'k', 'm', '3', 'k'],
  ['1', 'Q', 'm', '3', 'q'], ['-2.5', 'm', 'm', '1', 'µ'], ['7.2', 'p', 's', '1', ''], ['1', 'h', 'Pa', '1', 'da'],
  ['4.2', 'M', 'J', '1', 'k'], ['8', 'G', 'Hz', '1', 'M'], ['2.5', 'T', 'W', '1', 'G'], ['25', 'µ', 'mol', '1', 'n']];
// Answers typed into practice, each problem in turn.
const ANSWERS = ['1', 'abc', '2.500', '2,500', '0,5 g', '-3'];

const seed = (s) => {
  let t = s;
  Math.random = () => {
    t = (t + 0x6d2b79f5) | 0;
    let r = Math.imul(t ^ (t >>> 15), t | 1);
    r ^= r + Math.imul(r ^ (r >>> 7), r | 61);
    return ((r ^ (r >>> 14)) >>> 0) / 4294967296;
  };
};

// The walk, in the page.
const walk = async ({ typed, conversions, answers }) => {
  const $ = (s) => document.querySelector(s);
  // What the status region says after each step.
  const said = () => $('#say').textContent;
  const body = () => {
    const c = document.body.cloneNode(true);
    for (const s of c.querySelectorAll('script')) s.textContent = '';
    return { lang: document.documentElement.lang, dir: document.dir, title: document.title,
      description: document.querySelector('meta[name=description]').content, style: document.documentElement.getAttribute('style'), body: c.innerHTML };
  };
  const input = (el, v) => { el.value = v; el.dispatchEvent(new Event('input', { bubbles: true })); };
  const out = { open: null, typed: [], conversions: [], practice: [], quiz: [], sheets: [], switched: null };
  // Each section opened by its tab, its heading said.
  out.opened = [];
  for (const key of ['table', 'convert', 'ladder', 'practice', 'quiz']) {
    document.querySelector(`.tab[data-tab="${key}"]`).click();
    out.opened.push(said());
  }
  out.open = body();
  // The converter: the same prefix on both sides shows each value as it is read.
  for (const v of typed) {
    $('#cF').value = '9';
    $('#cT').value = '9';
    input($('#cV'), v);
    out.typed.push($('#cOut').innerHTML, said());
  }
  const SYMS = ['Q', 'R', 'Y', 'Z', 'E', 'P', 'T', 'G', 'M', 'k', 'h', 'da', '', 'd', 'c', 'm', 'µ', 'n', 'p', 'f', 'a', 'z', 'y', 'r', 'q'];
  for (const [v, f, b, n, t] of conversions) {
    $('#cF').value = String(SYMS.indexOf(f));
    $('#cT').value = String(SYMS.indexOf(t));
    $('#cB').value = b;
    $('#cP').value = n;
    input($('#cV'), v);
    out.conversions.push($('#cOut').innerHTML, said());
  }
  // Practice: problems, each answered in every way.
  for (let i = 0; i < 12; i++) {
    $('#prNew').click();
    const got = [$('#prQ').innerHTML, said()];
    for (const a of answers) {
      $('#prA').value = a;
      $('#prChk').click();
      got.push($('#prFb').innerHTML, said());
    }
    out.practice.push(got);
  }
  // The quiz: every question answered with its second option, then the retry's first.
  $('#quizNew').click();
  for (let i = 0; i < 12; i++) {
    out.quiz.push($('#quizBody').innerHTML);
    document.querySelectorAll('.qo')[1].click();
    out.quiz.push($('#quizBody').innerHTML, said());
    $('.qfb .btn').click();
    out.quiz.push(said());
  }
  out.quiz.push($('#quizBody').innerHTML, $('#qRev').innerHTML);
  $('#qRetry')?.click();
  document.querySelector('.qo')?.click();
  out.quiz.push($('#quizBody').innerHTML, $('#qRev').innerHTML);
  // Worksheets: the sheet and its key as they print.
  window.print = () => out.sheets.push($('#ws').innerHTML);
  for (const n of ['4821', '7']) {
    $('#prSh').value = n;
    $('#prWs').click();
  }
  // A switch to English and back, through the menu.
  const tag = new URLSearchParams(location.search).get('lang');
  document.querySelector('#lgMenu [data-tag="en"]').click();
  document.querySelector(`#lgMenu [data-tag="${tag}"]`)?.click() ?? document.querySelector(`#lgMenu [lang="${tag}"]`)?.click();
  if (!document.querySelector(`#lgMenu [data-tag="${tag}"]`)) [...document.querySelectorAll('#lgMenu button')].find((b) => tag.startsWith(b.dataset.tag))?.click();
  out.switched = body();
  return out;
};

export async function render() {
  const browser = await launch('chromium');
  const all = {};
  try {
    for (const tag of TAGS) {
      const page = await browser.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      await page.evaluateOnNewDocument(seed, 7);
      await page.evaluateOnNewDocument(() => {
        Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['en'], configurable: true });
      });
      await page.goto(`${PAGE}?lang=${tag}`, { waitUntil: 'load' });
      all[tag] = await page.evaluate(walk, { typed: TYPED, conversions: CONVERSIONS, answers: ANSWERS });
      all[tag].errors = errors;
      await page.close();
    }
  } finally {
    await browser.close();
  }
  return all;
}

// Each recorded text that differs, by where it stands in the walk.
// (A no-break space is heard as a space: markup writes its own as &nbsp;, so a raw one is said.)
const heard = x => (typeof x === 'string' ? x.replace(/\u00a0/g, ' ') : x);
function* differences(a, b, path = '') {
  if (typeof a !== 'object' || a === null || typeof b !== 'object' || b === null) {
    if (heard(a) !== heard(b)) yield [path, a, b];
    return;
  }
  for (const k of new Set([...Object.keys(a), ...Object.keys(b)])) yield* differences(a[k], b[k], path ? `${path}.${k}` : k);
}

// Where two texts part, with some context on each side.
const part = (a = '', b = '') => {
  let i = 0;
  while (i < a.length && a[i] === b[i]) i++;
  let j = 0;
  while (j < a.length - i && j < b.length - i && a[a.length - 1 - j] === b[b.length - 1 - j]) j++;
  const from = Math.max(0, i - 60);
  return [a.slice(from, a.length - j + 30), b.slice(from, b.length - j + 30)];
};

// Invisible characters by their code points, so that a difference in spaces or marks shows.
const shown = t => JSON.stringify(t).replace(/[\u00a0\u200e\u200f\u202f\u061c\u2066-\u2069\u3000]/g, c => `<U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}>`);

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [mode, file] = process.argv.slice(2);
  const now = await render();
  if (mode === '--record') {
    writeFileSync(file, JSON.stringify(now));
    console.log(`${file}: recorded ${Object.keys(now).length} languages and regions`);
  } else if (mode === '--compare') {
    const before = JSON.parse(readFileSync(file, 'utf8'));
    // Only the languages and regions recorded now (TAGS may choose some).
    const found = [...differences(Object.fromEntries(Object.keys(now).map(k => [k, before[k]])), now)];
    for (const [path, a, b] of found.slice(0, Number(process.env.SHOW ?? 40))) {
      const [x, y] = part(String(a), String(b)).map(shown);
      console.log(`${path}\n  before: ${x}\n  now:    ${y}`);
    }
    console.log(`${found.length} differences`);
    process.exitCode = found.length ? 1 : 0;
  } else {
    console.error('usage: node scripts/rendered.mjs --record FILE | --compare FILE');
    process.exitCode = 2;
  }
}
