// The quiz's question generators, reached through MP._t.QG = [q1, q2, q3, q4].
// Deterministic cases drive Math.random inside the page so that every rnd/shuf draw is chosen:
// a draw r picks floor(r * n), so (i + 0.5) / n picks index i exactly.
import { inBrowsers, pageTest, assert } from './harness.mjs';

// Installs draw helpers in the page (window.__d):
//   pick(i, n):     the draw that makes rnd choose index i of n
//   shuf(n, perm):  draws that make shuf of n elements return [orig[perm[0]], orig[perm[1]], ...]
//                   (identity when perm is omitted)
//   run(draws, fn): calls fn with Math.random returning the draws in turn, then restores it
function installDraws() {
  const pick = (i, n) => (i + 0.5) / n;
  const shuf = (n, perm) => {
    perm = perm || [...Array(n).keys()];
    const b = [...Array(n).keys()], rs = [];
    for (let k = n - 1; k > 0; k--) {
      const j = b.indexOf(perm[k]);
      rs.push(pick(j, k + 1));
      [b[k], b[j]] = [b[j], b[k]];
    }
    return rs;
  };
  const run = (draws, fn) => {
    const real = Math.random;
    let i = 0;
    Math.random = () => {
      if (i >= draws.length) throw new Error('more random draws than expected');
      return draws[i++];
    };
    try { return fn(); } finally { Math.random = real; }
  };
  window.__d = { pick, shuf, run };
}

// The 24 named prefixes in catalogue order: name, symbol, factor.
const NAMED = [
  ['quetta', 'Q', '10³⁰'], ['ronna', 'R', '10²⁷'], ['yotta', 'Y', '10²⁴'], ['zetta', 'Z', '10²¹'],
  ['exa', 'E', '10¹⁸'], ['peta', 'P', '10¹⁵'], ['tera', 'T', '10¹²'], ['giga', 'G', '10⁹'],
  ['mega', 'M', '10⁶'], ['kilo', 'k', '10³'], ['hecto', 'h', '10²'], ['deca', 'da', '10¹'],
  ['deci', 'd', '10⁻¹'], ['centi', 'c', '10⁻²'], ['milli', 'm', '10⁻³'], ['micro', '\u00b5', '10⁻⁶'],
  ['nano', 'n', '10⁻⁹'], ['pico', 'p', '10⁻¹²'], ['femto', 'f', '10⁻¹⁵'], ['atto', 'a', '10⁻¹⁸'],
  ['zepto', 'z', '10⁻²¹'], ['yocto', 'y', '10⁻²⁴'], ['ronto', 'r', '10⁻²⁷'], ['quecto', 'q', '10⁻³⁰'],
];

const S = (m, e) => `${m} × 10<sup>${e}</sup>`;
// q3's conversions (a whole number ending in 0 in the scientific form, which shows its figures):
// prompt, the factors of from-unit, to-unit and the change, significant figures,
// answer, reverse-direction value, near misses for k = +1, +2, +3, -1, -2, -3.
const PAIRS = [
  ['2.5 kg = ? g', ['kg', '10³', 'g', '1', 'g', '10³'], 2, S('2.5', 3), '0.0025',
    [S('2.5', 4), S('2.5', 5), S('2.5', 6), S('2.5', 2), '25', '2.5']],
  ['350 mL = ? L', ['mL', '10⁻³', 'L', '1', 'L', '10⁻³'], 3, '0.350', S('3.50', 5),
    ['3.50', '35.0', S('3.50', 2), '0.0350', '0.00350', '0.000350']],
  ['0.045 g = ? mg', ['g', '1', 'mg', '10⁻³', 'g', '10³'], 2, '45', S('4.5', -5),
    [S('4.5', 2), S('4.5', 3), S('4.5', 4), '4.5', '0.45', '0.045']],
  ['1.2 m = ? cm', ['m', '1', 'cm', '10⁻²', 'm', '10²'], 2, S('1.2', 2), '0.012',
    [S('1.2', 3), S('1.2', 4), S('1.2', 5), '12', '1.2', '0.12']],
  ['6.0 nm = ? m', ['nm', '10⁻⁹', 'm', '1', 'm', '10⁻⁹'], 2, S('6.0', -9), S('6.0', 9),
    [S('6.0', -8), S('6.0', -7), S('6.0', -6), S('6.0', -10), S('6.0', -11), S('6.0', -12)]],
  ['25 \u00b5L = ? mL', ['\u00b5L', '10⁻⁶', 'mL', '10⁻³', 'L', '10⁻³'], 2, '0.025', S('2.5', 4),
    ['0.25', '2.5', '25', '0.0025', '0.00025', S('2.5', -5)]],
  ['4.2 MJ = ? kJ', ['MJ', '10⁶', 'kJ', '10³', 'J', '10³'], 2, S('4.2', 3), '0.0042',
    [S('4.2', 4), S('4.2', 5), S('4.2', 6), S('4.2', 2), '42', '4.2']],
  ['150 pm = ? nm', ['pm', '10⁻¹²', 'nm', '10⁻⁹', 'm', '10⁻³'], 3, '0.150', S('1.50', 5),
    ['1.50', '15.0', S('1.50', 2), '0.0150', '0.00150', '0.000150']],
  ['3.0 m = ? km', ['m', '1', 'km', '10³', 'm', '10⁻³'], 2, '0.0030', S('3.0', 3),
    ['0.030', '0.30', '3.0', '0.00030', S('3.0', -5), S('3.0', -6)]],
  ['0.50 dm = ? mm', ['dm', '10⁻¹', 'mm', '10⁻³', 'm', '10²'], 2, S('5.0', 1), '0.0050',
    [S('5.0', 2), S('5.0', 3), S('5.0', 4), '5.0', '0.50', '0.050']],
  ['8.0 GHz = ? MHz', ['GHz', '10⁹', 'MHz', '10⁶', 'Hz', '10³'], 2, S('8.0', 3), '0.0080',
    [S('8.0', 4), S('8.0', 5), S('8.0', 6), S('8.0', 2), S('8.0', 1), '8.0']],
];

