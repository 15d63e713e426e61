// Hostile and generated input: number reading, URL fragments, and many generated quiz and
// practice records. Every generator is seeded, so a failure names an input that reproduces.
import { inBrowsers, pageTest, assert, PAGE_TEXT } from './harness.mjs';

// The page's number reader is private to its script. The test lifts the notation helpers'
// source out of the page file and evaluates it inside the page, so the code under test is the
// page's own and the page itself stays unchanged.
const HELPERS = (() => {
  const start = PAGE_TEXT.indexOf('// Notation and sampling helpers');
  const end = PAGE_TEXT.indexOf('// Prefix table', start);
  assert.ok(start > 0 && end > start, 'notation helpers found in the page');
  return PAGE_TEXT.slice(start, end);
})();

// Everything below runs inside the page: a seeded generator, and texts built from the
// characters the reader deals with.
function fuzzNumbers(helpers, seed, count) {
  const { num } = new Function(`${helpers}; return { num };`)();
  let s = seed >>> 0;
  const r = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const pick = (a) => a[Math.floor(r() * a.length)];
  const int = (lo, hi) => lo + Math.floor(r() * (hi - lo + 1));
  const WS = [' ', '\t', '\n', '\r', '\v', '\f', '\u00a0', '\u1680', '\u2000', '\u2005', '\u200a',
    '\u2028', '\u2029', '\u202f', '\u205f', '\u3000', '\ufeff'];
  const SUP = '⁻⁰¹²³⁴⁵⁶⁷⁸⁹';
  const ALPHABET = [...'0123456789', '+', '-', '−', '–', '.', ',', ...WS, '×', 'x', 'X', '·', '^', ...SUP, '⁺',
    'E', 'e', '١', '٣', '０', '５', '४', 'Infinity', 'NaN', '0x1', '10'];
  const failures = [];

  // 1. Arbitrary texts: a number or NaN, never an exception.
  for (let i = 0; i < count; i++) {
    let text = '';
    for (let n = int(0, 16); n > 0; n--) text += pick(ALPHABET);
    try {
      const v = num(text);
      if (typeof v !== 'number') failures.push({ text, got: String(v) });
    } catch (e) {
      failures.push({ text, threw: String(e) });
    }
  }

  // 2. Texts from the accepted grammar, dressed in the notations the reader accepts, read as
  //    the value of their plain canonical form.
  const digits = (lo, hi) => { let d = ''; for (let n = int(lo, hi); n > 0; n--) d += int(0, 9); return d; };
  const supOf = (t) => t.replace(/[-0-9]/g, (c) => SUP['-0123456789'.indexOf(c)]);
  // The text is built from pieces that must stay whole (a comma with its three digits, the
  // "× 10^" marker); whitespace may go between any two pieces, but before a comma, which must
  // follow a digit to stand between thousands.
  const join = (pieces) => pieces.map((p, i) => (i > 0 && p[0] !== ',' && r() < 0.08 ? pick(WS) : '') + p).join('');
  const mantissaPieces = (whole, frac, point) => {
    const pieces = [];
    // (No group of thousands follows a lone 0.)
    const head = whole.length % 3 || 3;
    // (The digits before a comma stay together: a 0 after a space is a lone 0.)
    if (whole.length > 3 && r() < 0.5 && whole.slice(0, head) !== '0') {
      pieces.push(whole.slice(0, head));
      for (let k = head; k < whole.length; k += 3) pieces.push(',' + whole.slice(k, k + 3));
    } else pieces.push(...whole);
    if (point) pieces.push('.', ...frac);
    return pieces;
  };
  for (let i = 0; i < count; i++) {
    const sign = pick(['', '', '+', '-']);
    const shape = int(0, 2); // 0: digits, 1: digits.digits?, 2: .digits
    const whole = shape === 2 ? '' : digits(1, 10);
    const frac = shape === 0 ? '' : digits(shape === 2 ? 1 : 0, 8);
    const hasExp = r() < 0.6;
    const expSign = pick(['', '-', '+']);
    const exp = digits(1, 3);
    const canonical = `${sign}${shape === 0 ? whole : `${whole}.${frac}`}${hasExp ? `e${expSign}${exp}` : ''}`;

    const pieces = [];
    if (sign) pieces.push(sign === '-' ? pick(['-', '−', '–']) : sign);
    pieces.push(...mantissaPieces(whole, frac, shape !== 0));
    if (hasExp) {
      const form = int(0, 2);
      if (form === 0) pieces.push(pick(['e', 'E']), ...expSign, ...exp);
      else if (form === 1) pieces.push(`${pick(['', ' '])}${pick(['×', 'x', 'X', '·'])}${pick(['', ' ', '\u00a0'])}10^`, ...expSign, ...exp);
      else if (expSign === '+') pieces.push('e+', ...exp);
      else pieces.push(`${pick(['', ' '])}${pick(['×', '·'])}${pick(['', ' '])}10`, ...supOf(expSign + exp));
    }
    const text = pick(['', ...WS]) + join(pieces) + pick(['', ...WS]);
    const want = Number(canonical);
    let got;
    try {
      got = num(text);
    } catch (e) {
      got = String(e);
    }
    if (!Object.is(got, want)) failures.push({ text, canonical, got: String(got), want: String(want) });
  }
  return failures.slice(0, 10);
}

