// The practice worksheet as a test reads it: print replaced by a recorder that keeps the worksheet
// as it stood when printing started, its texts, and exact decimals to check its key against.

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
