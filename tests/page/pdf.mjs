// Printed sheets read back: the margins each engine prints with, the paper sizes and the smallest
// text a handout may have, printing to a PDF as a user would, and what poppler finds in a PDF.
import { execFileSync } from 'node:child_process';
import { renameSync, writeFileSync } from 'node:fs';

// Puppeteer prints without margins unless told otherwise; these are the margins each engine uses
// when a user prints: Chromium's default of 1 cm (also what its printToPDF takes when none is
// given) and Firefox's default of half an inch.
export const MARGIN = { chromium: '1cm', firefox: '0.5in' };
export const FORMATS = ['A4', 'Letter'];
export const MIN_PT = 9;

// Text compared as a reader sees it: ligatures and superscript digits (whether characters or
// raised digits in the PDF) folded, and without whitespace, as pdftotext finds line breaks
// where the text wraps and now and then misses a narrow space ("1 L" in Firefox).
export const plain = (s) => s.normalize('NFKC').replace(/\s+/g, '');

// The page as `engine` prints it on `format` paper at its default margins, written to `file`.
export async function printPdf(page, engine, file, format) {
  const m = MARGIN[engine];
  // The page loads no fonts, and Firefox's document.fonts.ready, which puppeteer would wait for,
  // now and then never settles in a headless run.
  const print = (pageRanges) => page.pdf({ format, margin: { top: m, right: m, bottom: m, left: m }, waitForFonts: false, pageRanges });
  if (engine !== 'firefox') {
    writeFileSync(file, await print(''));
    return file;
  }
  // Firefox takes a second for each page after the first of one print, and a few milliseconds for
  // a print of one page: it prints here a page at a time, up to the first past the end, which it
  // gives blank (or refuses), and the pages are put together again.
  const parts = [];
  for (let n = 1; n <= 20; n++) {
    const part = `${file}.${n}.pdf`;
    const one = await print(String(n)).catch((e) => { if (n === 1) throw e; return null; });
    if (!one) break;
    writeFileSync(part, one);
    if (n > 1 && execFileSync('pdftotext', [part, '-'], { encoding: 'utf8' }).trim() === '') break;
    parts.push(part);
  }
  if (parts.length === 1) renameSync(parts[0], file);
  else execFileSync('pdfunite', [...parts, file]);
  return file;
}

// Each page of a PDF: its text, and the smallest size (pt) and the colours of its text. pdftohtml
// gives font sizes rounded to whole units of its zoomed page, 3 to a point here: a size reads as
// 9 pt from 8.84 pt up.
export function readPages(file) {
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  const pages = Number(info.match(/^Pages:\s+(\d+)$/m)[1]);
  const heightPt = Number(info.match(/Page size:\s+[\d.]+ x ([\d.]+) pts/)[1]);
  const xml = execFileSync('pdftohtml', ['-xml', '-stdout', '-i', '-q', '-zoom', '3', file], { encoding: 'utf8' });
  const scale = Number(xml.match(/<page [^>]*height="(\d+)"/)[1]) / heightPt;
  const fonts = new Map([...xml.matchAll(/<fontspec id="(\d+)" size="(\d+)"[^>]*color="([^"]+)"/g)]
    .map((m) => [m[1], { size: Number(m[2]) / scale, color: m[3] }]));
  return Array.from({ length: pages }, (_, i) => {
    const part = xml.split(/<page number=/)[i + 1];
    const used = [...part.matchAll(/<text [^>]*font="(\d+)"/g)].map((m) => fonts.get(m[1]));
    return {
      text: plain(execFileSync('pdftotext', ['-f', String(i + 1), '-l', String(i + 1), file, '-'], { encoding: 'utf8' })),
      smallest: Math.min(...used.map((f) => f.size)),
      colours: [...new Set(used.map((f) => f.color))],
    };
  });
}

// A PDF as a whole: its page count, all its text and its smallest text (pt).
export function readPdf(file) {
  const pages = readPages(file);
  return { pages: pages.length, text: pages.map((p) => p.text).join(''), smallest: Math.min(...pages.map((p) => p.smallest)) };
}
