// The practice pane: markup, problems made from fixed random draws, answer checking and
// feedback, the draw rule under the real generator, and the lazy first problem.
import { inBrowsers, pageTest, assert, MARKUP_ONLY, drawn, pasteInto } from './harness.mjs';

const S = (e) => `10<sup>${e}</sup>`;
const ERR = '<p class="err">Type a number, e.g. 2500, 2.5e3 or 2.5 × 10³.</p>';

// The ten prefixes problems use, [symbol, exponent], in draw order; six bases; twelve values.
const COMMON = [['G', 9], ['M', 6], ['k', 3], ['', 0], ['d', -1], ['c', -2], ['m', -3], ['\u00b5', -6],
  ['n', -9], ['p', -12]];
const BASES = ['m', 'g', 'L', 'mol', 's', 'J'];
const VALUES = ['2.5', '3.6', '45', '0.75', '125', '8.2', '0.034', '6', '1.25', '350', '0.5', '72'];

// Draws for one problem: from, to, base, value; each draw picks index floor(r × length).
const KG_MG = [0.25, 0.65, 0.25, 0.01]; // kilo, milli, g, 2.5
const L_KL = [0.35, 0.25, 0.4, 0.6]; // no prefix, kilo, L, 6.0

const KG_MG_Q = 'Convert <b>2.5 kg</b> to <b>mg</b>.';
const KG_MG_TAIL = ` 2.5 kg = 2.5 × ${S(6)} mg. The exponents are 3 and -3; the difference is 6, so multiply by 10⁶.`;
const RIGHT = `<p class="okt"><b>Correct.</b>${KG_MG_TAIL}</p>`;
const WRONG = `<p class="badt"><b>Not quite.</b>${KG_MG_TAIL}</p>`;

const ANSWERS = [
  ['2.5 × 10⁶', RIGHT],
  ['2.5e6', RIGHT],
  ['2,500,000', RIGHT],
  ['2500000', RIGHT],
  ['2.5x10^6', RIGHT],
  ['2 500 000', RIGHT],
  ['2.5·10⁶', RIGHT],
  ['2.5 X 10^6', RIGHT],
  ['2.5E+6', RIGHT],
  ['+2500000.', RIGHT],
  ['  2500000\t', RIGHT],
  ['2\u00a0500\u202f000', RIGHT],
  ['−2.5e6', WRONG],
  // The tolerance is relative: one part in a billion of 2 500 000 is 0.0025.
  ['2500000.002', RIGHT],
  ['2499999.998', RIGHT],
  ['2500000.003', WRONG],
  ['2499999.997', WRONG],
  ['2500', WRONG],
  ['-2500000', WRONG],
  ['1e400', WRONG],
  ['', ERR],
  ['abc', ERR],
  ['2.5e6 mg', ERR],
];

// Problems from fixed draws: the question, a right answer and the feedback after it.
const PROBLEMS = [
  {
    name: 'redrawn as a pair past equal rows and a change of 15; 12 is allowed',
    random: [0.25, 0.2, 0.05, 0.75, 0.0, 0.65, 0.25, 0.01], // k,k; G,µ; G,m; g; 2.5
    q: 'Convert <b>2.5 Gg</b> to <b>mg</b>.',
    answer: '2.5e12',
    fb: `2.5 Gg = 2.5 × ${S(12)} mg. The exponents are 9 and -3; the difference is 12, so multiply by 10¹².`,
  },
  {
    name: 'dividing, value 6.0 written as 6',
    random: L_KL,
    q: 'Convert <b>6 L</b> to <b>kL</b>.',
    answer: '6e-3',
    fb: '6 L = 0.006 kL. The exponents are 0 and 3; the difference is -3, so divide by 10³.',
  },
  {
    name: 'a small answer in scientific form',
    random: [0.95, 0.35, 0.7, 0.95], // p, none, s, 72
    q: 'Convert <b>72 ps</b> to <b>s</b>.',
    answer: '7.2e-11',
    fb: `72 ps = 7.2 × ${S(-11)} s. The exponents are -12 and 0; the difference is -12, so divide by 10¹².`,
  },
  {
    name: 'no prefix on the from side',
    random: [0.35, 0.65, 0.25, 0.2], // none, m, g, 45
    q: 'Convert <b>45 g</b> to <b>mg</b>.',
    answer: '45000',
    fb: '45 g = 45000 mg. The exponents are 0 and -3; the difference is 3, so multiply by 10³.',
  },
  {
    name: 'an inexact product written rounded',
    random: [0.65, 0.35, 0.4, 0.8], // m, none, L, 350
    q: 'Convert <b>350 mL</b> to <b>L</b>.',
    answer: '0.35',
    fb: '350 mL = 0.35 L. The exponents are -3 and 0; the difference is -3, so divide by 10³.',
  },
  {
    name: 'micro sign',
    random: [0.75, 0.85, 0.55, 0.55], // µ, n, mol, 0.034
    q: 'Convert <b>0.034 \u00b5mol</b> to <b>nmol</b>.',
    answer: '34',
    fb: '0.034 \u00b5mol = 34 nmol. The exponents are -6 and -9; the difference is 3, so multiply by 10³.',
  },
];

