// Shared harness for the page's browser tests: every suite runs once in Chromium and once in
// Firefox ESR, each test on a fresh temporary copy of the page opened from a file:// URL.
// A test fails on any console error, any uncaught page error, and any network request other
// than the page file itself: the page must load nothing.
import { describe, before, after, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, copyFileSync, rmSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const PAGE = join(ROOT, 'page', 'index.html');
export const PAGE_TEXT = readFileSync(PAGE, 'utf8');

const which = (cmd) => execFileSync('sh', ['-c', `command -v ${cmd}`], { encoding: 'utf8' }).trim();

const ENGINES = {
  chromium: () => puppeteer.launch({
    browser: 'chrome',
    executablePath: which('chromium'),
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  }),
  firefox: () => puppeteer.launch({
    browser: 'firefox',
    executablePath: which('firefox-esr'),
    headless: true,
  }),
};

// BROWSERS=chromium (or firefox) narrows a run to one engine while working on a test.
const selected = (process.env.BROWSERS || 'chromium,firefox').split(',').map((s) => s.trim()).filter(Boolean);

// Runs body(ctx) as one describe block per engine; ctx.engine names it, ctx.browser is set before
// the tests run. Tests inside use pageTest(), or ctx.open() directly.
export function inBrowsers(title, body) {
  for (const engine of selected) {
    describe(`${title} [${engine}]`, () => {
      const ctx = { engine, browser: null, open: (opts) => openPage(ctx, opts) };
      before(async () => { ctx.browser = await ENGINES[engine](); });
      after(async () => { await ctx.browser?.close(); });
      body(ctx);
    });
  }
}

// Opens a fresh copy of the page (or of `html`, when given) in a new tab.
//   hash:     fragment to open with, including '#'
//   random:   list of numbers that Math.random returns in turn (cycled) before any script runs
//   viewport: { width, height }
//   html:     document text to open instead of the page
// Returns { page, url, dir, problems, close }.
export async function openPage(ctx, { hash = '', random, viewport, html } = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'mp-page-'));
  const file = join(dir, 'index.html');
  if (html === undefined) copyFileSync(PAGE, file);
  else writeFileSync(file, html);
  const base = pathToFileURL(file).href;
  const page = await ctx.browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message ?? e}`));
  page.on('request', (r) => {
    const u = r.url();
    if (u.split('#')[0] !== base && !u.startsWith('blob:')) problems.push(`request: ${u}`);
  });
  if (random) {
    await page.evaluateOnNewDocument((seq) => {
      let i = 0;
      Math.random = () => seq[i++ % seq.length];
    }, random);
  }
  await page.goto(base + hash, { waitUntil: 'load' });
  const close = async () => {
    await page.close().catch(() => {});
    rmSync(dir, { recursive: true, force: true });
  };
  return { page, url: base, dir, problems, close };
}

// One test on a fresh page: fn(p) gets what openPage returns; the page must stay free of
// console errors, page errors and requests.
export function pageTest(ctx, name, opts, fn) {
  if (typeof opts === 'function') [opts, fn] = [{}, opts];
  test(name, async () => {
    const p = await openPage(ctx, opts);
    try {
      await fn(p);
      assert.deepEqual(p.problems, [], 'the page reported problems');
    } finally {
      await p.close();
    }
  });
}

export { test, assert };
