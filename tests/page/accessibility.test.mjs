// Accessibility audit with axe-core of every pane and of the quiz's question and answered states,
// and what assistive technology is told: names, states, descriptions and live regions.
// The few findings that the page's fixed design causes are listed in docs/accessibility.md and
// named here, so that any new finding fails.
import { inBrowsers, pageTest, assert, LAST, typeInto, answerQuestions, drawn, ariaNamed } from './harness.mjs';
import { audit, contrast, STATES, PRACTICE_THEN_LAST, PANES, openPane } from './audit.mjs';

inBrowsers('WCAG 2.2 A and AA, and axe\'s other rules', (ctx) => {
  for (const width of [1280, 390]) {
    pageTest(ctx, `every pane and state at ${width}px: no avoidable violation`, { random: PRACTICE_THEN_LAST, viewport: { width, height: 800 } },
      async ({ page }) => {
        const found = {};
        for (const [name, act] of STATES) {
          if (act) await act(page);
          found[name] = await audit(page);
        }
        assert.deepEqual(found, Object.fromEntries(STATES.map(([name]) => [name, []])));
      });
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
  assert.ok(await ariaNamed(page, name, sel), `${sel} is not named "${name}"`);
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
    ['.qo.ok', '10 to the power minus 30 (correct answer)', { role: 'button', disabled: true }],
    ['.qo.bad', '10 to the power 30 (your answer, not correct)', { role: 'button', disabled: true }],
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
      assert.equal(await axText(page, '#cOut li:first-child'), '1 km = 10 to the power 3 m and 1 mm = 10 to the power minus 3 m.');
      await typeInto(page, '#cV', '3');
      await page.select('#cF', '24');
      assert.equal(await axText(page, '#cOut .res'), '3 qm = 3 × 10 to the power -27 mm');
      await page.evaluate(() => MP.open('table'));
      const note = await axText(page, '#pane-table p.small');
      assert.match(note, /\(US and modern English\): 10 to the power 9 = billion\./);
      assert.match(note, /beyond 10 to the power plus or minus 12 are/);
      assert.equal(await axText(page, '#pT tr:nth-child(17) td:nth-child(3)'), '10 to the power minus 3', 'milli');
    });

  // The marks are drawn by the stylesheet, so the options' markup and read-back stay as they are;
  // Windows contrast themes (forced colours, emulated in Chromium) keep them.
  pageTest(ctx, 'answered options carry a ✓ or ✗ besides their colour, also in forced colours', { hash: '#quiz', random: LAST },
    async ({ page }) => {
      await page.click('.qo:nth-child(2)');
      const marks = () => page.evaluate(() => [...document.querySelectorAll('.qo')].map((b) => {
        const after = getComputedStyle(b, '::after');
        return [b.innerHTML, after.content.startsWith('"') ? after.content.slice(0, 3) : after.content, after.float];
      })).then((all) => all.map(([html, ...rest]) => [drawn(html), ...rest]));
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

// Powers of ten as screen readers find them in the page itself: words, never "10" followed by
// raised characters, which each reader spells out after its own symbol table ("10 superscript
// minus superscript 3", "10 inverse superscript 3").
const RAISED = /(?:\d|\))[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]/;
// The places with powers, in the order one page goes through them. With the draws
// PRACTICE_THEN_LAST the first question asks for quecto's factor (four powers as options) and the
// third converts 8.0 GHz.
const WHERE = [
  ['table', null],
  ['converter, cubed', async (page) => { await openPane('convert')(page); await page.select('#cP', '3'); }],
  ['ladder', openPane('ladder')],
  ['practice feedback', async (page) => { await openPane('practice')(page); await page.type('#prA', '1'); await page.click('#prChk'); }],
  ['quiz question with powers as options', openPane('quiz')],
  ['answered quiz question', (page) => page.click('.qo:nth-child(2)')],
  ['quiz: the explanation of a conversion question', async (page) => {
    await page.click('.qfb .btn');
    await answerQuestions(page, 1);
    await page.click('.qo');
  }],
];

// What screen readers read, from Chromium's accessibility tree: not what is hidden, nor the
// drawing's own text, which its role of image makes presentational (its name and description
// stand for it). Each name and description as "role: text".
async function readTexts(page) {
  const cdp = await page.createCDPSession();
  try {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const inImage = (n) => { for (let p = byId.get(n.parentId); p; p = byId.get(p.parentId)) if (p.role?.value === 'image') return true; return false; };
    return nodes.filter((n) => !n.ignored && !inImage(n))
      .flatMap((n) => [n.name?.value, n.description?.value].filter(Boolean).map((t) => `${n.role?.value}: ${t}`));
  } finally {
    await cdp.detach();
  }
}

inBrowsers('powers of ten in words', (ctx) => {
  for (const width of [1280, 390]) {
    pageTest(ctx, `no accessible name or text holds raised digits, in every place with powers, at ${width}px`,
      { random: PRACTICE_THEN_LAST, viewport: { width, height: 800 }, skip: ctx.engine !== 'chromium' && 'read from Chromium\'s accessibility tree, over its DevTools protocol' },
      async ({ page }) => {
        const found = {};
        for (const [what, act] of WHERE) {
          if (act) await act(page);
          const texts = await readTexts(page);
          assert.ok(texts.some((t) => t.includes('to the power')), `${what}: no power in words found`);
          found[what] = texts.filter((t) => RAISED.test(t));
        }
        assert.deepEqual(found, Object.fromEntries(WHERE.map(([what]) => [what, []])));
      });
  }
});

inBrowsers('powers of ten in words, not copied', (ctx) => {
  // The words are for screen readers alone: a selection, what copying takes, holds the text as drawn.
  pageTest(ctx, 'a selection of text with powers holds them as drawn', { hash: '#quiz', random: LAST }, async ({ page }) => {
    await page.click('.qo');
    const selected = await page.evaluate(() => [['table', '#pane-table p.small'], ['convert', '#cOut ol'], ['quiz', '.qfb p']].map(([key, sel]) => {
      MP.open(key);
      const r = document.createRange();
      r.selectNodeContents(document.querySelector(sel));
      getSelection().removeAllRanges();
      getSelection().addRange(r);
      return getSelection().toString().replace(/\s+/g, ' ').trim();
    }));
    assert.ok(selected[0].includes('(US and modern English): 10⁹ = billion. Decimal values beyond 10±12 are'), selected[0]);
    assert.ok(selected[1].startsWith('1 km = 10³ m and 1 mm = 10⁻³ m. Exponent change: 3 − (-3) = 6, so multiply by 10⁶ (move'), selected[1]);
    assert.equal(selected[2], 'Correct. quecto = 10⁻³⁰.');
  });
});

// Each text box's and list's border colour and the colour of what is behind it.
const edges = (page) => page.evaluate(() => [...document.querySelectorAll('input, select')]
  .filter((e) => e.getClientRects().length > 0).map((e) => {
    let under = e.parentElement;
    while (getComputedStyle(under).backgroundColor.replace(/\s/g, '').match(/rgba\(.*,0\)|transparent/)) under = under.parentElement;
    return { id: e.id, border: getComputedStyle(e).borderTopColor, behind: getComputedStyle(under).backgroundColor };
  }));

inBrowsers('controls at every width', (ctx) => {
  pageTest(ctx, 'text boxes and lists stand out from the card at 3:1 or more, at rest, hovered and focused',
    { hash: '#convert' }, async ({ page }) => {
      for (const key of ['convert', 'practice']) {
        await page.evaluate((k) => MP.open(k), key);
        const ids = (await edges(page)).map((e) => e.id);
        assert.ok(ids.length > 0, `controls in ${key}`);
        for (const id of ids) {
          for (const state of ['rest', 'hover', 'focus']) {
            if (state === 'hover') await page.hover(`#${id}`);
            if (state === 'focus') await page.focus(`#${id}`);
            const e = (await edges(page)).find((x) => x.id === id);
            const ratio = contrast(e.border, e.behind);
            assert.ok(ratio >= 3, `#${id} ${state}: ${e.border} on ${e.behind} is ${ratio.toFixed(2)}:1`);
          }
          await page.mouse.move(0, 0);
        }
      }
    });

  pageTest(ctx, 'the converter\'s value box and lists have visible labels, part of their names, at every width',
    { hash: '#convert' }, async ({ page }) => {
      for (const width of [320, 390, 800, 1280]) {
        await page.setViewport({ width, height: 800 });
        const labels = await page.evaluate(() => ['cV', 'cF', 'cB', 'cP', 'cT'].map((id) => {
          const c = document.getElementById(id), label = c.closest('label'), text = label?.firstChild.nodeValue.trim();
          const r = document.createRange();
          r.selectNodeContents(label.firstChild);
          const box = r.getBoundingClientRect();
          return {
            id, text, drawn: box.width > 0 && box.height > 0 && box.left >= 0 && box.right <= innerWidth,
            inName: (c.getAttribute('aria-label') ?? text).toLowerCase().includes(text.toLowerCase()),
          };
        }));
        assert.deepEqual(labels.map((l) => [l.id, l.text]),
          [['cV', 'value'], ['cF', 'from'], ['cB', 'unit'], ['cP', 'power (metre only)'], ['cT', 'to']]);
        for (const l of labels) assert.ok(l.drawn && l.inName, `${width}px: #${l.id}'s label ${JSON.stringify(l)}`);
      }
    });

  pageTest(ctx, 'the tab bar shows every tab without sideways scrolling at 320 px, one row where one fits', async ({ page }) => {
    for (const width of [320, 390, 600, 601, 800, 1280]) {
      await page.setViewport({ width, height: 800 });
      const bar = await page.evaluate(() => {
        const nav = document.querySelector('nav.tabs');
        const tabs = [...nav.querySelectorAll('.tab')].map((t) => t.getBoundingClientRect());
        return {
          scrolls: nav.scrollWidth > nav.clientWidth,
          inside: tabs.every((b) => b.left >= 0 && b.right <= document.documentElement.clientWidth),
          rows: new Set(tabs.map((b) => Math.round(b.top))).size,
        };
      });
      assert.deepEqual([bar.scrolls, bar.inside], [false, true], `${width}px`);
      if (width >= 601) assert.equal(bar.rows, 1, `${width}px: one row`);
    }
  });
});

// WCAG's text spacing (1.4.12): with it, no text is cut off by a box that hides what overflows,
// and the page still does not scroll sideways.
const SPACING = '*{line-height:1.5!important;letter-spacing:.12em!important;word-spacing:.16em!important}' +
  'p{margin-bottom:2em!important}';

inBrowsers('text spacing', (ctx) => {
  for (const width of [1280, 390]) {
    pageTest(ctx, `with WCAG's text spacing at ${width}px no text is cut off`, { viewport: { width, height: 800 } },
      async ({ page }) => {
        for (const key of PANES) {
          const cut = await page.evaluate((k, css) => {
            MP.open(k);
            if (k === 'quiz') document.querySelector('.qo').click();
            if (!document.querySelector('#spacing')) document.head.insertAdjacentHTML('beforeend', `<style id="spacing">${css}</style>`);
            const hides = (e) => /hidden|clip/.test(getComputedStyle(e).overflowX + getComputedStyle(e).overflowY);
            // Text that is not drawn at all (the quiz's review, held back until the score) is cut off for nobody.
            const clipped = [...document.querySelectorAll(`#pane-${k} *, header *`)]
              .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility === 'visible')
              .filter((e) => hides(e) && !e.closest('.sr, svg') && e.textContent.trim())
              .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
              .map((e) => e.id || e.className || e.tagName);
            const sideways = document.documentElement.scrollWidth > document.documentElement.clientWidth;
            return { clipped, sideways };
          }, key, SPACING);
          assert.deepEqual(cut, { clipped: [], sideways: false }, key);
        }
      });
  }
});
