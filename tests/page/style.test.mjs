// The page's look as the browser computes it: tokens, the stylesheet's rules where several meet,
// hover states, and the header layout at the widths where it changes.
import { inBrowsers, pageTest, assert } from './harness.mjs';

const C = {
  ink: '#1d2330', mut: '#5d6778', line: '#e3e7ee', bg: '#f7f8fb', pri: '#1f4fd1', pri2: '#e8eefc',
  white: '#fff', hoverLine: '#c5ccd8', green: '#1e7a43', red: '#b3261e',
};

// getComputedStyle reports colours as rgb(r, g, b); the stylesheet writes them in hex.
const rgb = (hex) => {
  let h = hex.slice(1);
  if (h.length === 3) h = [...h].map((c) => c + c).join('');
  const [r, g, b] = [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16));
  return `rgb(${r}, ${g}, ${b})`;
};
const norm = (v) => (typeof v === 'string' && v.startsWith('#') ? rgb(v) : v);

// Shorthands are not reliably serialised by getComputedStyle, so expand them into longhands.
const SIDES = ['top', 'right', 'bottom', 'left'];
function expand(prop, value) {
  if (!['margin', 'padding'].includes(prop)) return [[prop, norm(value)]];
  const v = value.split(' ').map((x) => (x === '0' ? '0px' : x));
  const all = [v[0], v[1] ?? v[0], v[2] ?? v[0], v[3] ?? v[1] ?? v[0]];
  return SIDES.map((s, i) => [`${prop}-${s}`, all[i]]);
}

// Reads the computed values of [selector, property, expected] rows (first match of each selector)
// and compares them all at once, so one failure message lists every deviation.
async function checkRows(page, rows) {
  const flat = rows.flatMap(([sel, prop, want]) => expand(prop, want).map(([p, w]) => [sel, p, w]));
  const got = await page.evaluate((list) => list.map(([sel, prop]) => {
    const el = document.querySelector(sel);
    return el ? getComputedStyle(el).getPropertyValue(prop).trim() : `no element ${sel}`;
  }), flat.map(([s, p]) => [s, p]));
  const bad = flat.map(([sel, prop, want], i) => ({ sel, prop, want, got: got[i] }))
    .filter((r) => r.got !== r.want);
  assert.deepEqual(bad, [], 'computed styles that differ');
}

const style = (page, sel, props) => page.$eval(sel, (el, ps) => {
  const cs = getComputedStyle(el);
  return Object.fromEntries(ps.map((p) => [p, cs.getPropertyValue(p)]));
}, props);

const rect = (page, sel) => page.$eval(sel, (el) => {
  const r = el.getBoundingClientRect();
  return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width, height: r.height };
});

const near = (a, b, msg, tol = 0.6) => assert.ok(Math.abs(a - b) <= tol, `${msg}: ${a} vs ${b}`);

