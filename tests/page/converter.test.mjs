// The prefix converter pane: its markup, the lists it fills at start-up, every rendering of the
// result and steps, and how the value box reads numbers.
import { inBrowsers, pageTest, assert, MARKUP_ONLY, drawn, dropWords } from './harness.mjs';

// The prefix catalogue in list order: [symbol, name]; the no-prefix row sits at position 12.
const ROWS = [
  ['Q', 'quetta'], ['R', 'ronna'], ['Y', 'yotta'], ['Z', 'zetta'], ['E', 'exa'], ['P', 'peta'],
  ['T', 'tera'], ['G', 'giga'], ['M', 'mega'], ['k', 'kilo'], ['h', 'hecto'], ['da', 'deca'],
  ['', ''], ['d', 'deci'], ['c', 'centi'], ['m', 'milli'], ['\u00b5', 'micro'], ['n', 'nano'],
  ['p', 'pico'], ['f', 'femto'], ['a', 'atto'], ['z', 'zepto'], ['y', 'yocto'], ['r', 'ronto'],
  ['q', 'quecto'],
];
const pos = (sym) => {
  const i = ROWS.findIndex((r) => r[0] === sym);
  assert.ok(i >= 0, `unknown prefix symbol ${sym}`);
  return String(i);
};

const S = (e) => `10<sup>${e}</sup>`;
const ERR = '<p class="err">Enter a number.</p>';


