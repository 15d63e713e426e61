// Shared harness for the page's browser tests: every suite runs in Chromium, Firefox ESR and
// WebKit (BROWSERS narrows that), each test on a fresh temporary copy of the page opened from a
// file:// URL. A test fails on any console error, any uncaught page error, and any network
// request other than the page file itself: the page must load nothing.
//
// Each engine is started once per test file. Tests take turns in one tab, each navigating it to
// its own new copy of the page, which is a fresh document but costs far less than a new tab; a
// test that fails leaves its tab to be closed, and one that needs a second page at once gets a
// new tab.
import { describe, after, test as nodeTest } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, copyFileSync, rmSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import vm from 'node:vm';
import { DEADLINE_MS, until } from './wait.mjs';
import { DEFAULT_VIEWPORT, launch, selectedEngines } from './engines.mjs';
import { measuring, callerFile, timed } from './times.mjs';
import { LANGUAGES } from '../../scripts/page.mjs';

// The page's languages, in the menu's order, English first, as the build puts them into the page;
// the others' alone.
export { LANGUAGES };
export const OTHER_LANGUAGES = LANGUAGES.slice(1);

export const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const PAGE = join(ROOT, 'page', 'index.html');
export const PAGE_TEXT = readFileSync(PAGE, 'utf8');
// The page as written, before its scripts have filled anything in.
export const MARKUP_ONLY = PAGE_TEXT.replace(/<script>[\s\S]*?<\/script>/g, '');
// The page's data script run on its own, without a browser, and each other language's block: the
// prefix catalogue and every language's texts.
export const pageData = () => vm.runInNewContext([PAGE_TEXT.match(/<script>([\s\S]*?)<\/script>/)[1],
  ...[...PAGE_TEXT.matchAll(/<script type="text\/x-mp-texts"[^>]*>([\s\S]*?)<\/script>/g)].map((m) => m[1]), '({ PFX, PLACES, TEXTS })'].join(';\n'));
// Digits written in groups of three from 3 + `group` digits (CLDR's minimum grouping digits), apart
// by U+202F, as a language's notation `t.notation` has it.
export const grouped = (t, d) => (t.notation.group === null || d.length < 3 + t.notation.group ? d : d.replace(/\B(?=(\d{3})+$)/g, '\u202f'));
// Every template of a language's table of texts filled with values of each kind the page gives it,
// as the page writes them in that language: a negative with the minus sign, digits grouped, the
// decimal comma (and the words the texts give for it, as the page gives them to its templates).
// A language's texts as the page gives its templates: English's forms where it gives none (see
// page/shell.js), with the words they give for the decimal comma.
const FORMS = ['pfxOpt', 'unitOpt', 'q3', 'stop'];
let EN;
export const withForms = (lang) => ({ ...Object.fromEntries(FORMS.map((k) => [k, (EN ??= pageData().TEXTS.en)[k]])),
  none: lang.noPrefix, base: lang.noPrefix, ...lang, alt: { pow: ` ${lang.notation.words.pow} `, ...lang.alt } });
export const withMarks = (lang) => ({ ...withForms(lang), marks: Object.fromEntries(Object.entries(lang.mark ?? {}).map(([k, w]) => [k, w[','] ?? w])) });
export function filledTemplates(lang) {
  const t = withMarks(lang), g = t.notation.gaps.times;
  const n = (v) => ({ valueOf: () => v, toString: () => String(v).replace('-', '\u2212') });
  const x = '1 km = 10³ m', y = '1 mm = 10⁻³ m';
  // The converter's pieces of an exponent change, in Western and in Eastern digits.
  const parts = (k, east) => ({ n: n(k), from: n(-3), to: n(0), e: n(-3), east, diff: `${n(-3)} − 0 = ${n(-3)}`, times: `${k}${g}×${g}(${n(-3)}) = ${n(-3 * k)}` });
  return [t.both(x, y, 'k', 'm'), t.both(x, '1 m = 1 m', 'k', ''), t.both('1 m = 1 m', y, '', 'm'),
    ...[2, 3].map((k) => t.raised(n(k), '(10⁶)² = 10¹²')),
    ...[[6, 6, 1], [n(-6), 6, 2], [1, 1, 1], [n(-1), 1, 3]].flatMap(([d, m, k]) => [false, true].map((east) =>
      t.change(k === 1 ? `3 − (${n(-3)}) = ${d}` : `${k} × (3 − (${n(-3)})) = ${d}`, d, m === 1 ? '10' : '10⁶', n(m), parts(k, east)))),
    t.answer('2,5 m'), t.convert('2,5 km', 'mm'), t.same('2,5 km'),
    ...['.', ','].flatMap((c) => [t.amb(grouped(t, '2500'), '2,5', c), t.amb(grouped(t, '1234567'), null, c)]),
    ...['numberOnly', 'big', 'litres'].filter((k) => t[k] !== undefined).map((k) => t[k]),
    ...(t.wsItem ? [t.wsItem('2,5 km', 'mm')] : []), ...(t.w1 ? [t.w1(t.pfx[9], '10³', 'k')] : []),
    ...[n(3), n(-3), n(0)].map((d) => t.why('2,5 km = 2,5 m', n(3), n(-3), d, '10³')),
    t.wsNo(77), t.wsKey(77), t.wsAgain(77), t.wsSent(77), t.q1(t.pfx[9], 'k'), t.q2(t.pfx[9]), t.w2(t.pfx[9], 'k'),
    ...[[1, 3], [2, -3], [3, 6]].map(([k, d]) => t.w3({ x, y, facts: [x], p: '10³', up: '10³', d, n: n(k) })),
    t.q3('1 km = 10³ m', '1 km', 'm'), t.q4('1 cm³'), t.progress(n(1), n(12), n(0)), t.score(n(3), n(12)), t.retry(n(1)), t.retry(n(5)),
    ...[2, 3].flatMap((k) => [t.notation.words.area(k, t.pfx[9], true), t.notation.words.area(k, t.pfx[9], false)])];
}