// q4's equivalences: question, answer, the pool of wrong options in table order (never the
// question's own quantity: "1 mL" is not offered for "1 mL equals…").
const EQUIV = [
  ['1 cm³', '1 mL', ['1 L', '1000 L', '10⁴ cm²', '10³ g', '10 Å', '10⁻² Å']],
  ['1 dm³', '1 L', ['1 mL', '1000 L', '10⁴ cm²', '10⁻³ L', '10³ g', '10 Å', '10⁻² Å']],
  ['1 m³', '1000 L', ['1 mL', '1 L', '10⁴ cm²', '10⁻³ L', '10³ g', '10 Å', '10⁻² Å']],
  ['1 m²', '10⁴ cm²', ['1 mL', '1 L', '1000 L', '10⁻³ L', '10³ g', '10 Å', '10⁻² Å']],
  ['1 mL', '10⁻³ L', ['1 L', '1000 L', '10⁴ cm²', '10³ g', '10 Å', '10⁻² Å']],
  ['1 kg', '10³ g', ['1 mL', '1 L', '1000 L', '10⁴ cm²', '10⁻³ L', '10 Å', '10⁻² Å']],
  ['1 nm', '10 Å', ['1 mL', '1 L', '1000 L', '10⁴ cm²', '10⁻³ L', '10³ g', '10⁻² Å']],
  ['1 pm', '10⁻² Å', ['1 mL', '1 L', '1000 L', '10⁴ cm²', '10⁻³ L', '10³ g', '10 Å']],
];

