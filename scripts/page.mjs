// Joins the page's sources, verbatim and in the page's order, into page/index.html, the one complete
// page that the launcher carries and the tests open:
//   head.html, then style.css in a style element, then body.html (header, sections, footer);
//   the data script: catalogue.js (the prefix catalogue), then English's texts (lang/en.js);
//   every other language's texts in a block of its own, which the browser does not run and the page
//   runs only when that language is chosen, in the order of LANGUAGES (the language menu's);
//   the behaviour script, whose parts run in start-up order: start.js (the copy of the markup,
//   shorthands), notation.js, the sections' panes/*.js, then shell.js (tabs, download, languages,
//   start-up).
// With --check, writes nothing and fails when page/index.html is not what the sources make.
import { readFileSync, writeFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const SRC = join(ROOT, 'page');
const PAGE = join(SRC, 'index.html');
export const LANGUAGES = ['en', 'es', 'fr', 'de', 'zh', 'ar', 'hi', 'bn', 'ru', 'pt', 'id', 'ja'];
export const BEHAVIOUR = ['start.js', 'notation.js', 'panes/table.js', 'panes/converter.js', 'panes/ladder.js',
  'panes/practice.js', 'panes/worksheet.js', 'panes/quiz.js', 'shell.js'];

const fail = (why) => {
  console.error(`scripts/page.mjs: ${why}`);
  process.exit(1);
};
const source = (name) => readFileSync(join(SRC, name), 'utf8');
// A script's text, checked for what would end its element early.
const script = (name) => {
  const text = source(name);
  if (/<\/script|<!--/i.test(text)) fail(`page/${name} holds "</script" or "<!--", which would end its script`);
  return text;
};
// Every quantity of a language's texts marked for the notation (page/lang/README.md): each token
// made of what a quantity is made of, no power of ten or number with its unit outside one.
const TOKEN = /\{[=@]([^{}]*)\}/g;
const QUANTITY = /^[\d\s.,\u202f\u00a0−+±=≈～×·*()?:;/^⁰¹²³⁴⁵⁶⁷⁸⁹⁻\p{L}µÅ-]+$/u;
const BARE = [
  ['a power of ten', /[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]/],
  ['a number and its unit', /\d[ \u00a0\u202f]?(?:da|[QRYZEPTGMkhdcmµnpfazyrq])?(?:mol|Hz|Pa|[mgLsJWBtÅ]|ppm)(?:[²³/]|(?![\p{L}\d]))/u],
];
const marked = (code, t) => {
  const strings = (x, at) => (typeof x === 'string' ? [[at, x]] : x && typeof x === 'object'
    ? Object.entries(x).flatMap(([k, y]) => (k === 'notation' || k === 'spell' ? [] : strings(y, `${at}.${k}`))) : []);
  // (And in the language's own script's symbols, where it writes them: 2,5 км.)
  const script = t.notation?.script, alt = (o) => Object.values(o).sort((a, b) => b.length - a.length).join('|');
  const own = script && new RegExp(`\\d[ \\u00a0\\u202f]?(?:${alt(script.prefixes)})?(?:${alt(script.units)})(?:[²³/]|(?![\\p{L}\\d]))`, 'u');
  for (const [at, text] of strings(t, code)) {
    for (const [, q] of text.matchAll(TOKEN)) if (!QUANTITY.test(q)) fail(`page/lang/${code}.js, ${at}: "${q}" is no quantity`);
    const rest = text.replace(TOKEN, '');
    for (const [what, re] of [...BARE, ...(own ? [['a number and its unit', own]] : [])]) {
      if (re.test(rest)) fail(`page/lang/${code}.js, ${at}: ${what} outside a {=…} token: ${text}`);
    }
  }
};
// A language's file and the table it gives.
const language = (code) => {
  const path = join(SRC, 'lang', `${code}.js`), text = script(`lang/${code}.js`);
  const TEXTS = {};
  try {
    vm.runInNewContext(text, { TEXTS, PFX: [], NAMES: {}, USE: {} }, { filename: path });
  } catch (e) {
    fail(`page/lang/${code}.js: ${e.message}`);
  }
  const t = TEXTS[code];
  if (!t || typeof t.name !== 'string') fail(`page/lang/${code}.js does not set TEXTS.${code} with its name`);
  if (code !== 'en') marked(code, t);
  // Regions with an entry of their own in the language menu (العربية (مصر)).
  const regions = Object.entries(t.regions ?? {}).filter(([, r]) => r.menu).map(([reg, r]) => `${reg}=${r.menu}`).join('|');
  if (/["&<]/.test(t.name + (t.tag ?? '') + regions) || /[|=]/.test(Object.values(t.regions ?? {}).map((r) => r.menu ?? '').join(''))) {
    fail(`page/lang/${code}.js: its name, tag and regions' names must be plain words`);
  }
  // Tags that name the language but are not this page's (zh-TW, hi-Latn), and other codes for it.
  const [others, aliases, skip] = ['others', 'aliases', 'skip'].map((k) => (t.match?.[k] ?? []).join(' '));
  if (/[^\w ]/.test(others + aliases + skip)) fail(`page/lang/${code}.js: its match entries must be subtags`);
  return { text, name: t.name, tag: t.tag ?? code, regions, others, aliases, skip };
};

export function build() {
  const [en, ...others] = LANGUAGES.map(language);
  // The block's lang is the tag the page then carries, its data-name what the language menu lists,
  // its data-regions the regions the menu lists after it, its data-others the subtags after the
  // language's code that are another page's, its data-skip those a browser's list passes over (its
  // next tag chooses), its data-aliases other codes for the language.
  const blocks = others.map((t, i) =>
    `<script type="text/x-mp-texts" id="lang-${LANGUAGES[i + 1]}" lang="${t.tag}" data-name="${t.name}"` +
    `${t.regions ? ` data-regions="${t.regions}"` : ''}${t.others ? ` data-others="${t.others}"` : ''}` +
    `${t.aliases ? ` data-aliases="${t.aliases}"` : ''}${t.skip ? ` data-skip="${t.skip}"` : ''}>\n${t.text}</script>\n`);
  return source('head.html') + '<style>\n' + source('style.css') + '</style>\n' + source('body.html') +
    '<script>\n' + script('catalogue.js') + en.text + '</script>\n' + blocks.join('') +
    '<script>\n' + BEHAVIOUR.map(script).join('') + '</script></body></html>';
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const made = build(), html = readFileSync(PAGE, 'utf8');
  if (process.argv.includes('--check')) {
    if (made !== html) fail('page/index.html is not what the sources in page/ make: run make build (or node scripts/page.mjs)');
  } else if (made !== html) {
    writeFileSync(PAGE, made);
    console.log('page/index.html: made anew from its sources');
  }
}
