// The metric ladder pane: the staircase diagram, the step sizes, the rules and the equivalences,
// all static markup.
import { inBrowsers, pageTest, test, assert, PAGE_TEXT, dropWords } from './harness.mjs';

const MU = '\u00b5';

// Rungs from kilo (left) to milli (right): rect x, y, height, fill, then the three lines.
const RUNGS = [
  [20, 30, 320, '#dbe6ff', ['k', 'kilo', '10³']],
  [122, 68, 282, '#dbe6ff', ['h', 'hecto', '10²']],
  [224, 106, 244, '#dbe6ff', ['da', 'deca', '10¹']],
  [326, 144, 206, '#2453d6', ['m, g, L', 'base unit', '10⁰']],
  [428, 182, 168, '#dbe6ff', ['d', 'deci', '10⁻¹']],
  [530, 220, 130, '#dbe6ff', ['c', 'centi', '10⁻²']],
  [632, 258, 92, '#dbe6ff', ['m', 'milli', '10⁻³']],
];

// Each rung's texts: baseline offset from the rect's top, size, weight, fill (light rung, base rung).
const LINES = [[22, '16', '700', '#123'], [40, '12', null, '#345'], [56, '12', null, '#345']];

const CAPTIONS = [
  { x: '740', y: '40', anchor: 'end', size: '13', weight: null, fill: '#1e7a43', text: 'Down a step: × 10 (decimal right)' },
  { x: '740', y: '60', anchor: 'end', size: '13', weight: null, fill: '#b42318', text: 'Up a step: ÷ 10 (decimal left)' },
];

// Key texts of the seven rules, in list order.
const RULES = [
  ['no space', 'km', 'mL', `${MU}s`],
  ['Case matters', 'm is milli (10⁻³)', 'M is mega (10⁶)', 'p is pico', 'P is peta', 'mol/L', 'molar', 'mM', 'millimolar'],
  ['nm, not m' + MU + 'm', 'ng, not ' + MU + 'mg'],
  ['kilogram', 'base unit of mass', 'gram', 'mg, not ' + MU + 'kg', 'Mg', '1 tonne', 'not kkg'],
  ['cm³', '(cm)³ = 10⁻⁶ m³', 'not c(m³)'],
  [`${MU} (mu)`, '"u"', '"mc"', 'mcg', 'cannot be printed'],
  ['lower case', 'kilometre', 'mega'],
];

const EQUIVALENCES = [
  ['1 mL = 1 cm³', '1 L = 1 dm³ = 1000 cm³'],
  ['1 m³ = 1000 L', '1 Å = 0.1 nm = 100 pm'],
  [`1 ${MU}m = 1000 nm`, '1 t (tonne) = 1000 kg = 1 Mg'],
  ['1 mmol in 1 mL = 1 M', `1 ${MU}g/mL = 1 mg/L ≈ 1 ppm in water`],
];

// Attributes of every element of the diagram, in document order.
const readDiagram = (page) => page.evaluate(() => {
  const svg = document.querySelector('#pane-ladder svg');
  const attrs = (e) => Object.fromEntries([...e.attributes].map((a) => [a.name, a.value]));
  return {
    count: document.querySelectorAll('#pane-ladder svg').length,
    svg: attrs(svg),
    children: [...svg.children].map((e) => ({ tag: e.tagName, attrs: attrs(e), text: e.textContent, kids: e.children.length })),
  };
});

// The diagram's longer text alternative: every rung, and the rule for going up and down.
const LADDER_DESCRIPTION = 'Seven steps, left to right and each ten times smaller than the one before: ' +
  'kilo (k), 10 to the power 3; hecto (h), 10 to the power 2; deca (da), 10 to the power 1; the base unit (m, g, L), 1; ' +
  'deci (d), 10 to the power minus 1; centi (c), 10 to the power minus 2; milli (m), 10 to the power minus 3. ' +
  'Down a step: multiply by 10 (decimal point right). Up a step: divide by 10 (decimal point left).';