inBrowsers('robustness', (ctx) => {
  pageTest(ctx, 'number reading never throws and reads every accepted notation as its value', { once: true }, async ({ page }) => {
    const failures = await page.evaluate(fuzzNumbers, HELPERS, 20261216, 20000);
    assert.deepEqual(failures, []);
  });

  pageTest(ctx, 'generated fragments never throw and always leave one pane open', async ({ page }) => {
    // WebKit refuses more than 100 history.replaceState calls in 10 s; there each fragment is
    // set through the location, and the test waits for the browser's own hashchange.
    const failures = await page.evaluate(async (viaLocation) => {
      const KEYS = ['table', 'convert', 'ladder', 'practice', 'quiz'];
      let s = 7;
      const r = () => { s = (s * 1103515245 + 12345) % 2147483648; return s / 2147483648; };
      const pick = (a) => a[Math.floor(r() * a.length)];
      const PIECES = [...KEYS, '%', '%2', '%E0%A4%A', '%71', '%75iz', '%C3%A9', '%FF', '%20', '%00', '.sec', ',main',
        '#', '[data-tab]', ':not(x)', '\\', '"', "'", '<b>', 'pane-', 'é', '😀', '*', '>', ' ', 'x'.repeat(2000)];
      const open = () => {
        const panes = [...document.querySelectorAll('.pane')].filter((p) => !p.hidden).map((p) => p.id);
        const tabs = [...document.querySelectorAll('.tab.on')].map((t) => t.dataset.tab);
        return { panes, tabs };
      };
      const failures = [];
      let expected = open().tabs[0];
      for (let i = 0; i < 600; i++) {
        let frag = '';
        for (let n = 1 + Math.floor(r() * 3); n > 0; n--) frag += pick(PIECES);
        if (r() < 0.2) frag = pick(KEYS);
        // What the browser made of the fragment decides which pane, if any, it names.
        let decoded = null;
        const decode = () => {
          try { decoded = decodeURIComponent(location.hash.slice(1)); } catch { decoded = null; }
          if (KEYS.includes(decoded)) expected = decoded;
        };
        if (viaLocation) {
          const before = location.href;
          let done;
          const changed = new Promise((resolve) => { done = resolve; });
          window.addEventListener('hashchange', done);
          location.hash = '#' + frag;
          decode();
          // The page's own listener, registered at start-up, has run by the time this one does.
          if (location.href !== before) await changed;
          window.removeEventListener('hashchange', done);
        } else {
          history.replaceState(null, '', '#' + frag);
          decode();
          window.dispatchEvent(new HashChangeEvent('hashchange'));
        }
        const now = open();
        if (now.panes.length !== 1 || now.panes[0] !== `pane-${expected}` || now.tabs.join() !== expected) {
          failures.push({ frag: frag.slice(0, 80), expected, ...now });
        }
      }
      // A non-key given to MP.open is the one way to close every pane; a key restores.
      MP.open('pane-quiz');
      const none = open();
      MP.open('ladder');
      return { failures: failures.slice(0, 5), none, after: open() };
    }, ctx.engine === 'webkit');
    assert.deepEqual(failures.failures, []);
    assert.deepEqual(failures.none, { panes: [], tabs: [] });
    assert.deepEqual(failures.after, { panes: ['pane-ladder'], tabs: ['ladder'] });
  });

  pageTest(ctx, 'tens of thousands of quiz questions keep their invariants', { once: true }, async ({ page }) => {
    const failures = await page.evaluate(() => {
      const probe = document.createElement('button');
      const failures = [];
      MP._t.QG.forEach((gen, g) => {
        for (let i = 0; i < 5000; i++) {
          const rec = gen();
          const ok = rec.o.length === 4 && new Set(rec.o).size === 4 && rec.o.filter((o) => o === rec.a).length === 1 &&
            rec.o.every((o) => { probe.innerHTML = o; return probe.innerHTML === o; }) &&
            typeof rec.q === 'string' && rec.q.length > 0 && typeof rec.why === 'string' && rec.why.length > 0;
          if (!ok) failures.push({ g, rec });
        }
      });
      return failures.slice(0, 5);
    });
    assert.deepEqual(failures, []);
  });

  pageTest(ctx, 'thousands of practice problems judge their own answer right and a near miss wrong', { once: true, hash: '#practice' }, async ({ page }) => {
    const failures = await page.evaluate(() => {
      const $ = (s) => document.querySelector(s);
      const FACTOR = { G: 9, M: 6, k: 3, '': 0, d: -1, c: -2, m: -3, 'µ': -6, n: -9, p: -12 };
      const failures = [];
      const check = (text) => {
        $('#prA').value = text;
        $('#prChk').click();
        return $('#prFb p');
      };
      for (let i = 0; i < 3000; i++) {
        $('#prNew').click();
        const m = /^Convert <b>([\d.]+) (.*?)(m|g|L|mol|s|J)<\/b> to <b>(.*?)(m|g|L|mol|s|J)<\/b>\.$/.exec($('#prQ').innerHTML);
        if (!m || m[3] !== m[5] || !(m[2] in FACTOR) || !(m[4] in FACTOR) || m[2] === m[4]) {
          failures.push({ q: $('#prQ').innerHTML });
          continue;
        }
        const d = FACTOR[m[2]] - FACTOR[m[4]];
        if (Math.abs(d) > 12) failures.push({ q: $('#prQ').innerHTML, d });
        const right = check(`${m[1]}e${d}`);
        if (right.className !== 'okt' || !right.textContent.startsWith('Correct.')) failures.push({ q: m[0], right: right.outerHTML });
        const wrong = check(String(Number(`${m[1]}e${d}`) * (1 + 3e-9)));
        if (wrong.className !== 'badt') failures.push({ q: m[0], wrong: wrong.outerHTML });
      }
      return failures.slice(0, 5);
    });
    assert.deepEqual(failures, []);
  });
});
