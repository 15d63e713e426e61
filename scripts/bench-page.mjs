// Page benchmarks in Chromium and Firefox. Prints one JSON object on stdout:
// { rows: [{ name, engine, value, unit, target?, met? }] }. Every figure is the median of
// several runs. Start-up is measured two ways, each a ratio to the same document without its
// scripts, side by side in the same browser: to the end of the script, and to the first frame
// after the document is ready, so that what start-up builds is laid out and painted in both.
// Each other language's start-up to the first frame is a ratio to English's; and, so that the
// drawing of its own script (its fonts, its shaping, right to left) is taken out, its page's first
// frame over the first frame of a script-free copy of that language's page, as a ratio to the same
// for English. MP_BENCH_PAGE measures another page file (an older one, for a before and after).
import { mkdtempSync, writeFileSync, rmSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const PAGE = process.env.MP_BENCH_PAGE || join(ROOT, 'page', 'index.html');
const which = (cmd) => execFileSync('sh', ['-c', `command -v ${cmd}`], { encoding: 'utf8' }).trim();
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

const LAUNCH = {
  chromium: () => puppeteer.launch({
    browser: 'chrome', executablePath: which('chromium'), headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run', '--js-flags=--expose-gc'],
  }),
  firefox: () => puppeteer.launch({ browser: 'firefox', executablePath: which('firefox-esr'), headless: true }),
};

const RUNS = Number(process.env.BENCH_RUNS || 15);
const dir = mkdtempSync(join(tmpdir(), 'mp-bench-'));
const html = readFileSync(PAGE, 'utf8');
const pageUrl = pathToFileURL(join(dir, 'page.html')).href;
const bareUrl = pathToFileURL(join(dir, 'bare.html')).href;
const englishUrl = pathToFileURL(join(dir, 'english.html')).href;
writeFileSync(join(dir, 'page.html'), html);
// The same document with its two scripts removed: what parsing and layout alone cost.
writeFileSync(join(dir, 'bare.html'), html.replace(/<script>[\s\S]*?<\/script>\n?/g, ''));
// The page with English's texts alone: what the other languages' blocks cost a start-up in English.
writeFileSync(join(dir, 'english.html'), html.replace(/<script type="text\/x-mp-texts"[\s\S]*?<\/script>\n?/g, ''));

const size = statSync(PAGE).size;
const LANGS = [...html.matchAll(/<script type="text\/x-mp-texts" id="lang-(\w+)"/g)].map((m) => m[1]);
const rows = [{ name: `page size (${LANGS.length + 1} languages)`, engine: '-', value: size, unit: 'bytes',
  target: '≤ 262,144 (256 KiB)', met: size <= 262144 }];

// Times from navigation start: until MP is published (the page) or the document is parsed (the
// script-free copy; the page publishes MP just before that point), and until the first frame after
// DOMContentLoaded has been drawn (a task after that frame's requestAnimationFrame).
async function startupMs(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'MP', {
      configurable: true,
      set(v) {
        window.__ready = performance.now();
        Object.defineProperty(window, 'MP', { value: v, writable: true, configurable: true });
      },
    });
    document.addEventListener('DOMContentLoaded', () => requestAnimationFrame(() => setTimeout(() => {
      window.__frame = performance.now();
    })));
  });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.__frame !== undefined, { timeout: 120000 });
  const ms = await page.evaluate(() => [window.__ready ??
    performance.getEntriesByType('navigation')[0].domContentLoadedEventStart, window.__frame]);
  await page.close();
  return ms;
}

// Mean cost of one repetition of an action inside the page, in milliseconds.
async function perEvent(page, action, reps) {
  return page.evaluate((src, reps) => {
    const act = new Function('i', src);
    for (let i = 0; i < 20; i++) act(i); // warm up
    const t0 = performance.now();
    for (let i = 0; i < reps; i++) act(i);
    return (performance.now() - t0) / reps;
  }, action, reps);
}