inBrowsers('visual style', (ctx) => {
  pageTest(ctx, 'design tokens, base typography and the frame follow the stylesheet',
    { viewport: { width: 1280, height: 900 } }, async ({ page }) => {
      const tokens = await page.evaluate(() => {
        const cs = getComputedStyle(document.documentElement);
        return Object.fromEntries(['ink', 'mut', 'line', 'bg', 'pri', 'pri2']
          .map((t) => [t, cs.getPropertyValue(`--${t}`).trim().toLowerCase()]));
      });
      assert.deepEqual(tokens, { ink: C.ink, mut: C.mut, line: C.line, bg: C.bg, pri: C.pri, pri2: C.pri2 });

      const families = await page.evaluate(() => [document.documentElement, document.querySelector('#cSw'),
        document.querySelector('#cF'), document.querySelector('#cV')]
        .map((el) => getComputedStyle(el).fontFamily.replace(/["' ]/g, '')));
      for (const f of families) assert.equal(f, 'Inter,SegoeUI,system-ui,-apple-system,Roboto,Arial,sans-serif');

      const L = `1px solid ${rgb(C.line)}`;
      const EDGE = '1px solid rgb(124, 134, 153)';
      await checkRows(page, [
        ['body', 'margin', '0'],
        ['body', 'background-color', C.bg],
        ['body', 'color', C.ink],
        ['body', 'font-size', '15px'],
        ['body', 'line-height', '22.5px'],
        ['body', 'overflow-x', 'hidden'],
        ['.sec', 'box-sizing', 'border-box'],
        ['#cSw', 'box-sizing', 'border-box'],
        ['.muted.small sup', 'font-size', '8.75px'],
        ['.muted.small sup', 'line-height', '0px'],
        // header and its row
        ['header.top', 'background-color', C.white],
        ['header.top', 'border-bottom', L],
        ['header.top', 'position', 'sticky'],
        ['header.top', 'top', '0px'],
        ['header.top', 'z-index', '20'],
        ['.hwrap', 'max-width', '1400px'],
        ['.hwrap', 'padding', '6px 18px'],
        ['.hwrap', 'display', 'flex'],
        ['.hwrap', 'align-items', 'center'],
        ['.hwrap', 'column-gap', '16px'],
        ['.hwrap h1', 'font-size', '19px'],
        ['.hwrap h1', 'font-weight', '700'],
        ['.hwrap h1', 'letter-spacing', '-0.19px'],
        ['.hwrap h1', 'margin', '0'],
        ['.hwrap h1 span', 'color', C.mut],
        ['.hwrap h1 span', 'font-weight', '500'],
        ['nav.tabs', 'display', 'flex'],
        ['nav.tabs', 'flex-wrap', 'nowrap'],
        ['nav.tabs', 'column-gap', '4px'],
        ['nav.tabs', 'overflow-x', 'auto'],
        ['.tab:not(.on)', 'border-top-width', '0px'],
        ['.tab:not(.on)', 'background-color', 'rgba(0, 0, 0, 0)'],
        ['.tab:not(.on)', 'padding', '8px 12px'],
        ['.tab:not(.on)', 'border-top-left-radius', '8px'],
        ['.tab:not(.on)', 'font-size', '14px'],
        ['.tab:not(.on)', 'color', C.mut],
        ['.tab:not(.on)', 'font-weight', '400'],
        ['.tab:not(.on)', 'cursor', 'pointer'],
        ['.tab:not(.on)', 'white-space', 'nowrap'],
        ['.tab.on', 'background-color', C.pri2],
        ['.tab.on', 'color', C.pri],
        ['.tab.on', 'font-weight', '600'],
        ['.dl', 'position', 'relative'],
        ['#dlMenu', 'position', 'absolute'],
        ['#dlMenu', 'display', 'none'],
        ['#dlMenu', 'background-color', C.white],
        ['#dlMenu', 'border-top', L],
        ['#dlMenu', 'border-bottom-right-radius', '10px'],
        ['#dlMenu', 'box-shadow', 'rgba(20, 30, 60, 0.12) 0px 10px 30px 0px'],
        ['#dlMenu', 'padding', '6px'],
        ['#dlMenu', 'min-width', '270px'],
        ['#dlMenu', 'z-index', '30'],
        ['#dlOffline', 'display', 'block'],
        ['#dlOffline', 'text-align', 'start'],
        ['#dlOffline', 'border-top-width', '0px'],
        ['#dlOffline', 'background-color', 'rgba(0, 0, 0, 0)'],
        ['#dlOffline', 'padding', '8px 10px'],
        ['#dlOffline', 'border-top-left-radius', '6px'],
        ['#dlOffline', 'font-size', '13.5px'],
        ['#dlOffline', 'cursor', 'pointer'],
        ['main', 'max-width', '1400px'],
        ['main', 'padding', '8px 14px 40px'],
        ['footer', 'max-width', '1400px'],
        ['footer', 'padding', '16px 18px 30px'],
        ['footer', 'border-top', L],
        ['footer', 'color', C.mut],
        ['footer', 'font-size', '12px'],
        ['footer', 'display', 'flex'],
        ['footer', 'flex-wrap', 'wrap'],
        ['footer', 'justify-content', 'space-between'],
        ['footer', 'column-gap', '12px'],
        // an inline-flex box inside the footer's flex row computes as flex (blockified)
        ['.brand', 'display', 'flex'],
        ['.brand', 'align-items', 'center'],
        ['.brand', 'column-gap', '6px'],
        ['.brand', 'opacity', '0.75'],
        ['.brand .mark', 'font-size', '11px'],
        ['.brand .mark', 'font-weight', '700'],
        ['.brand .mark', 'letter-spacing', '0.44px'],
        ['.brand .mark', 'border-top', '1px solid rgb(184, 192, 204)'],
        ['.brand .mark', 'border-top-left-radius', '4px'],
        ['.brand .mark', 'padding', '0 4px'],
        // buttons: ordinary and primary; fonts inherited from the page
        ['#cSw', 'border-top', L],
        ['#cSw', 'background-color', C.white],
        ['#cSw', 'border-top-left-radius', '8px'],
        ['#cSw', 'padding', '7px 12px'],
        ['#cSw', 'font-size', '13.5px'],
        ['#cSw', 'line-height', '20.25px'],
        ['#cSw', 'color', C.ink],
        ['#cSw', 'cursor', 'pointer'],
        ['#dlBtn', 'background-color', C.pri],
        ['#dlBtn', 'color', C.white],
        ['#dlBtn', 'border-top-color', C.pri],
        // cards, headings, text, control rows
        ['.sec', 'background-color', C.white],
        ['.sec', 'border-left', L],
        ['.sec', 'border-top-right-radius', '12px'],
        ['.sec', 'padding', '16px 20px'],
        ['.sec', 'margin-bottom', '14px'],
        ['.sec', 'overflow-x', 'auto'],
        ['.ptitle', 'display', 'flex'],
        ['.ptitle', 'flex-wrap', 'wrap'],
        ['.ptitle', 'justify-content', 'space-between'],
        ['.ptitle', 'align-items', 'center'],
        ['.ptitle', 'column-gap', '10px'],
        ['p.muted', 'color', C.mut],
        ['p.small', 'font-size', '12.5px'],
        ['.ctl', 'display', 'flex'],
        ['.ctl', 'flex-wrap', 'wrap'],
        ['.ctl', 'align-items', 'center'],
        ['.ctl', 'column-gap', '10px'],
        ['.ctl', 'margin', '6px 0 10px'],
        ['#cF', 'padding', '7px 10px'],
        // text boxes and lists: an edge that stands out (3:1 or more) from the card
        ['#cF', 'border-right', EDGE],
        ['#cF', 'border-top-left-radius', '8px'],
        ['#cF', 'font-size', '15px'],
        ['#cF', 'max-width', '100%'],
        ['#cP', 'padding', '7px 10px'],
        ['#cP', 'font-size', '15px'],
        ['#cV', 'padding', '7px 10px'],
        ['#cV', 'border-bottom', EDGE],
        ['#cV', 'font-size', '17px'],
        ['#prA', 'font-size', '17px'],
        ['.ladder', 'max-width', '760px'],
        // tables
        ['#pT', 'border-collapse', 'collapse'],
        ['#pT', 'font-size', '14px'],
        ['#pT th', 'border-bottom', L],
        ['#pT th', 'padding', '7px 10px'],
        ['#pT th', 'text-align', 'start'],
        ['#pT th', 'vertical-align', 'top'],
        ['#pT th', 'background-color', C.bg],
        ['#pT th', 'font-weight', '600'],
        ['#pT td', 'border-bottom', L],
        ['#pT td', 'padding', '7px 10px'],
        ['#pT td', 'vertical-align', 'top'],
        ['#pT tr.base td', 'background-color', '#eef3ff'],
        ['#pT td.mono', 'font-family', 'ui-monospace, Consolas, monospace'],
        ['#pT td.mono', 'font-size', '14px'],
        ['#pT td.small', 'font-size', '12.5px'],
        ['.pill2', 'display', 'inline-block'],
        ['.pill2', 'padding', '1px 6px'],
        ['.pill2', 'border-top-left-radius', '8px'],
        ['.pill2', 'font-size', '11px'],
        ['.pill2', 'font-weight', '600'],
        ['.pill2', 'background-color', '#e3f6e8'],
        ['.pill2', 'color', C.green],
        ['#pane-table .sec > div', 'overflow-x', 'auto'],
        ['#pane-ladder td', 'vertical-align', 'top'],
        ['.steps li', 'margin', '4px 0'],
        // results and the converter's first conversion
        ['#cOut .res', 'font-size', '26px'],
        ['#cOut .res', 'font-weight', '700'],
        ['#cOut .res', 'margin', '10px 0 4px'],
        ['#cOut .steps li', 'margin', '4px 0'],
        // hiding comes only from the hidden attribute
        ['#pane-table', 'display', 'block'],
        ['#pane-convert', 'display', 'none'],
      ]);

      // the table fills its card; the value boxes keep their own widths once shown
      const widths = await page.evaluate(() => {
        const t = document.querySelector('#pT').getBoundingClientRect().width;
        const w = document.querySelector('#pT').parentElement.getBoundingClientRect().width;
        return { t, w };
      });
      near(widths.t, widths.w, 'prefix table width');
      await page.click('.tab[data-tab="convert"]');
      near((await rect(page, '#cV')).width, 150, 'value box width');
      await page.click('.tab[data-tab="practice"]');
      near((await rect(page, '#prA')).width, 200, 'answer box width');

      // symbol cells: 17px bold, the no-prefix row 600 throughout, its symbol cell included
      const cells = await page.$$eval('#pT td.sym', (tds) => tds.map((td) => ({
        base: td.parentElement.classList.contains('base'), text: td.textContent,
        size: getComputedStyle(td).fontSize, weight: getComputedStyle(td).fontWeight,
      })));
      assert.equal(cells.length, 25);
      for (const c of cells) {
        assert.deepEqual({ size: c.size, weight: c.weight }, { size: '17px', weight: c.base ? '600' : '700' }, c.text);
      }
      assert.deepEqual(cells.filter((c) => c.base).map((c) => c.text), ['—']);
      const rowWeights = await page.$$eval('#pT tr.base td', (tds) => tds.map((td) => getComputedStyle(td).fontWeight));
      assert.deepEqual([...new Set(rowWeights)], ['600']);
    });

  pageTest(ctx, 'hover states, the open Download menu, and message and feedback colours',
    { hash: '#practice', viewport: { width: 1280, height: 900 } }, async ({ page }) => {
      const cases = [
        // [selector, property, before and after hovering]
        ['.tab[data-tab="ladder"]', 'background-color', 'rgba(0, 0, 0, 0)', rgb(C.bg)],
        ['.tab.on', 'background-color', rgb(C.pri2), rgb(C.pri2)],
        ['.tab.on', 'color', rgb(C.pri), rgb(C.pri)],
        ['#prNew', 'border-top-color', rgb(C.line), rgb(C.hoverLine)],
        ['#prNew', 'background-color', rgb(C.white), rgb(C.white)],
        ['#prChk', 'border-top-color', rgb(C.pri), rgb(C.pri)],
        ['#prChk', 'background-color', rgb(C.pri), rgb(C.pri)],
        ['#prChk', 'color', rgb(C.white), rgb(C.white)],
        ['#dlBtn', 'background-color', rgb(C.pri), rgb(C.pri)],
        ['#dlBtn', 'border-top-color', rgb(C.pri), rgb(C.pri)],
      ];
      for (const [sel, prop, before, after] of cases) {
        await page.mouse.move(1, 890);
        assert.equal((await style(page, sel, [prop]))[prop], before, `${sel} ${prop} before hovering`);
        await page.hover(sel);
        assert.equal((await style(page, sel, [prop]))[prop], after, `${sel} ${prop} while hovered`);
      }
      await page.click('#dlBtn');
      await page.hover('#dlOffline');
      assert.equal((await style(page, '#dlOffline', ['background-color']))['background-color'], rgb(C.bg));

      // the open menu stands below the button, right-aligned with it, over the content
      const dl = await rect(page, '.dl');
      const btn = await rect(page, '#dlBtn');
      const menu = await rect(page, '#dlMenu');
      near(menu.right, dl.right, 'right edges');
      near(btn.right, dl.right, 'button right edge');
      near(menu.top - dl.top, dl.height * 1.1, 'top at 110% of the frame');
      assert.ok(menu.width >= 270, 'at least 270px wide');
      const onTop = await page.evaluate((m) => {
        const el = document.elementFromPoint((m.left + m.right) / 2, m.bottom - 8);
        return el && (el.id === 'dlMenu' || el.closest('#dlMenu') !== null);
      }, menu);
      assert.ok(onTop, 'the menu covers the content below it');

      // message and feedback colours in practice and the converter
      await page.click('body');
      // a wrong answer shows the right one, which then gives the right-answer colour
      await page.type('#prA', '123456789');
      await page.click('#prChk');
      assert.equal((await style(page, '#prFb .badt', ['color'])).color, rgb(C.red));
      const right = await page.$eval('#prFb .badt', (p) => {
        const m = p.innerHTML.match(/ = (.*?) \S+\. The exponents/);
        return m[1].replace(/<sup>(.*?)<\/sup>/, '^$1');
      });
      await page.$eval('#prA', (el) => { el.value = ''; });
      await page.type('#prA', right);
      await page.click('#prChk');
      assert.equal((await style(page, '#prFb .okt', ['color'])).color, rgb(C.green));

      await page.$eval('#prA', (el) => { el.value = ''; });
      await page.type('#prA', 'lots');
      await page.click('#prChk');
      assert.equal((await style(page, '#prFb .err', ['color'])).color, rgb(C.red));

      await page.click('.tab[data-tab="convert"]');
      await page.$eval('#cV', (el) => { el.value = ''; });
      await page.type('#cV', 'x');
      assert.equal((await style(page, '#cOut .err', ['color'])).color, rgb(C.red));
    });

  pageTest(ctx, 'quiz: prompt and titles like the other cards; options hover while open, keep ink and no hover after the answer',
    { hash: '#quiz', viewport: { width: 1280, height: 900 } }, async ({ page }) => {
      await checkRows(page, [
        ['.qopts', 'display', 'grid'],
        ['.qopts', 'row-gap', '8px'],
        ['.qopts', 'max-width', '560px'],
        ['.qo', 'text-align', 'start'],
        ['.qo', 'padding', '10px 14px'],
        ['.qo', 'border-top', `1px solid ${rgb(C.line)}`],
        ['.qo', 'border-top-left-radius', '10px'],
        ['.qo', 'background-color', C.white],
        ['.qo', 'cursor', 'pointer'],
        ['.qo', 'font-size', '16px'],
      ]);
      // one column: every option as wide as the grid, each below the one before
      const geo = await page.$$eval('.qo', (os) => os.map((o) => o.getBoundingClientRect())
        .map((r) => ({ left: r.left, top: r.top, width: r.width, bottom: r.bottom })));
      const grid = await rect(page, '.qopts');
      assert.equal(geo.length, 4);
      geo.forEach((g, i) => {
        near(g.width, grid.width, `option ${i} width`);
        near(g.left, grid.left, `option ${i} left`);
        if (i) near(g.top - geo[i - 1].bottom, 8, `gap above option ${i}`);
      });

      // the quiz prompt matches the other card subheadings; the card titles are all 19px
      const h3 = { 'font-size': '16px', color: rgb(C.pri), 'margin-top': '12px', 'margin-right': '0px',
        'margin-bottom': '6px', 'margin-left': '0px' };
      const h2 = { 'font-size': '19px', 'margin-top': '0px', 'margin-right': '0px', 'margin-bottom': '10px',
        'margin-left': '0px', 'font-weight': '700' };
      const got = await page.evaluate((p3, p2) => {
        const pick = (el, ps) => Object.fromEntries(ps.map((p) => [p, getComputedStyle(el).getPropertyValue(p)]));
        const all = (sel, ps) => [...document.querySelectorAll(sel)].map((el) => ({ el: el.id || el.className || el.textContent, ...pick(el, ps) }));
        return { h3: all('.sec h3', p3), h2: all('.sec h2', p2), ptitle: document.querySelectorAll('.ptitle h2').length };
      }, Object.keys(h3), Object.keys(h2));
      // the ladder's two subheadings, the practice prompt and the quiz prompt
      assert.deepEqual(got.h3.map((x) => x.el), ['Rules for writing prefixes', 'Handy equivalences', 'prQ', 'qq']);
      for (const x of got.h3) assert.deepEqual({ ...x, el: undefined }, { ...h3, el: undefined }, `h3 ${x.el}`);
      assert.equal(got.h2.length, 5);
      assert.equal(got.ptitle, 2);
      for (const x of got.h2) assert.deepEqual({ ...x, el: undefined }, { ...h2, el: undefined }, `h2 ${x.el}`);
      await page.hover('.qo:nth-child(2)');
      assert.equal((await style(page, '.qo:nth-child(2)', ['border-top-color']))['border-top-color'], rgb(C.pri));

      await page.click('.qo:nth-child(1)');
      const states = await page.$$eval('.qo', (os) => os.map((o) => ({
        ok: o.classList.contains('ok'), bad: o.classList.contains('bad'), disabled: o.disabled,
      })));
      assert.ok(states.every((s) => s.disabled));
      const want = (s) => (s.ok ? [C.green, '#e3f6e8'] : s.bad ? [C.red, '#fde8e6'] : [C.line, C.white]).map(rgb);
      for (let i = 0; i < 4; i++) {
        const sel = `.qo:nth-child(${i + 1})`;
        await page.hover(sel);
        const cs = await style(page, sel, ['color', 'border-top-color', 'background-color', 'cursor']);
        assert.deepEqual(cs, {
          color: rgb(C.ink), 'border-top-color': want(states[i])[0], 'background-color': want(states[i])[1],
          cursor: 'default',
        }, `answered option ${i + 1}, hovered`);
      }
      const fb = states[0].ok ? '.qfb .okt' : '.qfb .badt';
      assert.equal((await style(page, fb, ['color'])).color, rgb(states[0].ok ? C.green : C.red));
    });

  // The header row at the widths where its layout changes.
  const header = (page) => page.evaluate(() => {
    const r = (el) => { const b = el.getBoundingClientRect(); return { left: b.left, right: b.right, top: b.top, bottom: b.bottom, width: b.width }; };
    const hw = document.querySelector('.hwrap');
    const cs = getComputedStyle(hw);
    return {
      h1: r(document.querySelector('.hwrap h1')), nav: r(document.querySelector('nav.tabs')),
      dl: r(document.querySelector('.dl')), lg: r(document.querySelector('.dl:has(#lgBtn)')), hwrap: r(hw),
      inner: { left: hw.getBoundingClientRect().left + parseFloat(cs.paddingLeft), right: hw.getBoundingClientRect().right - parseFloat(cs.paddingRight) },
      heading: document.querySelector('.hwrap h1').innerText.trim(),
      span: getComputedStyle(document.querySelector('.hwrap h1 span')).display,
      h1Size: getComputedStyle(document.querySelector('.hwrap h1')).fontSize,
      tabPadding: getComputedStyle(document.querySelector('.tab')).padding,
      tabsRow: [...document.querySelectorAll('.tab')].map((t) => t.getBoundingClientRect().top),
      tabsRight: document.querySelector('.tab:last-child').getBoundingClientRect().right,
      mainPadding: ['Top', 'Right', 'Bottom', 'Left'].map((s) => getComputedStyle(document.querySelector('main'))[`padding${s}`]),
      docWidth: document.documentElement.scrollWidth,
    };
  });
  const sameLine = (a, b) => a.top < b.bottom && b.top < a.bottom;

  pageTest(ctx, 'header layout at 600, 601, 1000, 1100 and 1280px', { viewport: { width: 600, height: 800 } }, async ({ page }) => {
    // up to 600px: short heading, tab bar on a full-width line of its own below heading and Download
    let h = await header(page);
    assert.equal(h.heading, 'Vantorel');
    assert.equal(h.span, 'none');
    assert.ok(sameLine(h.h1, h.dl) && sameLine(h.dl, h.lg), 'heading, Download and the language control share the first line');
    assert.ok(h.nav.top >= Math.max(h.h1.bottom, h.dl.bottom, h.lg.bottom), 'the tab bar is below them');
    near(h.nav.left, h.inner.left, 'tab bar left edge');
    near(h.nav.right, h.inner.right, 'tab bar right edge');
    near(h.inner.left - h.hwrap.left, 10, 'header side padding');
    assert.ok(h.tabsRow.every((t) => t === h.tabsRow[0]), 'the tabs never wrap');
    assert.equal(h.tabPadding, '6px 10px');
    assert.equal(h.h1Size, '16px');
    assert.deepEqual(h.mainPadding, ['10px', '10px', '10px', '10px']);
    assert.ok(h.docWidth <= 600, 'nothing makes the page scroll sideways');

    // 601px to 1099px: the heading is whole again, Download and the language control together at
    // the end of its line; the tabs on the line below, at its right end
    for (const width of [601, 1000]) {
      await page.setViewport({ width, height: 800 });
      h = await header(page);
      assert.equal(h.span, 'inline');
      assert.equal(h.heading.replace(/\s+/g, ' '), 'Vantorel · Metric Prefixes');
      assert.equal(h.tabPadding, '8px 12px');
      assert.equal(h.h1Size, '19px');
      assert.ok(sameLine(h.h1, h.dl) && sameLine(h.dl, h.lg), `heading and both buttons on one line at ${width}px`);
      near(h.lg.right, h.inner.right, `the language control at the right end at ${width}px`);
      near(h.lg.left - h.dl.right, 16, `the language control 16px after Download at ${width}px`);
      assert.ok(h.nav.top >= h.dl.bottom, `the tab bar below at ${width}px`);
      near(h.tabsRight, h.inner.right, `the tabs end at the right at ${width}px`);
      assert.ok(h.tabsRow.every((t) => t === h.tabsRow[0]), `the tabs on one line at ${width}px`);
      assert.ok(h.docWidth <= width, 'nothing makes the page scroll sideways');
    }

    // 1100px and wider: one line; the tabs start right after the heading
    for (const width of [1100, 1280]) {
      await page.setViewport({ width, height: 800 });
      h = await header(page);
      assert.equal(h.span, 'inline');
      assert.ok(sameLine(h.h1, h.nav) && sameLine(h.nav, h.dl) && sameLine(h.h1, h.dl), `one line at ${width}px`);
      near(h.nav.left - h.h1.right, 16, `tabs start 16px after the heading at ${width}px`);
      near(h.dl.left - h.nav.right, 16, `Download 16px after the tab bar at ${width}px`);
      near(h.lg.left - h.dl.right, 16, `the language control 16px after Download at ${width}px`);
      near(h.lg.right, h.inner.right, `the language control at the right end at ${width}px`);
      assert.ok(h.tabsRow.every((t) => t === h.tabsRow[0]), `the tabs stay on one line at ${width}px`);
    }
  });

});