inBrowsers('metric ladder pane', (ctx) => {
  pageTest(ctx, 'the diagram draws seven rungs and two captions with their exact geometry', async ({ page }) => {
    const d = await readDiagram(page);
    assert.equal(d.count, 1);
    assert.deepEqual(d.svg, {
      class: 'ladder', viewBox: '0 0 760 380', role: 'img', 'aria-label': 'Metric ladder from kilo down to milli',
      'aria-description': LADDER_DESCRIPTION,
    });
    assert.deepEqual(d.children.map((c) => c.tag),
      [...RUNGS.flatMap(() => ['rect', 'text', 'text', 'text']), 'text', 'text']);

    RUNGS.forEach(([x, y, height, fill, lines], i) => {
      const [rect, ...texts] = d.children.slice(4 * i, 4 * i + 4);
      assert.deepEqual(rect.attrs, {
        x: String(x), y: String(y), width: '98', height: String(height), rx: '6', fill, stroke: '#2453d6',
      }, `rung ${i}`);
      assert.equal(y + height, 350, `rung ${i} stands on the floor`);
      const base = i === 3;
      texts.forEach((t, j) => {
        const [dy, size, weight, colour] = LINES[j];
        const expected = {
          x: String(x + 49), y: String(y + dy), 'text-anchor': 'middle', 'font-size': size, fill: base ? '#fff' : colour,
        };
        if (weight) expected['font-weight'] = weight;
        assert.deepEqual(t.attrs, expected, `rung ${i} line ${j + 1}`);
        assert.equal(t.text, lines[j]);
        assert.equal(t.kids, 0, 'plain characters, no sup or tspan');
      });
    });
    d.children.slice(-2).forEach((c, i) => {
      const { x, y, anchor, size, fill, text } = CAPTIONS[i];
      assert.deepEqual(c.attrs, { x, y, 'text-anchor': anchor, 'font-size': size, fill }, `caption ${i + 1}`);
      assert.equal(c.text, text);
    });
  });

  pageTest(ctx, 'the pane holds the step sizes, the seven rules and the eight equivalences', async ({ page }) => {
    await dropWords(page, '#pane-ladder');
    const p = await page.evaluate(() => {
      const sec = document.querySelector('#pane-ladder > .sec');
      const pane = document.querySelector('#pane-ladder');
      return {
        shape: [...sec.children].map((e) => e.tagName.toLowerCase() + (e.getAttribute('class') ? '.' + e.getAttribute('class') : '')),
        headings: [...sec.querySelectorAll('h2, h3')].map((h) => h.textContent),
        para: sec.querySelector(':scope > div.rungs + p').textContent,
        rules: [...sec.querySelectorAll(':scope > ol.steps > li')].map((li) => li.textContent),
        cells: [...sec.querySelectorAll('table.kvt tr')].map((tr) => [...tr.children].map((c) => `${c.tagName}:${c.textContent}`)),
        text: pane.textContent + [...pane.querySelectorAll('*')].map((e) => [...e.attributes].map((a) => a.value).join(' ')).join(' '),
        sups: pane.querySelectorAll('sup').length,
        ids: [...pane.querySelectorAll('[id]')].map((e) => e.id),
        controls: pane.querySelectorAll('button, input, select, textarea, a, [onclick], [tabindex]').length,
      };
    });
    assert.deepEqual(p.shape, ['h2', 'svg.ladder', 'div.rungs', 'p', 'h3', 'ol.steps', 'h3', 'table.kvt']);
    assert.deepEqual(p.headings, ['The metric ladder', 'Rules for writing prefixes', 'Handy equivalences']);

    for (const re of [/kilo/, /milli/, /\b10\b/, /1000/, /10³/, /up\w*,? mega, giga, tera,? …/i, /down\w*,? micro, nano, pico,? …/i]) {
      assert.match(p.para, re);
    }

    assert.equal(p.rules.length, 7);
    RULES.forEach((keys, i) => {
      for (const k of keys) assert.ok(p.rules[i].includes(k), `rule ${i + 1} should mention ${k}: ${p.rules[i]}`);
    });

    assert.deepEqual(p.cells, EQUIVALENCES.map((row) => row.map((c) => `TD:${c}`)));

    // One micro sign, one kind of quote, superscripts as characters.
    assert.ok(p.text.includes(MU));
    assert.ok(!p.text.includes('\u03bc'), 'Greek small mu instead of the micro sign');
    assert.ok(!/[\u2018\u2019\u201c\u201d]/.test(p.text), 'curly quotes');
    assert.equal(p.sups, 0);
    assert.deepEqual(p.ids, [], 'no ids besides the pane');
    assert.equal(p.controls, 0, 'nothing to click or type into');
  });

  pageTest(ctx, 'the diagram scales with the window, texts included', { hash: '#ladder', viewport: { width: 1280, height: 900 } }, async ({ page }) => {
    const measure = () => page.evaluate(() => {
      const svg = document.querySelector('#pane-ladder svg');
      const box = svg.getBoundingClientRect();
      return {
        w: box.width, h: box.height,
        room: svg.parentElement.clientWidth,
        caption: svg.querySelector('text[text-anchor="end"]').getBoundingClientRect().width,
      };
    });
    const wide = await measure();
    await page.setViewport({ width: 601, height: 900 });
    const narrow = await measure();
    assert.ok(wide.w > 0 && wide.w <= 760, `wide: ${wide.w}`);
    assert.ok(narrow.w < wide.w * 0.8, `narrow ${narrow.w} vs wide ${wide.w}`);
    assert.ok(narrow.w <= narrow.room, 'fits its card');
    for (const m of [wide, narrow]) assert.ok(Math.abs(m.h - m.w / 2) <= 1, `2:1 at ${m.w} x ${m.h}`);
    const shrink = narrow.w / wide.w;
    assert.ok(Math.abs(narrow.caption / wide.caption - shrink) < 0.05, 'the captions shrink with the drawing');
  });
});

