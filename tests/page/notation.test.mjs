// Number display (MP._t.fmt) and powers of ten (MP._t.pw), run inside the page.
import { inBrowsers, pageTest, assert } from './harness.mjs';

const S = (e) => `10<sup>${e}</sup>`;

// [input, expected markup]; inputs are doubles, passed to the page as round-tripping text.
const FMT = [
  [0, '0'],
  [-0, '0'],
  [2.5, '2.5'],
  [-3.5, '-3.5'],
  [0.1 + 0.2, '0.3'],
  [350 * 1e-3, '0.35'],
  [1 / 3, '0.333333333333'],
  [0.0001, '0.0001'],
  [0.00009, `9 × ${S(-5)}`],
  [-0.0001, '-0.0001'],
  [0.00025, '0.00025'],
  [123456.789123456, '123456.789123'],
  // The threshold is tested before rounding.
  [999999.9999999, '1000000'],
  [-999999.9999999, '-1000000'],
  [1e6, `1 × ${S(6)}`],
  [2.5e6, `2.5 × ${S(6)}`],
  [-2.5e6, `-2.5 × ${S(6)}`],
  [12345678901234.5, `1.23456789 × ${S(13)}`],
  [6.02214076e23, `6.02214076 × ${S(23)}`],
  // No renormalisation when the mantissa rounds up to 10.
  [9999999999.7, `10 × ${S(9)}`],
  [-9999999999.7, `-10 × ${S(9)}`],
  [9.99999999999e-5, `10 × ${S(-5)}`],
  [-9.99999999999e-5, `-10 × ${S(-5)}`],
  [9.999999999e-5, `9.999999999 × ${S(-5)}`],
  [2.5e-7, `2.5 × ${S(-7)}`],
  [72e-15, `7.2 × ${S(-14)}`],
  [Number.MAX_VALUE, `1.797693135 × ${S(308)}`],
  [Infinity, '∞'],
  [-Infinity, '-∞'],
  // Below the normal range the mantissa must not come from dividing by an underflowed power.
  [5e-324, `4.940656458 × ${S(-324)}`],
  [-5e-324, `-4.940656458 × ${S(-324)}`],
  [2.5e-310, `2.5 × ${S(-310)}`],
  [1e-320, `9.999888672 × ${S(-321)}`],
  [2.2250738585072014e-308, `2.225073859 × ${S(-308)}`],
];

const asText = (x) => (Object.is(x, -0) ? '-0' : String(x));

inBrowsers('notation helpers', (ctx) => {
  pageTest(ctx, 'fmt writes every number of the reference list', { once: true }, async ({ page }) => {
    const got = await page.evaluate(
      (ins) => ins.map((s) => MP._t.fmt(Number(s))), FMT.map(([x]) => asText(x)));
    assert.deepEqual(
      FMT.map(([x], i) => [asText(x), got[i]]),
      FMT.map(([x, want]) => [asText(x), want]));
    // Exponents are written with ASCII hyphen-minus, never with superscript characters.
    for (const s of got) assert.doesNotMatch(s, /[\u2212\u207B\u2070-\u2079\u00B9\u00B2\u00B3]/);
  });

  pageTest(ctx, 'fmt gives every power of ten in the scientific range its own exponent', { once: true }, async ({ page }) => {
    const wrong = await page.evaluate(() => {
      const bad = [];
      for (let k = -307; k <= 308; k++) {
        if (k >= -4 && k <= 5) continue;
        for (const sign of ['', '-']) {
          const want = `${sign}1 × 10<sup>${k}</sup>`;
          const got = MP._t.fmt(Number(`${sign}1e${k}`));
          if (got !== want) bad.push(`${sign}1e${k} -> ${got}`);
        }
      }
      return bad;
    });
    assert.deepEqual(wrong, []);
  });

  pageTest(ctx, 'pw writes factors with superscript digits and the superscript minus', { once: true }, async ({ page }) => {
    const cases = [
      [0, '1'],
      [1, '10¹'],
      [-1, '10⁻¹'],
      [-3, '10⁻³'],
      [6, '10⁶'],
      [60, '10⁶⁰'],
      [-12, '10⁻¹²'],
      [30, '10³⁰'],
      [-27, '10⁻²⁷'],
    ];
    const got = await page.evaluate((es) => es.map((e) => MP._t.pw(e)), cases.map(([e]) => e));
    assert.deepEqual(got, cases.map(([, w]) => w));
    assert.equal(got[2], '10\u207B\u00B9');
    assert.equal(got[6], '10\u207B\u00B9\u00B2');
    assert.equal(got[3].codePointAt(2), 0x207B, 'superscript minus, not U+2212 or hyphen-minus');
  });
});
