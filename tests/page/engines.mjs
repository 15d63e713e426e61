// The three engines the page is tested in, each started the same way wherever a test needs it:
// Chromium and Firefox ESR through puppeteer (DevTools protocol and WebDriver BiDi), WebKit
// through WebKitGTK's WebDriver (webkit.mjs). Only the browsers installed on this machine.
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, renameSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DEADLINE_MS } from './wait.mjs';

const which = (cmd) => execFileSync('sh', ['-c', `command -v ${cmd}`], { encoding: 'utf8' }).trim();
const puppeteer = async () => (await import('puppeteer-core')).default;

// `dark`: the browser as on a desktop set to a dark theme, which the page sees as
// prefers-color-scheme: dark (Chromium emulates it per page instead: see the harness).
const LAUNCH = {
  chromium: async () => (await puppeteer()).launch({
    browser: 'chrome',
    executablePath: which('chromium'),
    headless: true,
    timeout: DEADLINE_MS,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  }),
  firefox: async ({ dark }) => {
    // A copy of the profile that warm-up.mjs left, when there is one, so that parallel starts never
    // share a profile; removed when the browser is closed, or at the latest when this process ends.
    if (!existsSync(FIREFOX_PROFILE)) return launchFirefox(undefined, dark);
    const profile = mkdtempSync(join(tmpdir(), 'mp-firefox-'));
    const remove = () => rmSync(profile, { recursive: true, force: true });
    process.once('exit', remove);
    try {
      cpSync(FIREFOX_PROFILE, profile, { recursive: true });
    } catch {
      // Replaced at that moment by another run's warm-up: a new profile, as without one.
      remove();
      return launchFirefox(undefined, dark);
    }
    const browser = await launchFirefox(profile, dark);
    const close = browser.close.bind(browser);
    browser.close = async () => {
      try {
        await close();
      } finally {
        process.removeListener('exit', remove);
        remove();
      }
    };
    return browser;
  },
  webkit: async ({ dark }) => (await import('./webkit.mjs')).launch({ dark }),
};

const launchFirefox = async (userDataDir, dark = false) => (await puppeteer()).launch({
  browser: 'firefox',
  executablePath: which('firefox-esr'),
  headless: true,
  timeout: DEADLINE_MS,
  userDataDir,
  // The colour scheme that pages are told, whatever the system's: 0 dark, 1 light.
  ...(dark ? { extraPrefsFirefox: { 'layout.css.prefers-color-scheme.content-override': 0 } } : {}),
});

// Firefox fills a new profile at its first start (its start-up cache among it): about 7 s of
// processor time, against under 4 s from a profile that has started once. makeFirefoxProfile()
// (page.warm_up.firefox) leaves one here for the starts that follow; without it each start
// makes its own, as before.
const FIREFOX_PROFILE = join(tmpdir(), 'mp-firefox-profile');

// Starts Firefox on a new profile, opens `url` and closes; the profile, closed, becomes the one
// that later starts copy (replaced whole, so that no start copies half of one). Returns the
// page's title.
export async function makeFirefoxProfile(url) {
  const dir = mkdtempSync(join(tmpdir(), 'mp-firefox-new-'));
  try {
    let title;
    const browser = await launchFirefox(dir);
    try {
      const tab = await browser.newPage();
      await tab.goto(url, { waitUntil: 'load' });
      title = await tab.evaluate(() => document.title);
    } finally {
      await browser.close();
    }
    for (const lock of ['lock', '.parentlock']) rmSync(join(dir, lock), { force: true });
    const old = `${dir}-old`;
    if (existsSync(FIREFOX_PROFILE)) renameSync(FIREFOX_PROFILE, old);
    renameSync(dir, FIREFOX_PROFILE);
    rmSync(old, { recursive: true, force: true });
    return title;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

export const ENGINE_NAMES = Object.keys(LAUNCH);

// A new page's size, as puppeteer gives it.
export const DEFAULT_VIEWPORT = { width: 800, height: 600 };

// Starts `engine` (dark: see LAUNCH); the browser has newPage() and close().
export function launch(engine, { dark = false } = {}) {
  if (!LAUNCH[engine]) throw new Error(`no engine ${engine} (${ENGINE_NAMES.join(', ')})`);
  return LAUNCH[engine]({ dark });
}

// BROWSERS=webkit (or chromium,firefox, ...) narrows a run to some engines; all by default.
export function selectedEngines() {
  const list = (process.env.BROWSERS || ENGINE_NAMES.join(',')).split(',').map((s) => s.trim()).filter(Boolean);
  for (const e of list) if (!LAUNCH[e]) throw new Error(`BROWSERS: no engine ${e} (${ENGINE_NAMES.join(', ')})`);
  return list;
}