// In a window too narrow for the drawing's text (at 390 px it would be about 5 px tall), the same
// steps stand stacked, in text at its own size; the drawing stays undrawn for screen readers.
const layout = (page) => page.evaluate(() => {
  const svg = document.querySelector('#pane-ladder svg'), rungs = document.querySelector('#pane-ladder .rungs');
  const box = svg.getBoundingClientRect(), texts = [];
  const walk = document.createTreeWalker(rungs, NodeFilter.SHOW_TEXT);
  while (walk.nextNode()) {
    const t = walk.currentNode, r = document.createRange();
    r.selectNodeContents(t);
    if (t.nodeValue.trim()) texts.push({ text: t.nodeValue, size: parseFloat(getComputedStyle(t.parentElement).fontSize), height: r.getBoundingClientRect().height });
  }
  return {
    svg: { w: box.width, display: getComputedStyle(svg).display, role: svg.getAttribute('role'), label: svg.getAttribute('aria-label') },
    rungs: { shown: rungs.getBoundingClientRect().height > 0, hidden: rungs.getAttribute('aria-hidden'), overflow: rungs.scrollWidth > rungs.clientWidth },
    steps: [...rungs.querySelectorAll('li')].map((li) => [...li.children].map((c) => c.textContent).concat(li.childNodes[1].nodeValue)),
    captions: [...rungs.querySelectorAll('p')].map((p) => p.textContent),
    texts,
  };
});

inBrowsers('metric ladder in narrow windows', (ctx) => {
  pageTest(ctx, 'at 390 px the steps stand stacked in text at least 12 px tall; at 601 px and wider the drawing', { hash: '#ladder' }, async ({ page }) => {
    for (const width of [320, 390, 600]) {
      await page.setViewport({ width, height: 900 });
      const l = await layout(page);
      assert.ok(l.svg.w <= 1 && l.svg.display !== 'none', `${width}: the drawing is undrawn but stays for screen readers (${l.svg.w}, ${l.svg.display})`);
      assert.deepEqual([l.svg.role, l.svg.label], ['img', 'Metric ladder from kilo down to milli']);
      assert.deepEqual(l.rungs, { shown: true, hidden: 'true', overflow: false }, `${width}: stacked steps`);
      assert.deepEqual(l.steps, RUNGS.map(([, , , , [sym, name, factor]]) => [sym, factor, name]));
      assert.deepEqual(l.captions, CAPTIONS.map((c) => c.text));
      const small = l.texts.filter((t) => t.size < 12 || t.height < 12);
      if (width === 390) assert.deepEqual(small, [], 'text under 12 px at 390 px');
    }
    for (const width of [601, 1280]) {
      await page.setViewport({ width, height: 900 });
      const l = await layout(page);
      assert.ok(l.svg.w > 500, `${width}: the drawing at ${l.svg.w} px`);
      assert.equal(l.rungs.shown, false, `${width}: no stacked steps`);
    }
  });
});

test('the page file writes the ladder rungs as self-closing rects', () => {
  const start = PAGE_TEXT.indexOf('<section class="pane" id="pane-ladder"');
  const src = PAGE_TEXT.slice(start, PAGE_TEXT.indexOf('</section>', start));
  assert.equal((src.match(/<rect\b[^>]*\/>/g) || []).length, 7);
  assert.ok(!src.includes('</rect>'));
  assert.ok(!/<sup\b/.test(src));
});
