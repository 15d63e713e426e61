// The practice worksheet as a test reads it: print replaced by a recorder that keeps the worksheet
// as it stood when printing started, its texts, and exact decimals to check its key against.
import { assert } from './harness.mjs';

// The practice pane's prefixes [symbol, exponent] and bases.
export const COMMON = [['G', 9], ['M', 6], ['k', 3], ['', 0], ['d', -1], ['c', -2], ['m', -3], ['\u00b5', -6],
  ['n', -9], ['p', -12]];
export const BASES = ['m', 'g', 'L', 'mol', 's', 'J'];
export const EXP = new Map(COMMON);

// A unit as [prefix symbol, base]: the one split whose base is one of the six and whose prefix is
// one of the ten.
export const unit = (u) => {
  const splits = BASES.filter((b) => u.endsWith(b) && EXP.has(u.slice(0, -b.length)));
  assert.equal(splits.length, 1, `unit ${u}`);
  return [u.slice(0, -splits[0].length), splits[0]];
};

// Sheet 4821's problems [value, from, to], the same wherever and in whichever language it prints.
export const SHEET_4821 = [['125', 'Ms', 'Gs'], ['1.25', 'kL', 'ML'], ['6', 'pL', '\u00b5L'], ['72', 'nL', 'mL'],
  ['350', '\u00b5g', 'pg'], ['72', '\u00b5g', 'kg'], ['72', 'cm', 'pm'], ['2.5', 'cs', 'ks'], ['2.5', 'GL', 'L'],
  ['72', 'pL', 'dL'], ['125', 'ms', 'ns'], ['0.75', 'dL', 'mL']];

// An exact decimal, digits times a power of ten, written with its trailing zeros folded into the
// power: "2.5" with power 6 and "2500000" both give "25e5".
export const exact = (digits, pow = 0) => {
  const [whole, frac = ''] = digits.split('.');
  let c = BigInt(whole + frac), e = pow - frac.length;
  if (c === 0n) return '0';
  while (c % 10n === 0n) { c /= 10n; e += 1; }
  return `${c}e${e}`;
};

// Replaces print with a recorder: each call keeps a copy of the worksheet as it stands then (null
// when there is none) and fires `events`, as a browser's print would.
export const recordPrints = (page, events = []) => page.evaluate((evs) => {
  window.__prints = [];
  window.print = () => {
    const ws = document.getElementById('ws');
    window.__prints.push(ws && ws.cloneNode(true));
    for (const e of evs) dispatchEvent(new Event(e));
  };
}, events);

// The texts of the kept worksheet `k` (the last by default) as printed, a raised exponent
// written ^n.
export const SHEET_TEXTS = `(ws) => {
  if (!ws) return null;
  const c = ws.cloneNode(true);
  for (const e of c.querySelectorAll('sup')) e.textContent = '^' + e.textContent;
  const t = (e) => e.textContent;
  return {
    title: t(c.querySelector('.wsp h2')), number: t(c.querySelector('.wshead p')),
    problems: [...c.querySelectorAll('.wsp li')].map((li) => [...li.children].map(t)),
    hint: t(c.querySelector('.wsp > p:last-child')),
    keyHead: t(c.querySelector('.wsk h2')),
    key: [...c.querySelectorAll('.wsk li')].map((li) => [...li.children].map(t)),
  };
}`;
export const readSheet = (page, k = -1) => page.evaluate(`(${SHEET_TEXTS})(window.__prints.at(${k}))`);
