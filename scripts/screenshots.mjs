// Writes docs/<tab>-<width>.png: every section of the page at a desktop and a phone width,
// rendered by the machine's Chromium from the page file; docs/quiz-answered-1280.png: a quiz
// question answered wrongly, with its marks; docs/convert-dark-<width>.png and
// docs/quiz-answered-dark-<width>.png: the converter and that question in the dark theme (the
// system's dark setting emulated); docs/quiz-review-<width>.png: the end screen of a
// quiz answered with the first option each time, with its review of the missed questions, whole
// at both widths; docs/<tab>-handout.png: the first printed page of the table and ladder sections
// on A4; and docs/worksheet-1.png and docs/worksheet-2.png: the two pages of practice worksheet
// number 4821 (problems, key) on A4; docs/convert-es-390.png, docs/quiz-fr-1280.png,
// docs/table-de-handout.png, docs/convert-zh-390.png and docs/quiz-zh-1280.png: the page in
// Spanish, French, German and Chinese; docs/convert-ar-390.png, docs/quiz-answered-ar-390.png and
// docs/table-ar-handout.png: in Arabic (for Egypt); docs/convert-<lang>-390.png and
// docs/quiz-answered-<lang>-390.png in Hindi, Bengali, Russian, Portuguese (Brazil and Portugal),
// Indonesian and Japanese; all printed as Chromium
// prints them to PDF and drawn by poppler's pdftoppm. With --check it draws them into a temporary
// folder instead and fails unless each is byte for byte the committed one.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const URL = pathToFileURL(join(ROOT, 'page', 'index.html')).href;
const DOCS = join(ROOT, 'docs');
const CHECK = process.argv.includes('--check');
const TABS = ['table', 'convert', 'ladder', 'practice', 'quiz'];
const WIDTHS = [[1280, 800], [390, 844]];
const HANDOUTS = ['table', 'ladder'];
// Chromium's own default print margin, which puppeteer would otherwise replace with none.
const MARGIN = '1cm';
const SHEET = '4821';

// Fixed draws, so the practice problem and the quiz look the same on every run.
const DRAWS = [0.42, 0.17, 0.73, 0.05, 0.91, 0.36, 0.58, 0.24, 0.67, 0.12, 0.84, 0.49, 0.3];

