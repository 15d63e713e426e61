// Accessibility audit with axe-core of every pane and of the quiz's question and answered states,
// and what assistive technology is told: names, states, descriptions and live regions.
// The few findings that the page's fixed design causes are listed in docs/accessibility.md and
// named here, so that any new finding fails.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { inBrowsers, pageTest, assert, LAST, typeInto, answerQuestions } from './harness.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Findings that come from the page's fixed colours, each with the elements it may name.
const KNOWN = {
  // The footer's brand is drawn at 75% opacity over muted text, lighter than 4.5:1.
  'color-contrast': ['.brand', '.mark'],
};

// The rule sets of WCAG 2.0, 2.1 and 2.2, levels A and AA.
const WCAG = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// Violations of axe's default rules (or only of the rules carrying one of `tags`), less the known.
async function audit(page, tags) {
  await page.evaluate(AXE);
  const violations = await page.evaluate(async (only) => {
    const opts = { resultTypes: ['violations'] };
    if (only) opts.runOnly = { type: 'tag', values: only };
    const res = await window.axe.run(document, opts);
    return res.violations.map((v) => ({ id: v.id, impact: v.impact, targets: v.nodes.map((n) => n.target.join(' ')) }));
  }, tags);
  return violations
    .map((v) => ({ ...v, targets: v.targets.filter((t) => !(KNOWN[v.id] || []).some((k) => t.includes(k))) }))
    .filter((v) => v.targets.length > 0);
}

const PANES = ['table', 'convert', 'ladder', 'practice', 'quiz'];

inBrowsers('accessibility', (ctx) => {
  for (const key of PANES) {
    pageTest(ctx, `the ${key} pane has no avoidable violations`, { hash: `#${key}` }, async ({ page }) => {
      assert.deepEqual(await audit(page), []);
    });
  }

  pageTest(ctx, 'an answered quiz question and the score screen have no avoidable violations', { hash: '#quiz' }, async ({ page }) => {
    await page.click('.qo');
    assert.deepEqual(await audit(page), [], 'answered question');
    for (let i = 0; i < 12; i++) {
      if (i > 0) await page.click('.qo');
      await page.click('.qfb .btn');
    }
    assert.match(await page.$eval('#quizBody h3', (h) => h.textContent), /^Score: \d+ \/ 12$/);
    assert.deepEqual(await audit(page), [], 'score screen');
  });

  pageTest(ctx, 'the open Download menu has no avoidable violations', async ({ page }) => {
    await page.click('#dlBtn');
    assert.deepEqual(await audit(page), []);
  });
});

// With the draws LAST the quiz's right option comes first, so a click on the second marks a wrong
// choice next to the right answer.

// The states to audit: each pane, and the states that add content or open something.
const STATES = [
  ['prefix table', {}],
  ['converter', { hash: '#convert' }],
  ['converter error', { hash: '#convert' }, (page) => typeInto(page, '#cV', 'abc')],
  ['ladder', { hash: '#ladder' }],
  ['practice feedback', { hash: '#practice' }, async (page) => { await page.type('#prA', '1'); await page.click('#prChk'); }],
  ['quiz question', { hash: '#quiz', random: LAST }],
  ['answered quiz question', { hash: '#quiz', random: LAST }, (page) => page.click('.qo:nth-child(2)')],
  ['quiz score', { hash: '#quiz', random: LAST }, (page) => answerQuestions(page)],
  ['quiz score with the review of twelve missed', { hash: '#quiz', random: LAST }, async (page) => {
    for (let i = 0; i < 12; i++) {
      await page.click('.qo:nth-child(2)');
      await page.click('.qfb .btn');
    }
  }],
  ['open Download menu', {}, (page) => page.click('#dlBtn')],
];

inBrowsers('WCAG 2.2 A and AA', (ctx) => {
  for (const width of [1280, 390]) {
    for (const [name, opts, act] of STATES) {
      pageTest(ctx, `${name} at ${width}px: no avoidable violation`, { ...opts, viewport: { width, height: 800 } },
        async ({ page }) => {
          if (act) await act(page);
          assert.deepEqual(await audit(page, WCAG), []);
        });
    }
  }
});

// Runs fn(cdp, nodeId) over a Chromium DevTools session, nodeId being the DOM node at `sel`.
async function withNode(page, sel, fn) {
  const cdp = await page.createCDPSession();
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: sel });
    assert.ok(nodeId, `no element ${sel}`);
    return await fn(cdp, nodeId);
  } finally {
    await cdp.detach();
  }
}