// Sets controls the way a user does, each change raising the input event that the page listens
// to, in the order value, from, to, base, power: v = value box text, f/t = prefix symbols,
// b = base symbol, p = power; swap = click ⇄ afterwards.
async function act(page, a) {
  const changes = [['#cV', a.v], ['#cF', 'f' in a ? pos(a.f) : undefined], ['#cT', 't' in a ? pos(a.t) : undefined],
    ['#cB', a.b], ['#cP', a.p]].filter(([, v]) => v !== undefined);
  await page.evaluate((list) => {
    for (const [sel, v] of list) {
      const el = document.querySelector(sel);
      el.value = v;
      if (el.value !== v) throw new Error(`${sel} has no value ${v}`);
      el.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }, changes);
  if (a.swap) await page.click('#cSw');
}

const read = async (page) => {
  const r = await readMarkup(page);
  return { ...r, html: drawn(r.html), res: r.res && drawn(r.res), steps: r.steps.map(drawn) };
};
const readMarkup = (page) => page.$eval('#cOut', (o) => ({
  html: o.innerHTML,
  kids: [...o.children].map((e) => e.className),
  res: o.querySelector('.res')?.innerHTML ?? null,
  steps: [...o.querySelectorAll('ol.steps > li')].map((li) => li.innerHTML),
  cF: document.querySelector('#cF').value,
  cT: document.querySelector('#cT').value,
  cP: document.querySelector('#cP').value,
}));

// All five controls at once: value, from, base, power, to.
const all = (v, f, b, p, t) => ({ v, f, t, b, p });

const KM_MM_STEPS = (answer) => [
  '1 km = 10³ m and 1 mm = 10⁻³ m.',
  'Exponent change: 3 − (-3) = 6, so multiply by 10⁶ (move the decimal point 6 places to the right).',
  `Answer: ${answer} mm.`,
];

// Each case: the user's actions in order, then the expected result line and steps (steps
// omitted: not compared), or err: true; optionally the lists' values afterwards.
const CASES = [
  {
    name: 'start-up: 2.5, kilo, metre, power 1, milli',
    acts: [],
    res: `2.5 km = 2.5 × ${S(6)} mm`,
    steps: KM_MM_STEPS(`2.5 × ${S(6)}`),
    after: { cF: '9', cT: '15', cP: '1' },
  },
  {
    name: 'cubed metre',
    acts: [all('1', '', 'm', '3', 'c')],
    res: `1 m³ = 1 × ${S(6)} cm³`,
    steps: [
      '1 m = 1 m and 1 cm = 10⁻² m.',
      'The unit is cubed, so the prefix factor is raised to the power 3: (10²)³ = 10⁶.',
      'Exponent change: 3 × (0 − (-2)) = 6, so multiply by 10⁶ (move the decimal point 6 places to the right).',
      `Answer: 1 × ${S(6)} cm³.`,
    ],
  },
  {
    name: 'squared metre',
    acts: [all('2.5', 'k', 'm', '2', '')],
    res: `2.5 km² = 2.5 × ${S(6)} m²`,
    steps: [
      '1 km = 10³ m and 1 m = 1 m.',
      'The unit is squared, so the prefix factor is raised to the power 2: (10³)² = 10⁶.',
      'Exponent change: 2 × (3 − (0)) = 6, so multiply by 10⁶ (move the decimal point 6 places to the right).',
      `Answer: 2.5 × ${S(6)} m².`,
    ],
  },
  {
    name: 'dividing by one step',
    acts: [all('5', 'd', 'L', '1', '')],
    res: '5 dL = 0.5 L',
    steps: [
      '1 dL = 10⁻¹ L and 1 L = 1 L.',
      'Exponent change: -1 − (0) = -1, so divide by 10¹ (move the decimal point 1 place to the left).',
      'Answer: 0.5 L.',
    ],
  },
  {
    name: 'same row with the power shown',
    acts: [all('2.5', 'k', 'm', '3', 'k')],
    res: '2.5 km³ — same prefix, no change.',
    steps: [],
  },
  { name: 'empty value', acts: [all('', 'k', 'm', '1', 'm')], err: true },
  { name: 'zero', acts: [all('0', 'k', 'm', '1', 'm')], res: '0 km = 0 mm', steps: KM_MM_STEPS('0') },
  {
    name: 'negative value',
    acts: [all('-2.5', 'k', 'm', '1', 'm')],
    res: `-2.5 km = -2.5 × ${S(6)} mm`,
    steps: KM_MM_STEPS(`-2.5 × ${S(6)}`),
  },
  {
    name: 'the value is shown as read, not as typed',
    acts: [all('2,500', 'k', 'm', '1', 'm')],
    res: `2500 km = 2.5 × ${S(9)} mm`,
    steps: KM_MM_STEPS(`2.5 × ${S(9)}`),
  },
  {
    name: 'a tiny value in scientific form, its result plain',
    acts: [all('0.00001', 'k', 'm', '1', 'm')],
    res: `1 × ${S(-5)} km = 10 mm`,
    steps: KM_MM_STEPS('10'),
  },
  {
    name: 'hecto to deca: 1 place',
    acts: [all('4', 'h', 'g', '1', 'da')],
    res: '4 hg = 40 dag',
    steps: [
      '1 hg = 10² g and 1 dag = 10¹ g.',
      'Exponent change: 2 − (1) = 1, so multiply by 10¹ (move the decimal point 1 place to the right).',
      'Answer: 40 dag.',
    ],
  },
  {
    name: 'deca to hecto: 1 place to the left',
    acts: [all('4', 'da', 'g', '1', 'h')],
    res: '4 dag = 0.4 hg',
    steps: [
      '1 dag = 10¹ g and 1 hg = 10² g.',
      'Exponent change: 1 − (2) = -1, so divide by 10¹ (move the decimal point 1 place to the left).',
      'Answer: 0.4 hg.',
    ],
  },
  {
    name: 'kilo to hecto: 1 place',
    acts: [all('7', 'k', 'J', '1', 'h')],
    res: '7 kJ = 70 hJ',
    steps: [
      '1 kJ = 10³ J and 1 hJ = 10² J.',
      'Exponent change: 3 − (2) = 1, so multiply by 10¹ (move the decimal point 1 place to the right).',
      'Answer: 70 hJ.',
    ],
  },
  {
    name: 'centi to milli: 1 place',
    acts: [all('7', 'c', 'm', '1', 'm')],
    res: '7 cm = 70 mm',
    steps: [
      '1 cm = 10⁻² m and 1 mm = 10⁻³ m.',
      'Exponent change: -2 − (-3) = 1, so multiply by 10¹ (move the decimal point 1 place to the right).',
      'Answer: 70 mm.',
    ],
  },
  {
    name: 'milli to centi: 1 place to the left',
    acts: [all('7', 'm', 'm', '1', 'c')],
    res: '7 mm = 0.7 cm',
    steps: [
      '1 mm = 10⁻³ m and 1 cm = 10⁻² m.',
      'Exponent change: -3 − (-2) = -1, so divide by 10¹ (move the decimal point 1 place to the left).',
      'Answer: 0.7 cm.',
    ],
  },
  {
    name: 'one step squared is 2 places',
    acts: [all('3', 'da', 'm', '2', '')],
    res: '3 dam² = 300 m²',
    steps: [
      '1 dam = 10¹ m and 1 m = 1 m.',
      'The unit is squared, so the prefix factor is raised to the power 2: (10¹)² = 10².',
      'Exponent change: 2 × (1 − (0)) = 2, so multiply by 10² (move the decimal point 2 places to the right).',
      'Answer: 300 m².',
    ],
  },
  {
    name: 'quetta to quecto cubed: the largest change',
    acts: [all('1', 'Q', 'm', '3', 'q')],
    res: `1 Qm³ = 1 × ${S(180)} qm³`,
    steps: [
      '1 Qm = 10³⁰ m and 1 qm = 10⁻³⁰ m.',
      'The unit is cubed, so the prefix factor is raised to the power 3: (10⁶⁰)³ = 10¹⁸⁰.',
      'Exponent change: 3 × (30 − (-30)) = 180, so multiply by 10¹⁸⁰ (move the decimal point 180 places to the right).',
      `Answer: 1 × ${S(180)} qm³.`,
    ],
  },
  {
    name: 'prefix joined to a base that is itself a prefix letter',
    acts: [all('3', 'M', 'M', '1', 'k')],
    res: '3 MM = 3000 kM',
    steps: [
      '1 MM = 10⁶ M and 1 kM = 10³ M.',
      'Exponent change: 6 − (3) = 3, so multiply by 10³ (move the decimal point 3 places to the right).',
      'Answer: 3000 kM.',
    ],
  },
  {
    name: 'micro sign in units, from micro to nano',
    acts: [all('5', '\u00b5', 'mol', '1', 'n')],
    res: '5 \u00b5mol = 5000 nmol',
    steps: [
      '1 \u00b5mol = 10⁻⁶ mol and 1 nmol = 10⁻⁹ mol.',
      'Exponent change: -6 − (-9) = 3, so multiply by 10³ (move the decimal point 3 places to the right).',
      'Answer: 5000 nmol.',
    ],
  },
  { name: 'a value beyond the range of doubles', acts: [all('1e400', 'k', 'm', '1', 'm')], res: '∞ km = ∞ mm' },
  {
    name: 'power 2 chosen with gram returns to 1',
    acts: [all('2.5', 'k', 'g', '1', 'm'), { p: '2' }],
    res: `2.5 kg = 2.5 × ${S(6)} mg`,
    steps: [
      '1 kg = 10³ g and 1 mg = 10⁻³ g.',
      'Exponent change: 3 − (-3) = 6, so multiply by 10⁶ (move the decimal point 6 places to the right).',
      `Answer: 2.5 × ${S(6)} mg.`,
    ],
    after: { cP: '1' },
  },
  {
    name: 'base changed from metre while the power is 3',
    acts: [all('2.5', 'k', 'm', '3', 'm'), { b: 'L' }],
    res: `2.5 kL = 2.5 × ${S(6)} mL`,
    steps: [
      '1 kL = 10³ L and 1 mL = 10⁻³ L.',
      'Exponent change: 3 − (-3) = 6, so multiply by 10⁶ (move the decimal point 6 places to the right).',
      `Answer: 2.5 × ${S(6)} mL.`,
    ],
    after: { cP: '1' },
  },
  {
    name: 'unreadable value: base changed to gram, the power stays 3',
    acts: [all('2.5', 'k', 'm', '3', 'm'), { v: 'abc' }, { b: 'g' }],
    err: true,
    after: { cP: '3' },
  },
  {
    name: 'the first readable value afterwards resets the power',
    acts: [all('2.5', 'k', 'm', '3', 'm'), { v: 'abc' }, { b: 'g' }, { v: '2' }],
    res: `2 kg = 2 × ${S(6)} mg`,
    steps: [
      '1 kg = 10³ g and 1 mg = 10⁻³ g.',
      'Exponent change: 3 − (-3) = 6, so multiply by 10⁶ (move the decimal point 6 places to the right).',
      `Answer: 2 × ${S(6)} mg.`,
    ],
    after: { cP: '1' },
  },
  {
    name: 'swap exchanges the lists and recomputes',
    acts: [all('2.5', 'k', 'g', '1', 'm'), { swap: true }],
    res: `2.5 mg = 2.5 × ${S(-6)} kg`,
    steps: [
      '1 mg = 10⁻³ g and 1 kg = 10³ g.',
      'Exponent change: -3 − (3) = -6, so divide by 10⁶ (move the decimal point 6 places to the left).',
      `Answer: 2.5 × ${S(-6)} kg.`,
    ],
    after: { cF: '15', cT: '9', cP: '1' },
  },
  {
    name: 'swap on the same row changes nothing',
    acts: [all('2.5', 'k', 'm', '3', 'k'), { swap: true }],
    res: '2.5 km³ — same prefix, no change.',
    steps: [],
    after: { cF: '9', cT: '9', cP: '3' },
  },
  {
    name: 'an unreadable value replaces the previous result',
    acts: [all('2.5', 'k', 'm', '1', 'm'), { v: '2.5 kg' }],
    err: true,
  },
];

// num's notations, read through the value box from (none) to (none) so the result line shows
// exactly the number that was read; null: not a number.
const NUM = [
  ['', null],
  ['2.5 × 10³', '2500'],
  ['2.5×10⁻³', '0.0025'],
  ['2.5 X 10^-3', '0.0025'],
  ['3 · 10⁶', `3 × ${S(6)}`],
  ['2,500', '2500'],
  ['1,234,567', `1.234567 × ${S(6)}`],
  ['12,345.67', '12345.67'],
  ['1,5', null],
  ['2,50', null],
  // No group of thousands follows a lone 0, nor no digit at all.
  ['0,500', null],
  ['0,045', null],
  [',045', null],
  ['−0,500', null],
  ['10,045', '10045'],
  ['20,045.5', '20045.5'],
  ['1, 000', null],
  ['1,0000', null],
  ['1,000,00', null],
  ['1 000', '1000'],
  ['−3', '-3'],
  ['–4', '-4'],
  ['⁻3', '-3'],
  ['.5', '0.5'],
  ['5.', '5'],
  ['+5', '5'],
  ['1e-3', '0.001'],
  ['2.5E3', '2500'],
  ['1e+3', '1000'],
  ['x10^3', null],
  ['Infinity', null],
  ['0x10', null],
  ['0b11', null],
  ['0o17', null],
  ['1e400', '∞'],
  ['10³', '103'],
  ['5 × 100', '5'],
  ['2.5 × 10 ^ 3', null],
  ['1 x 10', null],
  ['-0', '0'],
  ['- 3', '-3'],
  ['  2.5\t\n', '2.5'],
  // Only the first "× 10" is taken.
  ['2.5 x 10³ x 10', null],
  // Every whitespace character counts, inside the number too.
  ['1\u00a0000', '1000'],
  ['1\u202f000', '1000'],
  ['1\u2009000', '1000'],
  ['\u30002\u3000500\ufeff', '2500'],
  ['2.5\u00a0×\u202f10⁶', `2.5 × ${S(6)}`],
  // A zero-width space is not whitespace.
  ['1\u200b000', null],
  // Digits of other scripts are not read.
  ['\u0663', null],
  ['\uff13', null],
  ['1\uff10', null],
  ['.', null],
  ['1e', null],
  ['e3', null],
  ['1_000', null],
];

inBrowsers('converter', (ctx) => {
  pageTest(ctx, 'markup of the pane before start-up', { html: MARKUP_ONLY, once: true }, async ({ page }) => {
    await dropWords(page, '#pane-convert');
    const m = await page.evaluate(() => {
      const $ = (s) => document.querySelector(s);
      const sec = $('#pane-convert > .sec');
      const ctl = sec.querySelector('.ctl');
      const label = $('#cP').parentElement;
      return {
        secKids: [...sec.children].map((e) => [e.tagName, e.id, e.className]),
        heading: sec.querySelector('h2').textContent,
        // Each control with its visible label, the label's text first.
        ctlKids: [...ctl.children].map((e) => (e.tagName === 'LABEL'
          ? [e.tagName, e.querySelector('input, select').id, e.firstChild.nodeValue] : [e.tagName, e.id])),
        cV: {
          value: $('#cV').getAttribute('value'),
          aria: $('#cV').getAttribute('aria-label'),
          width: $('#cV').style.width,
          size: $('#cV').style.fontSize,
        },
        aria: ['#cF', '#cB', '#cT'].map((s) => $(s).getAttribute('aria-label')),
        emptyLists: ['#cF', '#cB', '#cT'].map((s) => $(s).options.length),
        labelTag: label.tagName,
        labelText: label.firstChild.nodeValue,
        cP: [...$('#cP').options].map((o) => [o.value, o.textContent, o.defaultSelected]),
        sw: [$('#cSw').tagName, $('#cSw').className, $('#cSw').title, $('#cSw').textContent],
        arrow: ctl.querySelector('span').textContent,
        out: $('#cOut').innerHTML,
        note: sec.querySelector('p.muted.small').textContent,
      };
    });
    assert.deepEqual(m.secKids, [['H2', '', ''], ['DIV', '', 'ctl'], ['DIV', 'cOut', ''], ['P', '', 'muted small']]);
    assert.equal(m.heading, 'Prefix converter');
    assert.deepEqual(m.ctlKids, [['LABEL', 'cV', 'value '], ['LABEL', 'cF', 'from '], ['LABEL', 'cB', 'unit '],
      ['LABEL', 'cP', 'power (metre only) '], ['BUTTON', 'cSw'], ['SPAN', ''], ['LABEL', 'cT', 'to ']]);
    assert.deepEqual(m.cV, { value: '2.5', aria: 'Value', width: '150px', size: '17px' });
    assert.deepEqual(m.aria, ['From prefix', 'Base unit', 'To prefix']);
    assert.deepEqual(m.emptyLists, [0, 0, 0]);
    assert.equal(m.labelTag, 'LABEL');
    assert.equal(m.labelText, 'power (metre only) ');
    assert.deepEqual(m.cP, [['1', '1', true], ['2', '2 (area)', false], ['3', '3 (volume)', false]]);
    assert.deepEqual(m.sw, ['BUTTON', 'btn', 'Swap', '\u21c4']);
    assert.equal(m.arrow, '\u2192');
    assert.equal(m.out, '');
    assert.match(m.note, /^Method:/);
    assert.ok(m.note.includes('1 m³ = (10² cm)³ = 10⁶ cm³'), m.note);
  });

  pageTest(ctx, 'lists and first result after start-up, while the pane is hidden', async ({ page }) => {
    const s = await page.evaluate(() => {
      const $ = (q) => document.querySelector(q);
      const opts = (q) => [...$(q).options].map((o) => [o.value, o.textContent]);
      return {
        hidden: $('#pane-convert').hidden,
        cF: opts('#cF'),
        cT: opts('#cT'),
        noneDefault: ['#cF', '#cT'].map((q) => $(q).options[12].defaultSelected),
        cB: opts('#cB'),
        sel: ['#cF', '#cT', '#cB', '#cP'].map((q) => $(q).value),
        res: $('#cOut .res')?.innerHTML,
      };
    });
    const expected = ROWS.map(([sym, name], i) => [String(i), sym ? `${sym} — ${name}` : '(none)']);
    assert.deepEqual(s.cF, expected);
    assert.deepEqual(s.cT, expected);
    assert.equal(s.cF[16][1], '\u00b5 — micro');
    assert.deepEqual(s.noneDefault, [true, true]);
    assert.deepEqual(s.cB, [
      ['m', 'm (metre)'], ['g', 'g (gram)'], ['L', 'L (litre)'], ['mol', 'mol (mole)'], ['s', 's (second)'],
      ['J', 'J (joule)'], ['Pa', 'Pa (pascal)'], ['M', 'M (molar (mol/L))'], ['Hz', 'Hz (hertz)'], ['W', 'W (watt)'],
    ]);
    assert.deepEqual(s.sel, ['9', '15', 'm', '1']);
    assert.equal(s.hidden, true);
    assert.equal(s.res, `2.5 km = 2.5 × ${S(6)} mm`);
  });

  pageTest(ctx, 'renderings of every kind of conversion', { once: true, hash: '#convert' }, async ({ page }) => {
    for (const c of CASES) {
      for (const a of c.acts) await act(page, a);
      const got = await read(page);
      if (c.err) {
        assert.equal(got.html, ERR, c.name);
      } else {
        assert.equal(got.res, c.res, c.name);
        if (c.steps) {
          assert.deepEqual(got.kids, c.steps.length ? ['res', 'steps'] : ['res'], c.name);
          assert.deepEqual(got.steps, c.steps, c.name);
        }
      }
      for (const [k, v] of Object.entries(c.after ?? {})) assert.equal(got[k], v, `${c.name}: ${k}`);
    }
  });

  pageTest(ctx, 'the value box reads every notation', { once: true, hash: '#convert' }, async ({ page }) => {
    await act(page, { f: '', t: '', b: 'm', p: '1' });
    const got = await page.evaluate((inputs) => inputs.map((v) => {
      const box = document.querySelector('#cV');
      box.value = v;
      box.dispatchEvent(new Event('input', { bubbles: true }));
      const out = document.querySelector('#cOut');
      return { kids: out.children.length, res: out.querySelector('.res')?.innerHTML ?? out.innerHTML };
    }), NUM.map(([v]) => v));
    NUM.forEach(([v, shown], i) => {
      const want = shown === null ? ERR : `${shown} m — same prefix, no change.`;
      assert.deepEqual(got[i], { kids: 1, res: want }, `typed ${JSON.stringify(v)}`);
    });
  });
});