// The fonts pinned: only DejaVu, Liberation and Noto CJK, which scripts/setup.sh installs, with
// fixed rendering settings, so that the pictures are the same bytes on every machine set up by it,
// whatever other fonts it has (some packages bring a monospace font that fontconfig prefers).
const tmp = mkdtempSync(join(tmpdir(), 'mp-handout-'));
const OUT = CHECK ? join(tmp, 'docs') : DOCS;
const fonts = join(tmp, 'fonts.conf'), dejavu = join(tmp, 'dejavu');
// The fonts of fonts-dejavu-core alone: fonts-dejavu-extra, where present, adds to their folder.
mkdirSync(dejavu);
for (const f of ['DejaVuSans', 'DejaVuSans-Bold', 'DejaVuSansMono', 'DejaVuSansMono-Bold', 'DejaVuSerif', 'DejaVuSerif-Bold']) {
  symlinkSync(`/usr/share/fonts/truetype/dejavu/${f}.ttf`, join(dejavu, `${f}.ttf`));
}
// Chinese and Japanese: the Noto CJK faces of fonts-noto-cjk alone (fonts-noto-cjk-extra adds
// others beside them); Hindi and Bengali: fonts-lohit-deva's and fonts-lohit-beng-bengali's Lohit.
const cjk = join(tmp, 'cjk');
mkdirSync(cjk);
for (const f of ['NotoSansCJK-Regular', 'NotoSansCJK-Bold', 'NotoSerifCJK-Regular', 'NotoSerifCJK-Bold']) {
  symlinkSync(`/usr/share/fonts/opentype/noto/${f}.ttc`, join(cjk, `${f}.ttc`));
}
const family = (name, font) => `<alias binding="same"><family>${name}</family><prefer><family>${font}</family></prefer></alias>`;
writeFileSync(fonts, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
<dir>${dejavu}</dir>
<dir>${cjk}</dir>
<dir>/usr/share/fonts/truetype/liberation</dir>
<dir>/usr/share/fonts/truetype/lohit-devanagari</dir>
<dir>/usr/share/fonts/truetype/lohit-bengali</dir>
<cachedir>${join(tmp, 'fontconfig')}</cachedir>
${family('sans-serif', 'DejaVu Sans')}
${family('system-ui', 'DejaVu Sans')}
${family('serif', 'DejaVu Serif')}
${family('monospace', 'DejaVu Sans Mono')}
${family('Arial', 'Liberation Sans')}
<!-- A family the machine lacks (Inter, Segoe UI) is DejaVu Sans, never another script's font. -->
<match target="pattern"><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>
<match target="font">
<edit name="antialias" mode="assign"><bool>true</bool></edit>
<edit name="hinting" mode="assign"><bool>true</bool></edit>
<edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
<edit name="rgba" mode="assign"><const>none</const></edit>
</match>
</fontconfig>
`);

const browser = await puppeteer.launch({
  browser: 'chrome',
  env: { ...process.env, FONTCONFIG_FILE: fonts },
  executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--hide-scrollbars',
    // Whole tiles drawn by the processor: a repaint after a click then gives the same pixels on
    // every run (without these, a card's rounded corner now and then came out a shade different).
    '--disable-partial-raster', '--disable-gpu-rasterization'],
});
const open = async (tab, width, height, dark = false, query = '') => {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  if (dark) await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  await page.evaluateOnNewDocument((seq) => {
    let i = 0;
    Math.random = () => seq[i++ % seq.length];
  }, DRAWS);
  await page.goto(`${URL}${query}#${tab}`, { waitUntil: 'load' });
  return page;
};
const drawn = [];
const wrote = (file) => {
  drawn.push(file);
  if (!CHECK) console.log(`wrote ${file.slice(ROOT.length + 1)}`);
};
// A4 PDF of the page as it stands, its pages `first` to `last` drawn to docs/<name>.png (one page)
// or docs/<name>-<n>.png, one image pixel to a CSS pixel, like the screenshots.
const printed = async (page, name, first, last) => {
  const pdf = join(tmp, `${name}.pdf`);
  writeFileSync(pdf, await page.pdf({ format: 'A4', margin: { top: MARGIN, right: MARGIN, bottom: MARGIN, left: MARGIN } }));
  execFileSync('pdftoppm', ['-png', '-r', '96', '-f', String(first), '-l', String(last),
    ...(first === last ? ['-singlefile'] : []), pdf, join(OUT, name)]);
  for (let n = first; n <= last; n++) wrote(join(OUT, first === last ? `${name}.png` : `${name}-${n}.png`));
};