// Chromium's accessibility tree for one element: role, name, description, whether it is left
// out, and its properties (live, expanded, disabled, ...).
const axNode = (page, sel) => withNode(page, sel, async (cdp, nodeId) => {
  const { nodes: [n] } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  const props = Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value]));
  return { role: n.role?.value, name: n.name?.value, description: n.description?.value, ignored: n.ignored, ...props };
});

// The text Chromium exposes inside one element, in order, generated text included: read from
// one snapshot of the whole tree, so that nothing changes under the walk.
const axText = (page, sel) => withNode(page, sel, async (cdp, nodeId) => {
  const { node: { backendNodeId } } = await cdp.send('DOM.describeNode', { nodeId });
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const walk = (n) => (n.role?.value === 'StaticText' ? n.name.value
    : (n.childIds || []).map((id) => walk(byId.get(id))).join(''));
  const start = nodes.find((n) => n.backendDOMNodeId === backendNodeId);
  assert.ok(start, `${sel} is not in the accessibility tree`);
  return walk(start);
});

// The element at `sel` must be among those that the browser's accessibility tree names `name`
// (an ARIA query, answered by each engine from its own tree; in WebKit, whose WebDriver has no
// such query, the name it computes for that element).
async function namedAs(page, name, sel) {
  if (page.computedLabel) {
    assert.equal(await page.computedLabel(sel), name, `${sel} is not named "${name}"`);
    return;
  }
  const found = await page.$$(`::-p-aria(${name})`);
  const hits = await Promise.all(found.map((h) => h.evaluate((e, s) => e === document.querySelector(s), sel)));
  assert.ok(hits.includes(true), `${sel} is not named "${name}" (${found.length} other elements are)`);
}

// [what, page options, set-up, [selector, expected name (both engines), expected Chromium node]]
const AX = [
  ['converter', { hash: '#convert' }, null, [
    ['#cSw', 'Swap prefixes', { role: 'button', description: 'Swap' }],
    ['#pane-convert .ctl > span', null, { ignored: true }],
    // The result region is not live: what it says goes through the status region #say.
    ['#cOut', null, { live: undefined }],
    ['#cOut ol', null, { role: 'list' }],
    ['#say', null, { role: 'status', live: 'polite' }],
  ]],
  ['practice', { hash: '#practice' }, null, [
    ['#prA', 'Your answer', { role: 'textbox', description: (page) => page.$eval('#prQ', (q) => q.textContent) }],
    ['#prFb', null, { live: undefined }],
  ]],
  ['table and ladder', {}, null, [
    ['#pane-table [role="region"]', 'Prefix table', { role: 'region' }],
    ['#dlBtn', 'Download ▾', { role: 'button', expanded: false }],
    ['svg.ladder', null, { role: 'image', name: 'Metric ladder from kilo down to milli',
      description: (page) => page.$eval('svg.ladder', (g) => g.getAttribute('aria-description')) }, 'ladder'],
  ]],
  ['open menu', {}, (page) => page.click('#dlBtn'), [
    ['#dlBtn', 'Download ▾', { expanded: true }],
  ]],
  ['answered quiz', { hash: '#quiz', random: LAST }, (page) => page.click('.qo:nth-child(2)'), [
    ['#quizBody', null, { live: undefined }],
    ['.qo.ok', '10⁻³⁰ (correct answer)', { role: 'button', disabled: true }],
    ['.qo.bad', '10³⁰ (your answer, not correct)', { role: 'button', disabled: true }],
    ['.qfb .btn', 'Next question →', { focused: true }],
  ]],
  // The third question of this quiz converts 8.0 GHz; its right answer is 8.0 × 10<sup>3</sup>.
  ['a conversion question', { hash: '#quiz', random: LAST }, (page) => answerQuestions(page, 2), [
    ['.qo:first-child', '8.0 × 10 to the power 3', { role: 'button' }],
    ['.qq', null, { role: 'heading', focused: true }],
  ]],
];