const selected = selectedEngines();

// Per engine: the running browser (a promise) and the tab that waits for the next test; beside
// it, started when a test first asks, the engine as on a dark desktop (Chromium emulates that
// per page, in the same browser).
const running = new Map();
const engine = (name, dark = false) => {
  const key = dark && name !== 'chromium' ? `${name} dark` : name;
  if (!running.has(key)) running.set(key, { browser: launch(name, { dark: key !== name }), idle: null });
  return running.get(key);
};
after(async () => {
  for (const { browser } of running.values()) await (await browser.catch(() => null))?.close();
});

// Runs body(ctx) as one describe block per engine; ctx.engine names it, ctx.browser is the
// engine's browser once a page has been opened (so that a file whose tests all skip an engine
// never starts it). Tests inside use pageTest(), or ctx.open() directly.
export function inBrowsers(title, body) {
  for (const name of selected) {
    describe(`${title} [${name}]`, () => {
      const ctx = { engine: name, browser: null, open: (opts) => openPage(ctx, opts) };
      declaring = name;
      try {
        body(ctx);
      } finally {
        declaring = null;
      }
    });
  }
}

// node:test's test(), its time recorded when MP_TIMES asks for it (times.mjs), under the engine
// whose block declares it.
let declaring = null;
export function test(name, opts, fn) {
  if (typeof opts === 'function') [opts, fn] = [{}, opts];
  if (!measuring) return nodeTest(name, opts, fn);
  return nodeTest(name, opts, timed({ file: callerFile(ROOT), engine: declaring ?? '-', name }, fn));
}

// WebKit over WebDriver classic cannot run a script before the page's own, nor hear its console
// and errors: this prelude goes into the copy it opens, first in the head. It records console
// errors and uncaught errors (a file:// page gets "Script error." without a message) and then
// removes itself, so that the document as the page's scripts find it is unchanged.
function prelude(random, languages) {
  const src = `(() => {
    const problems = [];
    Object.defineProperty(window, '__mpProblems', { value: problems });
    const error = console.error;
    console.error = function (...a) { problems.push('console error: ' + a.join(' ')); return error.apply(this, a); };
    addEventListener('error', (e) => problems.push('page error: ' + (e.message || e)));
    addEventListener('unhandledrejection', (e) => problems.push('page error: ' + e.reason));
    ${random ? `let i = 0; const seq = ${JSON.stringify(random)}; Math.random = () => seq[i++ % seq.length];` : ''}
    ${languages ? `(${preferLanguages})(${JSON.stringify(languages)});` : ''}
    document.currentScript.remove();
  })();`;
  return `<script>${src}</script>`;
}
const withPrelude = (html, random, languages) => {
  const at = html.search(/<head[^>]*>/i);
  if (at < 0) return prelude(random, languages) + html;
  const end = html.indexOf('>', at) + 1;
  return html.slice(0, end) + prelude(random, languages) + html.slice(end);
};

// The browser's preferred languages as the page reads them, the first also its language, set before
// the page's scripts run, as a reader's browser settings would give them.
function preferLanguages(list) {
  Object.defineProperty(Navigator.prototype, 'languages', { get: () => Object.freeze(list.slice()), configurable: true });
  Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0], configurable: true });
}