try {
  mkdirSync(OUT, { recursive: true });
  const jobs = [];
  // A section as it opens, to docs/<name>.png.
  const shot = (name, tab, width, height, dark = false, query = '') => jobs.push(async () => {
    const page = await open(tab, width, height, dark, query);
    const file = join(OUT, `${name}.png`);
    await page.screenshot({ path: file });
    wrote(file);
    await page.close();
  });
  for (const [width, height] of WIDTHS) for (const tab of TABS) shot(`${tab}-${width}`, tab, width, height);
  // The first option that is a wrong answer, clicked: both marks show.
  const answered = (name, width, height, dark, query) => jobs.push(async () => {
    for (let i = 1; i <= 4; i++) {
      const page = await open('quiz', width, height, dark, query);
      await page.click(`.qo:nth-child(${i})`);
      const wrong = await page.$('.qo.bad');
      if (wrong) {
        await page.evaluate(() => document.activeElement.blur());
        const file = join(OUT, `${name}.png`);
        await page.screenshot({ path: file });
        wrote(file);
      }
      await page.close();
      if (wrong) return;
    }
  });
  answered('quiz-answered-1280', ...WIDTHS[0], false);
  for (const [width, height] of WIDTHS) {
    shot(`convert-dark-${width}`, 'convert', width, height, true);
    answered(`quiz-answered-dark-${width}`, width, height, true);
  }
  for (const [width, height] of WIDTHS) {
    jobs.push(async () => {
      const page = await open('quiz', width, height);
      for (let i = 0; i < 12; i++) {
        await page.click('.qo');
        await page.click('.qfb .btn');
      }
      const file = join(OUT, `quiz-review-${width}.png`);
      await page.screenshot({ path: file, fullPage: true });
      wrote(file);
      await page.close();
    });
  }
  // A section on paper.
  const handout = (name, tab, query) => jobs.push(async () => {
    const page = await open(tab, ...WIDTHS[0], false, query);
    await printed(page, name, 1, 1);
    await page.close();
  });
  for (const tab of HANDOUTS) handout(`${tab}-handout`, tab);
  // The worksheet stands in the page only while print() runs, and a print dialog cannot be waited
  // on here: print() is replaced by a copy of the worksheet as it is then, put back to print it.
  jobs.push(async () => {
    const page = await open('practice', ...WIDTHS[0]);
    await page.evaluate(() => { window.print = () => { window.kept = document.getElementById('ws').cloneNode(true); }; });
    await page.type('#prSh', SHEET);
    await page.click('#prWs');
    await page.evaluate(() => document.body.append(window.kept));
    await printed(page, 'worksheet', 1, 2);
    await page.close();
  });
  // Other languages: the converter in Spanish and in Chinese on a phone, a French and a Chinese quiz
  // question, the German table on paper; Arabic, right to left, the converter in Egypt's Eastern
  // digits and an answered question on a phone, the table on paper.
  for (const [tab, width, height, lang] of [['convert', ...WIDTHS[1], 'es'], ['quiz', ...WIDTHS[0], 'fr'],
    ['convert', ...WIDTHS[1], 'zh'], ['quiz', ...WIDTHS[0], 'zh'], ['convert', ...WIDTHS[1], 'ar']]) {
    shot(`${tab}-${lang}-${width}`, tab, width, height, false, `?lang=${lang === 'ar' ? 'ar-EG' : lang}`);
  }
  handout('table-de-handout', 'table', '?lang=de');
  answered(`quiz-answered-ar-${WIDTHS[1][0]}`, ...WIDTHS[1], false, '?lang=ar-EG');
  handout('table-ar-handout', 'table', '?lang=ar-EG');
  // The languages that came after: the converter and an answered question on a phone.
  for (const lang of ['hi', 'bn', 'ru', 'pt-BR', 'pt-PT', 'id', 'ja']) {
    shot(`convert-${lang}-${WIDTHS[1][0]}`, 'convert', ...WIDTHS[1], false, `?lang=${lang}`);
    answered(`quiz-answered-${lang}-${WIDTHS[1][0]}`, ...WIDTHS[1], false, `?lang=${lang}`);
  }
  // One tab at a time: a tab in the background of a busy machine may not be drawn at all (its
  // screenshot waited out the protocol's timeout on two processors).
  for (const job of jobs) await job();
  if (CHECK) {
    const same = (f) => readFileSync(f).equals(readFileSync(join(DOCS, f.slice(OUT.length + 1))));
    const differ = drawn.filter((f) => !same(f)).map((f) => f.slice(OUT.length + 1));
    const ours = new Set(drawn.map((f) => f.slice(OUT.length + 1)));
    const stale = readdirSync(DOCS).filter((f) => f.endsWith('.png') && !ours.has(f));
    console.log(`${drawn.length - differ.length} passed, ${differ.length} failed`);
    if (differ.length || stale.length) {
      console.error(`not what make screenshots draws: ${[...differ, ...stale.map((f) => `${f} (not drawn)`)].join(', ')}`);
      process.exitCode = 1;
    }
  }
} finally {
  await browser.close();
  rmSync(tmp, { recursive: true, force: true });
}