inBrowsers('what assistive technology is told', (ctx) => {
  for (const [what, opts, act, rows] of AX) {
    pageTest(ctx, `names, states, descriptions and live regions: ${what}`, opts, async ({ page }) => {
      if (act) await act(page);
      for (const [sel, name, node, tab] of rows) {
        if (tab) await page.evaluate((k) => MP.open(k), tab);
        if (name) await namedAs(page, name, sel);
        if (ctx.engine !== 'chromium') continue;
        const got = await axNode(page, sel);
        for (const [key, want] of Object.entries(node)) {
          const value = typeof want === 'function' ? await want(page) : want;
          assert.equal(got[key], value, `${sel}: ${key}`);
        }
      }
    });
  }

  pageTest(ctx, 'raised exponents are read as powers, in results, steps, feedback and the table note',
    { hash: '#convert', skip: ctx.engine !== 'chromium' && 'the text runs are read from Chromium\'s accessibility tree, over its DevTools protocol' },
    async ({ page }) => {
      assert.equal(await axText(page, '#cOut .res'), '2.5 km = 2.5 × 10 to the power 6 mm');
      assert.equal(await axText(page, '#cOut li:last-child'), 'Answer: 2.5 × 10 to the power 6 mm.');
      await typeInto(page, '#cV', '3');
      await page.select('#cF', '24');
      assert.equal(await axText(page, '#cOut .res'), '3 qm = 3 × 10 to the power -27 mm');
      await page.evaluate(() => MP.open('table'));
      assert.match(await axText(page, '#pane-table p.small'), /beyond 10 to the power ±12 are/);
    });

  // The marks are drawn by the stylesheet, so the options' markup and read-back stay as they are;
  // Windows contrast themes (forced colours, emulated in Chromium) keep them.
  pageTest(ctx, 'answered options carry a ✓ or ✗ besides their colour, also in forced colours', { hash: '#quiz', random: LAST },
    async ({ page }) => {
      await page.click('.qo:nth-child(2)');
      const marks = () => page.evaluate(() => [...document.querySelectorAll('.qo')].map((b) => {
        const after = getComputedStyle(b, '::after');
        return [b.innerHTML, after.content.startsWith('"') ? after.content.slice(0, 3) : after.content, after.float];
      }));
      const want = [['10⁻³⁰', '"✓"', 'right'], ['10³⁰', '"✗"', 'right'], ['10²⁷', 'none', 'none'], ['10²⁴', 'none', 'none']];
      assert.deepEqual(await marks(), want);
      if (ctx.engine !== 'chromium') return;
      await page.emulateMediaFeatures([{ name: 'forced-colors', value: 'active' }]);
      assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), 'forced colours are on');
      assert.deepEqual(await marks(), want);
    });

  // The document stays the only record of the open pane; the current tab and the menu's state
  // follow every way of changing them.
  pageTest(ctx, 'the current tab and the menu state stay in step', async ({ page }) => {
    const state = () => page.evaluate(() => ({
      current: [...document.querySelectorAll('.tab')].filter((t) => t.hasAttribute('aria-current'))
        .map((t) => `${t.dataset.tab}=${t.getAttribute('aria-current')}`),
      on: [...document.querySelectorAll('.tab.on')].map((t) => t.dataset.tab),
      expanded: document.querySelector('#dlBtn').getAttribute('aria-expanded'),
      controls: document.querySelector('#dlBtn').getAttribute('aria-controls'),
      hidden: document.querySelector('#dlMenu').hidden,
    }));
    assert.deepEqual(await state(), { current: ['table=page'], on: ['table'], expanded: 'false', controls: 'dlMenu', hidden: true });
    await page.click('.tab[data-tab="ladder"]');
    assert.deepEqual((await state()).current, ['ladder=page']);
    await page.evaluate(() => { location.hash = '#quiz'; });
    await page.waitForFunction(() => document.querySelector('.tab.on')?.dataset.tab === 'quiz');
    assert.deepEqual((await state()).current, ['quiz=page']);
    await page.evaluate(() => MP.open('nothing'));
    assert.deepEqual((await state()).current, []);
    await page.evaluate(() => MP.open('convert'));
    assert.deepEqual((await state()).current, ['convert=page']);

    const menu = async () => { const s = await state(); return [s.expanded, s.hidden]; };
    await page.click('#dlBtn');
    assert.deepEqual(await menu(), ['true', false]);
    await page.click('#dlBtn');
    assert.deepEqual(await menu(), ['false', true]);
    await page.click('#dlBtn');
    await page.click('main');
    assert.deepEqual(await menu(), ['false', true]);
  });
});
