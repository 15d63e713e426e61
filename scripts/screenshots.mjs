// Writes docs/<tab>-<width>.png: every section of the page at a desktop and a phone width,
// rendered by the machine's Chromium from the page file.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const URL = pathToFileURL(join(ROOT, 'page', 'index.html')).href;
const OUT = join(ROOT, 'docs');
const TABS = ['table', 'convert', 'ladder', 'practice', 'quiz'];
const WIDTHS = [[1280, 800], [390, 844]];

// Fixed draws, so the practice problem and the quiz look the same on every run.
const DRAWS = [0.42, 0.17, 0.73, 0.05, 0.91, 0.36, 0.58, 0.24, 0.67, 0.12, 0.84, 0.49, 0.3];

const browser = await puppeteer.launch({
  browser: 'chrome',
  executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--hide-scrollbars'],
});
try {
  mkdirSync(OUT, { recursive: true });
  for (const [width, height] of WIDTHS) {
    for (const tab of TABS) {
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      await page.evaluateOnNewDocument((seq) => {
        let i = 0;
        Math.random = () => seq[i++ % seq.length];
      }, DRAWS);
      await page.goto(`${URL}#${tab}`, { waitUntil: 'load' });
      const file = join(OUT, `${tab}-${width}.png`);
      await page.screenshot({ path: file });
      console.log(`wrote ${file.slice(ROOT.length + 1)}`);
      await page.close();
    }
  }
} finally {
  await browser.close();
}
