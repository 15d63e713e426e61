// The three engines the page is tested in, each started the same way wherever a test needs it:
// Chromium and Firefox ESR through puppeteer (DevTools protocol and WebDriver BiDi), WebKit
// through WebKitGTK's WebDriver (webkit.mjs). Only the browsers installed on this machine.
import { execFileSync } from 'node:child_process';
import { DEADLINE_MS } from './wait.mjs';

const which = (cmd) => execFileSync('sh', ['-c', `command -v ${cmd}`], { encoding: 'utf8' }).trim();
const puppeteer = async () => (await import('puppeteer-core')).default;

const LAUNCH = {
  chromium: async () => (await puppeteer()).launch({
    browser: 'chrome',
    executablePath: which('chromium'),
    headless: true,
    timeout: DEADLINE_MS,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
  }),
  firefox: async () => (await puppeteer()).launch({
    browser: 'firefox',
    executablePath: which('firefox-esr'),
    headless: true,
    timeout: DEADLINE_MS,
  }),
  webkit: async () => (await import('./webkit.mjs')).launch(),
};

export const ENGINE_NAMES = Object.keys(LAUNCH);

// A new page's size, as puppeteer gives it.
export const DEFAULT_VIEWPORT = { width: 800, height: 600 };

// Starts `engine`; the browser has newPage() and close().
export function launch(engine) {
  if (!LAUNCH[engine]) throw new Error(`no engine ${engine} (${ENGINE_NAMES.join(', ')})`);
  return LAUNCH[engine]();
}

// BROWSERS=webkit (or chromium,firefox, ...) narrows a run to some engines; all by default.
export function selectedEngines() {
  const list = (process.env.BROWSERS || ENGINE_NAMES.join(',')).split(',').map((s) => s.trim()).filter(Boolean);
  for (const e of list) if (!LAUNCH[e]) throw new Error(`BROWSERS: no engine ${e} (${ENGINE_NAMES.join(', ')})`);
  return list;
}
