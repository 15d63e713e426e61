// Printed sheets read back: the margins each engine prints with, the paper sizes and the smallest
// text a handout may have, and what poppler finds in a PDF.
import { execFileSync } from 'node:child_process';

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

// Page count, text and the smallest font size (pt) of a PDF. pdftohtml gives font sizes rounded
// to whole units of its zoomed page, 3 to a point here: a size reads as 9 pt from 8.84 pt up.
export function readPdf(file) {
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  const xml = execFileSync('pdftohtml', ['-xml', '-stdout', '-i', '-q', '-zoom', '3', file], { encoding: 'utf8' });
  const heightPt = Number(info.match(/Page size:\s+[\d.]+ x ([\d.]+) pts/)[1]);
  const scale = Number(xml.match(/<page [^>]*height="(\d+)"/)[1]) / heightPt;
  const sizes = [...xml.matchAll(/<fontspec [^>]*size="(\d+)"/g)].map((m) => Number(m[1]) / scale);
  return {
    pages: Number(info.match(/^Pages:\s+(\d+)$/m)[1]),
    text: plain(execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' })),
    smallest: Math.min(...sizes),
  };
}
