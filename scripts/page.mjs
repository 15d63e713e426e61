// Puts each language's texts from its file in page/lang/ into page/index.html, which stays the one
// complete page: English's at the end of the data script, which runs with the page; every other
// language's in a block of its own before the behaviour script, which the browser does not run and
// the page runs only when that language is chosen. The blocks stand in the order of LANGUAGES, the
// language menu's order. With --check, changes nothing and fails when the page is not what the
// files make.
import { readFileSync, writeFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const PAGE = join(ROOT, 'page', 'index.html');
export const LANGUAGES = ['en', 'es', 'fr', 'de', 'zh', 'ar'];
const BEGIN = 'const TEXTS = {};\n', END = '<script>\nvar __SRC__';

const fail = (why) => {
  console.error(`scripts/page.mjs: ${why}`);
  process.exit(1);
};
// A language's file, checked for what would end its block early, and the table it gives.
const file = (code) => {
  const path = join(ROOT, 'page', 'lang', `${code}.js`), text = readFileSync(path, 'utf8');
  if (/<\/script|<!--/i.test(text)) fail(`page/lang/${code}.js holds "</script" or "<!--", which would end its block`);
  const TEXTS = {};
  try {
    vm.runInNewContext(text, { TEXTS, PFX: [], NAMES: {}, USE: {} }, { filename: path });
  } catch (e) {
    fail(`page/lang/${code}.js: ${e.message}`);
  }
  const t = TEXTS[code];
  if (!t || typeof t.name !== 'string') fail(`page/lang/${code}.js does not set TEXTS.${code} with its name`);
  // Regions with an entry of their own in the language menu (العربية (مصر)).
  const regions = Object.entries(t.regions ?? {}).filter(([, r]) => r.menu).map(([reg, r]) => `${reg}=${r.menu}`).join('|');
  if (/["&<]/.test(t.name + (t.tag ?? '') + regions) || /[|=]/.test(Object.values(t.regions ?? {}).map((r) => r.menu ?? '').join(''))) {
    fail(`page/lang/${code}.js: its name, tag and regions' names must be plain words`);
  }
  return { text, name: t.name, tag: t.tag ?? code, regions };
};

function build(html) {
  const from = html.indexOf(BEGIN), to = html.indexOf(END);
  if (from < 0 || to < from) fail('page/index.html has lost the place of the texts (the data script\'s TEXTS, then the behaviour script)');
  const [en, ...others] = LANGUAGES.map(file);
  // The block's lang is the tag the page then carries, its data-name what the language menu lists,
  // its data-regions the regions the menu lists after it.
  const blocks = others.map((t, i) =>
    `<script type="text/x-mp-texts" id="lang-${LANGUAGES[i + 1]}" lang="${t.tag}" data-name="${t.name}"` +
    `${t.regions ? ` data-regions="${t.regions}"` : ''}>\n${t.text}</script>\n`);
  return html.slice(0, from + BEGIN.length) + en.text + '</script>\n' + blocks.join('') + html.slice(to);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const html = readFileSync(PAGE, 'utf8'), made = build(html);
  if (process.argv.includes('--check')) {
    if (made !== html) fail('page/index.html is not what page/lang/ makes: run make build (or node scripts/page.mjs)');
  } else if (made !== html) {
    writeFileSync(PAGE, made);
    console.log('page/index.html: the texts of page/lang/ put in');
  }
}