// Mean costs in a quiz whose twelve answers are all wrong: a click on a wrong option (the marks,
// the feedback, the review's new entry, the focus move), and the click on "See score" (the score,
// the review shown with its retry, the focus move). Every click is followed by the layout that
// drawing its screen needs, as between a student's clicks; the two timed clicks include theirs.
// Draws that keep every shuffle in order (the right option first) and a click on each second
// option miss every question.
async function wrongAndEndMs(page, reps) {
  return page.evaluate((reps) => {
    const random = Math.random;
    Math.random = () => 0.9999;
    const $ = (s) => document.querySelector(s);
    const laidOut = () => document.documentElement.getBoundingClientRect();
    let wrong = 0, end = 0;
    try {
      for (let i = -20; i < reps; i++) { // the first twenty warm up
        $('#quizNew').click();
        laidOut();
        for (let k = 0; k < 12; k++) {
          let t0 = performance.now();
          $('#quizBody .qo:nth-child(2)').click();
          laidOut();
          if (i >= 0) wrong += performance.now() - t0;
          t0 = performance.now();
          $('#quizBody .qfb .btn').click();
          laidOut();
          if (i >= 0 && k === 11) end += performance.now() - t0;
        }
      }
      if ($('#qRev').querySelectorAll('li').length !== 12) throw new Error('the end screen does not review twelve missed');
    } finally {
      Math.random = random;
    }
    return { wrong: wrong / reps / 12, end: end / reps };
  }, reps);
}

const ACTIONS = {
  'converter input': [`const v = document.getElementById('cV'); v.value = String(2.5 + i);
    v.dispatchEvent(new Event('input', { bubbles: true }));`, 1000, 0.2],
  'newP + chk': [`document.getElementById('prNew').click(); document.getElementById('prA').value = '2.5e3';
    document.getElementById('prChk').click();`, 1000, undefined],
  'whole newQuiz': [`document.getElementById('quizNew').click();`, 1000, 2],
  // Print worksheet with the browser's print replaced by nothing: a numbered sheet drawn, its
  // markup built, put in the page and taken out again, focus back on the button, the number said.
  'a sheet built (Print worksheet)': [`window.print = () => {}; document.getElementById('prSh').value = String(i);
    document.getElementById('prWs').click();`, 300, 5],
};