// What WebKit's page recorded, and the resources it fetched other than itself.
const webkitProblems = (page, base) => page.evaluate((b) => [
  ...(window.__mpProblems || []),
  ...performance.getEntriesByType('resource').map((r) => r.name)
    .filter((u) => u.split(/[?#]/)[0] !== b && !u.startsWith('blob:')).map((u) => `request: ${u}`),
], base);

// Opens a fresh copy of the page (or of `html`, when given).
//   hash:     fragment to open with, including '#', or a query and fragment ('?lang=es#quiz')
//   random:   list of numbers that Math.random returns in turn (cycled) before any script runs
//   languages: the browser's preferred languages (navigator.languages) before any script runs
//   viewport: { width, height } (default 800 × 600)
//   html:     document text to open instead of the page
//   dark:     the system's colour scheme dark (prefers-color-scheme), in a browser of its own
//             outside Chromium, whose ctx.browser stays the light one
//   ownBrowser: a browser of its own, closed afterwards, for a test that changes more of the
//             browser than its document (a download leaves a bar in every MiniBrowser window)
// Returns { page, browser, url (the page's address, with its query), dir, problems, collectProblems,
// close }: problems is filled as they happen (Chromium, Firefox); collectProblems() gives the full
// list in every engine.
export async function openPage(ctx, { hash = '', random, languages, viewport, html, ownBrowser = false, dark = false } = {}) {
  const state = engine(ctx.engine, dark);
  const shared = await state.browser;
  if (!dark || ctx.engine === 'chromium') ctx.browser ??= shared;
  const own = ownBrowser ? await launch(ctx.engine, { dark }) : null;
  const browser = own ?? shared;
  const webkit = ctx.engine === 'webkit';
  const dir = mkdtempSync(join(tmpdir(), 'mp-page-'));
  const file = join(dir, 'index.html');
  if (webkit) writeFileSync(file, withPrelude(html ?? PAGE_TEXT, random, languages));
  else if (html === undefined) copyFileSync(PAGE, file);
  else writeFileSync(file, html);
  const base = pathToFileURL(file).href;

  let page = own ? null : state.idle;
  if (!own) state.idle = null;
  if (!page) {
    page = await browser.newPage();
    page.setDefaultTimeout(DEADLINE_MS);
  }
  const problems = [];
  const listeners = webkit ? [] : [
    ['console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); }],
    ['pageerror', (e) => problems.push(`page error: ${e.message ?? e}`)],
    ['request', (r) => {
      const u = r.url();
      if (u.split(/[?#]/)[0] !== base && !u.startsWith('blob:')) problems.push(`request: ${u}`);
    }],
  ];
  for (const [event, fn] of listeners) page.on(event, fn);
  const scripts = [];
  if (random && !webkit) {
    scripts.push(await page.evaluateOnNewDocument((seq) => {
      let i = 0;
      Math.random = () => seq[i++ % seq.length];
    }, random));
  }
  if (languages && !webkit) scripts.push(await page.evaluateOnNewDocument(preferLanguages, languages));
  // The size a test asks for, or the default; a tab handed on keeps the last test's size, set again
  // only where it differs (a resize costs about as much as a new copy of the page).
  const want = viewport ?? DEFAULT_VIEWPORT;
  if (!sameViewport(page.viewport(), want)) await page.setViewport(want);
  if (dark && ctx.engine === 'chromium') await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  // MP_PAGE_QUERY (say "?lang=en") opens every page with that query, unless a test names its own.
  const query = hash.startsWith('?') ? hash.split('#')[0] : process.env.MP_PAGE_QUERY ?? '';
  const url = base + query;
  await page.goto(url + hash.slice(hash.startsWith('?') ? query.length : 0), { waitUntil: 'load' });

  const collectProblems = async () => (webkit ? webkitProblems(page, base) : problems);
  // Hands the tab to the next test, as a new tab would be but for its size, which the next test
  // sets; `reuse` false closes it instead.
  const close = async (reuse = false) => {
    try {
      for (const [event, fn] of listeners) page.off(event, fn);
      if (own) {
        await own.close();
      } else if (reuse && state.idle === null) {
        for (const script of scripts) await page.removeScriptToEvaluateOnNewDocument(script.identifier);
        await page.mouse.move(0, 0);
        await page.mouse.reset();
        if (ctx.engine === 'chromium') await page.emulateMediaFeatures([]);
        state.idle = page;
      } else {
        await page.close();
      }
    } catch {
      await page.close().catch(() => {});
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  };
  return { page, browser, url, dir, problems, collectProblems, close };
}

const sameViewport = (a, b) => {
  const all = (v) => JSON.stringify([v.width, v.height, v.deviceScaleFactor ?? 1, !!v.isMobile, !!v.hasTouch, !!v.isLandscape]);
  return !!a && all(a) === all(b);
};

// One test on a fresh page: fn(p) gets what openPage returns; the page must stay free of
// console errors, page errors and requests. `skip` in opts: the reason the test cannot run in
// this engine. `once: true`: a test of what no engine decides (the markup as written, tables,
// arithmetic, draws) runs in Chromium alone (each engine's tests run in a process of their own).
export function pageTest(ctx, name, opts, fn) {
  if (typeof opts === 'function') [opts, fn] = [{}, opts];
  const { skip, once, ...open } = opts;
  if (once && ctx.engine !== 'chromium') return;
  test(name, { skip }, async () => {
    const p = await openPage(ctx, open);
    let passed = false;
    try {
      await fn(p);
      assert.deepEqual(await p.collectProblems(), [], 'the page reported problems');
      passed = true;
    } finally {
      await p.close(passed);
    }
  });
}

// Whether the browser's accessibility tree names the element at `sel` `name`: an ARIA query,
// answered by the engine from its own tree, asked under the element's parent (over the whole
// document it costs Firefox seconds on a tab that has shown many documents before).
export async function ariaNamed(page, name, sel) {
  const el = await page.$(sel);
  assert.ok(el, `no element ${sel}`);
  const parent = await el.evaluateHandle((e) => e.parentElement ?? e);
  const found = await parent.$$(`::-p-aria(${name})`);
  const hits = await Promise.all(found.map((h) => h.evaluate((e, s) => e === document.querySelector(s), sel)));
  return hits.includes(true);
}

// Draws for `random`: a number this close to 1 makes every shuffle keep its order and every pick
// take the last element, so the quiz's right option is always the first and the questions come
// q1, q2, q3, q4, ... about quecto, quecto, 8.0 GHz and 1 pm.
export const LAST = [0.9999];

// Sets a box's text as typed, one input event per character.
export async function typeInto(page, sel, text) {
  await page.$eval(sel, (e) => { e.value = ''; });
  await page.type(sel, text);
}

// Sets a box's text at once, as a paste does: one input event.
export async function pasteInto(page, sel, text) {
  await page.$eval(sel, (e, v) => {
    e.value = v;
    e.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
}

// Answers `count` quiz questions with the option that `option` matches first (the first option
// by default), moving on after each (all 12: up to the score screen). A way to a later state, in
// one call to the page: each click is the event a pointer's click gives the page (detail 1), not
// the browser's own input, which the quiz's tests click through for real.
export async function answerQuestions(page, count = 12, option = '.qo') {
  const answered = await page.evaluate((n, sel) => {
    const click = (el) => el.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, detail: 1, view: window }));
    for (let i = 0; i < n; i++) {
      const chosen = document.querySelector(sel);
      if (!chosen || chosen.disabled) return i;
      click(chosen);
      const next = document.querySelector('.qfb .btn');
      if (!next) return i;
      click(next);
    }
    return n;
  }, count, option);
  assert.equal(answered, count, `only ${answered} of ${count} questions could be answered`);
}

// Markup as drawn: the page gives each power of ten in words for screen readers, beside its raised
// digits hidden from them; without those words (and the hiding wrapper) the markup is the one its
// templates write.
export const drawn = (html) => unmarked(html.replace(/<span aria-hidden="true">(.*?)<\/span><span class="sr">[^<]*<\/span>/g, '$1'));
// A text without the marks that order a right-to-left page's formulas (its isolates, left-to-right
// marks and Arabic letter marks), which draw nothing: a test that reads the words takes them out.
export const unmarked = (t) => t.replace(/[\u200e\u200f\u061c\u2066-\u2069]/g, '');
// A text of a language's table as its translator wrote it, its quantities unmarked, a decimal
// comma as a point: what a test compares a message the page wrote with, its commas made points too.
export const asWritten = (t) => t.replace(/\{[=@]([^}]*)\}/g, '$1').replace(/(?<=\d),(?=\d)/g, '.');

// Takes those words out of the elements that `sel` matches, in the document itself, for a test
// that reads back what a template wrote (only where nothing compares that markup afterwards).
export const dropWords = (page, sel) => page.evaluate((s) => {
  for (const root of document.querySelectorAll(s)) {
    for (const sr of root.querySelectorAll('.sr')) {
      const glyphs = sr.previousSibling;
      if (glyphs?.matches?.('span[aria-hidden="true"]')) glyphs.replaceWith(...glyphs.childNodes);
      sr.remove();
    }
    root.normalize();
  }
}, sel);

// The text of each element that each selector matches, as drawn: without the words beside powers.
export const drawnTexts = (page, sels) => page.evaluate((list) => list.map((s) => [...document.querySelectorAll(s)].map((e) => {
  const c = e.cloneNode(true);
  for (const sr of c.querySelectorAll('.sr')) sr.remove();
  return c.textContent.replace(/[\u200e\u200f\u061c\u2066-\u2069]/g, '');
})), sels);

export { assert, until, DEADLINE_MS };