// The pane as its templates write it (without the words beside each power).
const state = async (page) => {
  const s = await page.evaluate(() => ({
    q: document.querySelector('#prQ').innerHTML,
    a: document.querySelector('#prA').value,
    fb: document.querySelector('#prFb').innerHTML,
    focus: document.activeElement && document.activeElement !== document.body ? document.activeElement.id : null,
  }));
  return { ...s, q: drawn(s.q), fb: drawn(s.fb) };
};

// Types an answer (as a paste would, raising input) and clicks Check.
async function check(page, text) {
  await pasteInto(page, '#prA', text);
  await page.click('#prChk');
  return state(page);
}

const practiceTab = '.tab[data-tab="practice"]';

inBrowsers('practice', (ctx) => {
  pageTest(ctx, 'markup of the pane before start-up', { html: MARKUP_ONLY, once: true }, async ({ page }) => {
    const m = await page.evaluate(() => {
      const $ = (s) => document.querySelector(s);
      const sec = $('#pane-practice > .sec');
      return {
        secKids: [...sec.children].map((e) => [e.tagName, e.id, e.className]),
        title: [...sec.querySelector('.ptitle').children].map((e) => [e.tagName, e.className]),
        // The worksheet's number box and button, then New problem, together at the row's end.
        buttons: [...sec.querySelectorAll('.ptitle > .pbtns > *')].map((e) => [e.tagName, e.id, e.className, e.textContent]),
        sheetBox: [...sec.querySelectorAll('.pbtns > label > input')].map((e) => [e.id, e.value, e.placeholder]),
        ctl: [...sec.querySelector('.ctl').children].map((e) => [e.tagName, e.id]),
        prQ: $('#prQ').innerHTML,
        prA: [$('#prA').placeholder, $('#prA').getAttribute('aria-label'), $('#prA').style.width,
          $('#prA').style.fontSize, $('#prA').value],
        chk: [$('#prChk').className, $('#prChk').textContent],
        fb: $('#prFb').innerHTML,
        hint: sec.querySelector('p.muted.small').textContent,
      };
    });
    assert.deepEqual(m.secKids, [['DIV', '', 'ptitle'], ['H3', 'prQ', ''], ['DIV', '', 'ctl'], ['DIV', 'prFb', ''],
      ['P', '', 'muted small']]);
    assert.deepEqual(m.title, [['H2', ''], ['DIV', 'pbtns']]);
    assert.equal(await page.$eval('#pane-practice h2', (e) => e.textContent), 'Practice conversions');
    assert.deepEqual(m.buttons, [['LABEL', '', '', 'Sheet number '], ['BUTTON', 'prWs', 'btn', 'Print worksheet'],
      ['BUTTON', 'prNew', 'btn', 'New problem']]);
    assert.deepEqual(m.sheetBox, [['prSh', '', 'new']]);
    assert.deepEqual(m.ctl, [['INPUT', 'prA'], ['BUTTON', 'prChk']]);
    assert.equal(m.prQ, '');
    assert.deepEqual(m.prA, ['your answer', 'Your answer', '200px', '17px', '']);
    assert.deepEqual(m.chk, ['btn pri', 'Check']);
    assert.equal(m.fb, '');
    assert.ok(m.hint.includes('0.0025') && m.hint.includes('2.5e-3'), m.hint);
  });

  pageTest(ctx, 'opened with #practice, then checking answers to 2.5 kg in mg', { hash: '#practice', random: KG_MG },
    async ({ page }) => {
      // The problem is made at load, with the focus in the answer box.
      assert.deepEqual(await state(page), { q: KG_MG_Q, a: '', fb: '', focus: 'prA' });
      const got = await page.evaluate((texts) => texts.map((text) => {
        const box = document.querySelector('#prA');
        box.value = text;
        box.dispatchEvent(new Event('input', { bubbles: true }));
        document.querySelector('#prChk').click();
        return [document.querySelector('#prFb').innerHTML, box.value, document.querySelector('#prQ').innerHTML];
      }), ANSWERS.map(([text]) => text));
      ANSWERS.forEach(([text, fb], i) => {
        // The typed text stays for correcting.
        assert.deepEqual([drawn(got[i][0]), ...got[i].slice(1)], [fb, text, KG_MG_Q], `answer ${JSON.stringify(text)}`);
      });
      // Enter in the answer box checks too, replacing the last feedback.
      await page.$eval('#prA', (el) => { el.value = ''; });
      await page.focus('#prA');
      await page.keyboard.type('2.5e6');
      await page.keyboard.press('Enter');
      const s = await state(page);
      assert.equal(s.fb, RIGHT);
      assert.equal(s.a, '2.5e6');
    });

  pageTest(ctx, 'a new problem replaces the old one and clears the answer',
    { hash: '#practice', random: [...KG_MG, ...L_KL] }, async ({ page }) => {
      await check(page, '2500');
      await page.click('#prNew');
      assert.deepEqual(await state(page), { q: 'Convert <b>6 L</b> to <b>kL</b>.', a: '', fb: '', focus: 'prA' });
      const s = await check(page, '0.006');
      assert.equal(s.fb, '<p class="okt"><b>Correct.</b> 6 L = 0.006 kL. The exponents are 0 and 3; ' +
        'the difference is -3, so divide by 10³.</p>');
      // The error, too, is cleared by a new problem.
      await check(page, 'abc');
      await page.click('#prNew');
      assert.deepEqual(await state(page), { q: KG_MG_Q, a: '', fb: '', focus: 'prA' });
    });

  // Each problem's draws follow the previous one's: the first is made at load, the rest by New problem.
  pageTest(ctx, 'problems from fixed draws', { once: true, hash: '#practice', random: PROBLEMS.flatMap((p) => p.random) },
    async ({ page }) => {
      for (const [i, p] of PROBLEMS.entries()) {
        if (i > 0) await page.click('#prNew');
        assert.equal((await state(page)).q, p.q, p.name);
        assert.equal((await check(page, p.answer)).fb, `<p class="okt"><b>Correct.</b> ${p.fb}</p>`, p.name);
      }
    });

  pageTest(ctx, 'real draws: only the 78 allowed pairs, all of them', { once: true, hash: '#practice' }, async ({ page }) => {
    const qs = await page.evaluate((n) => {
      const out = [];
      const btn = document.querySelector('#prNew'), q = document.querySelector('#prQ');
      for (let i = 0; i < n; i++) {
        btn.click();
        out.push(q.innerHTML);
      }
      return out;
    }, 3000);
    const exp = new Map(COMMON);
    const allowed = new Set();
    for (const [f, ef] of COMMON) {
      for (const [t, et] of COMMON) if (f !== t && Math.abs(ef - et) <= 12) allowed.add(`${f}>${t}`);
    }
    assert.equal(allowed.size, 78);
    const seen = new Set(), bases = new Set(), values = new Set();
    for (const text of qs) {
      const m = /^Convert <b>(\S+) (\S+)<\/b> to <b>(\S+)<\/b>\.$/.exec(text);
      assert.ok(m, text);
      // The base is the common ending of both units; what stands before it is the prefix.
      const splits = BASES.filter((b) => m[2].endsWith(b) && m[3].endsWith(b)
        && exp.has(m[2].slice(0, -b.length)) && exp.has(m[3].slice(0, -b.length)));
      assert.equal(splits.length, 1, text);
      const b = splits[0];
      const pair = `${m[2].slice(0, -b.length)}>${m[3].slice(0, -b.length)}`;
      assert.ok(allowed.has(pair), `excluded pair in ${text}`);
      seen.add(pair);
      bases.add(b);
      values.add(m[1]);
    }
    assert.equal(seen.size, 78, `missing: ${[...allowed].filter((p) => !seen.has(p)).join(' ')}`);
    assert.equal(bases.size, 6);
    assert.deepEqual([...values].sort(), [...VALUES].sort());
  });

  pageTest(ctx, 'first problem made on first opening of the tab, then kept',
    { random: [...KG_MG, ...L_KL] }, async ({ page }) => {
      assert.deepEqual(await state(page), { q: '', a: '', fb: '', focus: null });
      await page.click(practiceTab);
      assert.equal((await state(page)).q, KG_MG_Q);
      const before = await check(page, '2500');
      await page.click('.tab[data-tab="convert"]');
      await page.click(practiceTab);
      const after = await state(page);
      assert.deepEqual([after.q, after.a, after.fb], [before.q, before.a, WRONG]);
    });
});