inBrowsers('quiz question generators', (ctx) => {
  pageTest(ctx, 'q1 asks the factor of each named prefix, wrong options from the other 23', { once: true }, async ({ page }) => {
    await page.evaluate(installDraws);
    const got = await page.evaluate((n) => [...Array(n).keys()].map((i) =>
      __d.run([__d.pick(i, n), ...__d.shuf(n - 1), ...__d.shuf(4)], MP._t.QG[0])), NAMED.length);
    got.forEach((r, i) => {
      const [name, sym, factor] = NAMED[i];
      const others = NAMED.filter((_, j) => j !== i).slice(0, 3).map((p) => p[2]);
      assert.deepEqual(r, {
        q: `What factor does the prefix <b>${name}</b> (${sym}) stand for?`,
        o: [factor, ...others], a: factor, why: `${name} = ${factor}.`,
      }, name);
    });
    // Deca's factor keeps its superscript one, even among the wrong options of another prefix.
    // Kilo (index 9) with deca (index 10 among the other 23) shuffled to the front.
    const perm = [10, ...[...Array(23).keys()].filter((j) => j !== 10)];
    const deca = await page.evaluate((p) => __d.run([__d.pick(9, 24), ...__d.shuf(23, p), ...__d.shuf(4)],
      MP._t.QG[0]), perm);
    assert.deepEqual(deca.o, ['10³', '10¹', '10³⁰', '10²⁷']);
  });

  pageTest(ctx, 'q2 asks the symbol of each named prefix and explains case and the micro sign', { once: true }, async ({ page }) => {
    await page.evaluate(installDraws);
    const got = await page.evaluate((n) => [...Array(n).keys()].map((i) =>
      __d.run([__d.pick(i, n), ...__d.shuf(n - 1), ...__d.shuf(4)], MP._t.QG[1])), NAMED.length);
    const special = {
      milli: 'The symbol for milli is m. Case matters: m = milli (10⁻³), M = mega (10⁶).',
      mega: 'The symbol for mega is M. Case matters: m = milli (10⁻³), M = mega (10⁶).',
      micro: 'The symbol for micro is \u00b5 (Greek mu; "u" is used only when \u00b5 cannot be typed).',
    };
    got.forEach((r, i) => {
      const [name, sym] = NAMED[i];
      const others = NAMED.filter((_, j) => j !== i).slice(0, 3).map((p) => p[1]);
      assert.deepEqual(r, {
        q: `What is the symbol for <b>${name}</b>?`,
        o: [sym, ...others], a: sym, why: special[name] ?? `The symbol for ${name} is ${sym}.`,
      }, name);
    });
    // Deca (index 11) with deci (index 11 among the other 23) shuffled to the front: "da" beside "d".
    const perm = [11, ...[...Array(23).keys()].filter((j) => j !== 11)];
    const deca = await page.evaluate((p) => __d.run([__d.pick(11, 24), ...__d.shuf(23, p), ...__d.shuf(4)],
      MP._t.QG[1]), perm);
    assert.deepEqual(deca.o, ['da', 'd', 'Q', 'R']);
    assert.equal(deca.why, 'The symbol for deca is da.');
  });

  pageTest(ctx, 'q3 converts each of its eleven values keeping significant figures', { once: true }, async ({ page }) => {
    await page.evaluate(installDraws);
    // Three orders of the near misses bring each pair of them to the two places that are kept.
    const orders = [[0, 1, 2, 3, 4, 5], [2, 3, 0, 1, 4, 5], [4, 5, 0, 1, 2, 3]];
    const got = await page.evaluate((n, orders) => [...Array(n).keys()].map((i) => orders.map((ord) =>
      __d.run([__d.pick(i, n), ...__d.shuf(6, ord), ...__d.shuf(4)], MP._t.QG[2]))), PAIRS.length, orders);
    got.forEach((recs, i) => {
      const [q, [fu, ff, tu, tf, b, df], n, ans, rev, near] = PAIRS[i];
      const why = `1 ${fu} = ${ff} ${b} and 1 ${tu} = ${tf} ${b}, so multiply by ${df}. ` +
        `Keep ${n} significant figure${n > 1 ? 's' : ''}.`;
      recs.forEach((r, j) => {
        const [k1, k2] = orders[j];
        assert.deepEqual(r, { q, o: [ans, rev, near[k1], near[k2]], a: ans, why }, `${q} near misses ${k1}, ${k2}`);
      });
    });
    assert.equal(got[0][0].why, '1 kg = 10³ g and 1 g = 1 g, so multiply by 10³. Keep 2 significant figures.');
    assert.equal(got[7][0].why, '1 pm = 10⁻¹² m and 1 nm = 10⁻⁹ m, so multiply by 10⁻³. Keep 3 significant figures.');
  });

  pageTest(ctx, 'q4 draws its wrong options from the pool of each equivalence', { once: true }, async ({ page }) => {
    await page.evaluate(installDraws);
    const got = await page.evaluate((rows) => rows.map(([, , pool], i) => pool.map((_, r) => {
      // Rotate the pool by r, so that every member comes first once.
      const rot = pool.map((__, j) => (j + r) % pool.length);
      return __d.run([__d.pick(i, rows.length), ...__d.shuf(pool.length, rot), ...__d.shuf(4)], MP._t.QG[3]);
    })), EQUIV);
    got.forEach((recs, i) => {
      const [q, a, pool] = EQUIV[i];
      recs.forEach((r, k) => {
        const wrong = [0, 1, 2].map((j) => pool[(k + j) % pool.length]);
        assert.deepEqual(r, { q: `${q} equals…`, o: [a, ...wrong], a, why: `${q} = ${a}.` }, `${q} rotated ${k}`);
      });
    });
  });

  pageTest(ctx, 'records keep their invariants over thousands of real draws', { once: true }, async ({ page }) => {
    const stats = await page.evaluate(() => {
      const N = 3000, btn = document.createElement('button');
      return MP._t.QG.map((gen) => {
        const faults = [], pos = [0, 0, 0, 0], seen = new Set();
        for (let i = 0; i < N; i++) {
          const r = gen();
          const why = [];
          if (!Array.isArray(r.o) || r.o.length !== 4) why.push('not four options');
          else {
            if (new Set(r.o).size !== 4) why.push('repeated option');
            if (r.o.filter((o) => o === r.a).length !== 1) why.push('answer not once among the options');
            pos[r.o.indexOf(r.a)]++;
            for (const o of r.o) {
              seen.add(o);
              btn.innerHTML = o;
              if (btn.innerHTML !== o) why.push(`option reads back as ${JSON.stringify(btn.innerHTML)}`);
            }
          }
          if (typeof r.q !== 'string' || typeof r.why !== 'string') why.push('prompt or explanation missing');
          if (why.length && faults.length < 5) faults.push(`${JSON.stringify(r)}: ${why.join(', ')}`);
        }
        return { faults, pos, seen: [...seen] };
      });
    });
    stats.forEach(({ faults, pos }, g) => {
      assert.deepEqual(faults, [], `q${g + 1}`);
      assert.ok(pos.every((c) => c > 0), `q${g + 1}: the correct option lands in every place (${pos})`);
    });
    // Across many questions the options of q1 and q2 are exactly the 24 factors and symbols:
    // deca's "10¹" appears, a bare "1" or "10" never does.
    assert.deepEqual(stats[0].seen.sort(), NAMED.map((p) => p[2]).sort());
    assert.deepEqual(stats[1].seen.sort(), NAMED.map((p) => p[1]).sort());
    assert.deepEqual(stats[3].seen.sort(), EQUIV.map((e) => e[1]).sort());
  });
});