for (const engine of (process.env.BROWSERS || 'chromium,firefox').split(',')) {
  const browser = await LAUNCH[engine]();
  try {
    // Each language's page as it stands after start-up, without its scripts.
    const own = [];
    for (const l of LANGS) {
      const p = await browser.newPage();
      await p.goto(`${pageUrl}?lang=${l}`, { waitUntil: 'load' });
      const shown = await p.evaluate(() => '<!DOCTYPE html>\n' + document.documentElement.outerHTML);
      await p.close();
      writeFileSync(join(dir, `bare-${l}.html`), shown.replace(/<script[\s\S]*?<\/script>\n?/g, ''));
      own.push(pathToFileURL(join(dir, `bare-${l}.html`)).href);
    }
    // In turn: the script-free document, the page in English, then in each other language, then
    // each language's script-free copy.
    const urls = [bareUrl, pageUrl, englishUrl, ...LANGS.map((l) => `${pageUrl}?lang=${l}`), ...own];
    const times = urls.map(() => []);
    for (let i = 0; i < RUNS; i++) {
      for (const [k, url] of urls.entries()) times[k].push(await startupMs(browser, url));
    }
    const [bare, en, alone, ...rest] = times.map((t) => [median(t.map((x) => x[0])), median(t.map((x) => x[1]))]);
    const others = rest.slice(0, LANGS.length), bares = rest.slice(LANGS.length);
    const ratio = en[0] / bare[0], frame = en[1] / bare[1];
    rows.push({ name: 'start-up to the end of the script, page ÷ script-free document', engine, value: +ratio.toFixed(2), unit: '×', target: '≤ 1.5', met: ratio <= 1.5 });
    rows.push({ name: 'start-up to the first frame, page ÷ script-free document', engine, value: +frame.toFixed(2), unit: '×', target: '≤ 1.5', met: frame <= 1.5 });
    rows.push({ name: 'start-up to the first frame, page and script-free document', engine, value: `${en[1].toFixed(1)} / ${bare[1].toFixed(1)}`, unit: 'ms' });
    const each = (en[1] - alone[1]) / LANGS.length;
    rows.push({ name: `a language not shown: (the first frame in English − with English's texts alone) ÷ ${LANGS.length}`, engine, value: +each.toFixed(2), unit: 'ms', target: '≤ 0.5', met: each <= 0.5 });
    for (const [k, lang] of LANGS.entries()) {
      const r = others[k][1] / en[1];
      rows.push({ name: `start-up to the first frame with ?lang=${lang}, ÷ English`, engine, value: +r.toFixed(2), unit: '×', target: '≤ 1.1', met: r <= 1.1 });
      const own = others[k][1] / bares[k][1] / frame;
      rows.push({ name: `start-up to the first frame with ?lang=${lang} ÷ its script-free copy, ÷ English's`, engine, value: +own.toFixed(2), unit: '×', target: '≤ 1.1', met: own <= 1.1 });
      rows.push({ name: `start-up to the first frame with ?lang=${lang}, page and script-free copy`, engine, value: `${others[k][1].toFixed(1)} / ${bares[k][1].toFixed(1)}`, unit: 'ms' });
    }

    const page = await browser.newPage();
    await page.goto(pageUrl + '#quiz', { waitUntil: 'load' });
    await page.evaluate(() => { document.getElementById('pane-practice').hidden = false; });
    for (const [name, [src, reps, target]] of Object.entries(ACTIONS)) {
      const runs = [];
      for (let k = 0; k < 5; k++) runs.push(await perEvent(page, src, reps));
      const ms = median(runs);
      rows.push({ name, engine, value: +ms.toFixed(4), unit: 'ms', ...(target ? { target: `< ${target}`, met: ms < target } : {}) });
    }
    const quiz = [];
    for (let k = 0; k < 5; k++) quiz.push(await wrongAndEndMs(page, 100));
    const wrongMs = median(quiz.map((q) => q.wrong)), endMs = median(quiz.map((q) => q.end));
    rows.push({ name: 'a wrong answer', engine, value: +wrongMs.toFixed(4), unit: 'ms' });
    rows.push({ name: 'end screen with twelve missed', engine, value: +endMs.toFixed(4), unit: 'ms', target: '< 2', met: endMs < 2 });
    // A switch of language from the menu, in turn to each language of the menu, on the end screen
    // of that quiz (twelve reviewed), with a practice problem checked and the converter's steps:
    // every text written anew, and the layout that drawing it needs.
    const n = LANGS.length + 1, switches = [];
    for (let k = 0; k < 5; k++) {
      switches.push(await perEvent(page, `document.querySelectorAll('#lgMenu button')[(i + 1) % ${n}].click();
        document.documentElement.getBoundingClientRect();`, 100));
    }
    const switchMs = median(switches);
    rows.push({ name: 'a switch of language', engine, value: +switchMs.toFixed(3), unit: 'ms', target: '< 20', met: switchMs < 20 });
    // The first switch to each language, in a page just opened: its texts read and run, then
    // everything written anew.
    const first = [];
    for (let k = 0; k < 5; k++) {
      const p = await browser.newPage();
      await p.goto(pageUrl + '#convert', { waitUntil: 'load' });
      first.push(await p.evaluate(() => {
        const items = [...document.querySelectorAll('#lgMenu button')].slice(1);
        const t0 = performance.now();
        for (const item of items) {
          item.click();
          document.documentElement.getBoundingClientRect();
        }
        return (performance.now() - t0) / items.length;
      }));
      await p.close();
    }
    const firstMs = median(first);
    rows.push({ name: 'a first switch to a language (its texts run)', engine, value: +firstMs.toFixed(3), unit: 'ms', target: '< 20', met: firstMs < 20 });
    await page.close();

    if (engine === 'chromium') {
      // Heap after start-up and after 1000 quizzes, each after a full collection.
      const p = await browser.newPage();
      await p.goto(pageUrl + '#quiz', { waitUntil: 'load' });
      const cdp = await p.createCDPSession();
      const heap = async () => {
        await cdp.send('HeapProfiler.collectGarbage');
        await cdp.send('HeapProfiler.collectGarbage');
        return (await cdp.send('Runtime.getHeapUsage')).usedSize;
      };
      const quizzes = (n) => p.evaluate((n) => { for (let i = 0; i < n; i++) document.getElementById('quizNew').click(); }, n);
      const start = await heap();
      // The first thousand compile code and fill caches; growth is measured over the next thousand.
      await quizzes(1000);
      const warm = await heap();
      await quizzes(1000);
      const after = await heap();
      const growth = (after - warm) / warm;
      rows.push({ name: 'JS heap after start-up', engine, value: Math.round(start / 1024), unit: 'KiB' });
      rows.push({ name: 'JS heap after 1000 quizzes', engine, value: Math.round(warm / 1024), unit: 'KiB' });
      rows.push({ name: 'JS heap after 2000 quizzes', engine, value: Math.round(after / 1024), unit: 'KiB', target: 'growth < 5%', met: growth < 0.05 });
      await p.close();
    }
  } finally {
    await browser.close();
  }
}
rmSync(dir, { recursive: true, force: true });
process.stdout.write(JSON.stringify({ rows }) + '\n');
