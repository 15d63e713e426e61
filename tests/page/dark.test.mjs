// The dark theme, as each engine draws it when the system asks for dark: every text, control edge,
// mark, ladder line and focus ring against what lies behind it, in every pane and state; axe's
// colour-contrast rule (in Chromium); printing, which stays black on white; and the switch as the
// system's setting changes, with forced colours still the system's.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { inBrowsers, pageTest, openPage, assert } from './harness.mjs';
import { audit, contrast, STATES, PRACTICE_THEN_LAST } from './audit.mjs';
import { printPdf } from './pdf.mjs';

// In the page: what the eye must tell apart, each as [what, colour, colour behind it, ratio needed,
// 'text' or 'other'], the colour laid over what is behind it (so that opacity counts). Text needs
// 4.5:1 (3:1 from 24px, or from 18.66px bold); control edges, the current tab's fill, the quiz's
// marks and the ladder's lines 3:1 against the card around them. Only what is drawn: words for
// screen readers, the worksheet (printed only) and list options (drawn by the browser outside the
// page) are left out. `focused`: the focused element's outline alone, as [what, colour, colour
// around it, outline width in px].
function drawnColours(focused) {
  const rgba = (c) => {
    const m = /rgba?\(([^)]*)\)/.exec(c);
    if (!m) return null;
    const [r, g, b, a = 1] = m[1].split(/[\s,/]+/).filter(Boolean).map(Number);
    return [r, g, b, a];
  };
  const over = (top, under) => top.slice(0, 3).map((v, i) => v * top[3] + under[i] * (1 - top[3])).concat(1);
  const css = (c) => `rgb(${c.slice(0, 3).map((v) => Math.round(v)).join(', ')})`;
  // What lies behind an element: the backgrounds of it and its ancestors, laid over one another.
  const behind = (el) => {
    const layers = [];
    for (let e = el; e; e = e.parentElement) {
      const c = rgba(getComputedStyle(e).backgroundColor);
      if (c && c[3] > 0) layers.push(c);
    }
    return layers.reverse().reduce((under, top) => over(top, under), [255, 255, 255, 1]);
  };
  const name = (el) => `${el.tagName.toLowerCase()}${el.id ? `#${el.id}` : ''}${el.classList.length ? `.${[...el.classList].join('.')}` : ''}`;
  if (focused) {
    const el = document.activeElement, cs = getComputedStyle(el);
    const ring = cs.outlineStyle === 'none' ? behind(el.parentElement) : rgba(cs.outlineColor);
    return [`${name(el)} ${el.textContent.trim().slice(0, 20)}`, css(ring), css(behind(el.parentElement)), parseFloat(cs.outlineWidth)];
  }
  const opacity = (el) => {
    let o = 1;
    for (let e = el; e; e = e.parentElement) o *= Number(getComputedStyle(e).opacity);
    return o;
  };
  const drawnHere = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility === 'visible'
    && !el.closest('.sr, #ws, option, script, style, title') && el.getBoundingClientRect().width > 1;
  const found = [];
  const add = (what, fg, bg, needed, kind = 'other') => found.push([what, css(over(fg, bg)), css(bg), needed, kind]);
  const textNeeds = (cs) => {
    const px = parseFloat(cs.fontSize), bold = Number(cs.fontWeight) >= 700;
    return px >= 24 || (bold && px >= 18.66) ? 3 : 4.5;
  };
  for (const el of document.body.querySelectorAll('*')) {
    if (!drawnHere(el)) continue;
    const cs = getComputedStyle(el);
    if (el.closest('svg')) {
      if (el.matches('text')) {
        // Its card, or the step of the ladder that it is written on.
        const box = el.getBBox(), x = box.x + box.width / 2, y = box.y + box.height / 2;
        const step = [...el.ownerSVGElement.querySelectorAll('rect')].find((r) => {
          const b = r.getBBox();
          return x >= b.x && x <= b.x + b.width && y >= b.y && y <= b.y + b.height;
        });
        const card = behind(el.ownerSVGElement);
        const bg = step ? over(rgba(getComputedStyle(step).fill), card) : card;
        add(`${el.textContent} (ladder)`, rgba(cs.fill), bg, textNeeds(cs), 'text');
      } else if (el.matches('rect')) {
        add(`edge of ladder step at x=${el.getAttribute('x')}`, rgba(cs.stroke), behind(el.ownerSVGElement), 3);
      }
      continue;
    }
    const fg = rgba(cs.color);
    fg[3] *= opacity(el);
    const text = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim())
      || (el.matches('input') && el.value) || el.matches('select');
    if (text) add(`${name(el)} "${(el.value || el.textContent).trim().slice(0, 30)}"`, fg, behind(el), textNeeds(cs), 'text');
    if (el.matches('input[placeholder]') && !el.value) {
      add(`placeholder of ${name(el)}`, rgba(getComputedStyle(el, '::placeholder').color), behind(el), textNeeds(cs), 'text');
    }
    const edge = parseFloat(cs.borderTopWidth) > 0 && cs.borderTopStyle !== 'none';
    if (el.matches('input, select, button') && edge) add(`edge of ${name(el)}`, rgba(cs.borderTopColor), behind(el.parentElement), 3);
    if (el.matches('.tab.on')) add(`fill of ${name(el)}`, rgba(cs.backgroundColor), behind(el.parentElement), 3);
    if (el.matches('.rungs li')) add(`edge of rung ${name(el)}`, rgba(cs.borderTopColor), behind(el.parentElement), 3);
    if (el.matches('.qo.ok, .qo.bad')) add(`mark of ${name(el)}`, rgba(getComputedStyle(el, '::after').color), behind(el), 3);
  }
  return found;
}

// [what, ratio, needed, kind] of each of drawnColours' entries.
const ratios = (found) => found.map(([what, fg, bg, needed, kind]) => [what, Math.round(contrast(fg, bg) * 100) / 100, needed, kind]);
// What falls short in a list of [what, ratio, needed].
const short = (list) => list.filter(([, r, needed]) => r < needed);
const lowest = (list) => list.reduce((lo, c) => (c[1] < lo[1] ? c : lo), ['none', Infinity]);

// Besides the audited states: hovered controls, and a right answer in practice.
const HOVERS = {
  'converter': ['#cSw', '.tab:not(.on)'],
  'practice feedback': ['#prNew'],
  'quiz question': ['.qo', '#quizNew'],
  'open Download menu': ['.dlmenu button'],
};

inBrowsers('dark theme', (ctx) => {
  for (const width of [1280, 390]) {
    pageTest(ctx, `at ${width}px every text, edge, mark and ladder line has its contrast, in every state${ctx.engine === 'chromium' ? ', and axe finds none too low' : ''}`,
      { dark: true, random: PRACTICE_THEN_LAST, viewport: { width, height: 800 } }, async ({ page }) => {
        assert.equal(await page.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches), true);
        const failed = {}, axe = {};
        let text = [], other = [];
        const check = async (state) => {
          const found = ratios(await page.evaluate(drawnColours, false));
          text = text.concat(found.filter((c) => c[3] === 'text'));
          other = other.concat(found.filter((c) => c[3] === 'other'));
          if (short(found).length) failed[state] = short(found);
        };
        for (const [name, act] of STATES) {
          if (act) await act(page);
          await check(name);
          // axe's own measure, a second opinion on the same colours: once, in Chromium.
          if (ctx.engine === 'chromium') {
            const v = await audit(page, ['color-contrast']);
            if (v.length) axe[name] = v;
          }
          for (const sel of HOVERS[name] ?? []) {
            await page.hover(sel);
            await check(`${name}, ${sel} hovered`);
          }
          if (name === 'practice feedback') {
            await page.$eval('#prA', (e) => { e.value = ''; });
            await page.type('#prA', '2500000');
            await page.click('#prChk');
            await check('practice, right answer');
          }
        }
        assert.deepEqual({ failed, axe }, { failed: {}, axe: {} });
        // For the record: the lowest of each kind in this engine.
        console.log(`# ${ctx.engine} ${width}px: lowest text ${lowest(text).join(' ')}; lowest non-text ${lowest(other).join(' ')}`);
      });
  }

  pageTest(ctx, 'the focus ring is at least 2px and 3:1 on what lies around it, on every control by keyboard',
    { dark: true, hash: '#convert', viewport: { width: 1280, height: 800 } }, async ({ page }) => {
      const rings = [];
      const walk = async (stops) => {
        for (let i = 0; i < stops; i++) {
          await page.keyboard.press('Tab');
          const [what, ring, around, width] = await page.evaluate(drawnColours, true);
          rings.push([what, Math.round(contrast(ring, around) * 100) / 100, width]);
        }
      };
      // The header's tabs, Download and the language control, then the converter's controls.
      await walk(13);
      await page.evaluate(() => MP.open('quiz'));
      await page.evaluate(() => document.querySelector('.tab.on').focus());
      await walk(7);
      await page.evaluate(() => MP.open('table'));
      await page.evaluate(() => document.querySelector('.tab.on').focus());
      await walk(7);
      assert.deepEqual(rings.filter(([, r, w]) => r < 3 || w < 2), []);
      assert.ok(rings.some(([what]) => what.startsWith('select')) && rings.some(([what]) => what.startsWith('div')), rings.map((r) => r[0]).join(', '));
      console.log(`# ${ctx.engine}: lowest focus ring ${lowest(rings).join(' ')}`);
    });

  // Paper is white whatever the screen: the handout of a section printed from the dark theme is
  // the one printed from the light theme, pixel for pixel.
  for (const tab of ['table', 'quiz']) {
    pageTest(ctx, `the ${tab} section prints black on white from the dark theme`,
      { dark: true, hash: `#${tab}`, random: PRACTICE_THEN_LAST, skip: ctx.engine === 'webkit' && 'WebKitGTK\'s WebDriver has no print command' },
      async (dark) => {
        const light = await openPage(ctx, { hash: `#${tab}`, random: PRACTICE_THEN_LAST });
        try {
          const pictures = [];
          for (const p of [light, dark]) {
            // Chromium's two tabs: a tab in the background runs no animation frames.
            await p.page.bringToFront?.();
            if (tab === 'quiz') await p.page.click('.qo:nth-child(2)');
            const pdf = await printPdf(p.page, ctx.engine, join(p.dir, 'printed.pdf'), 'A4');
            execFileSync('pdftoppm', ['-png', '-r', '48', '-f', '1', '-l', '1', '-singlefile', pdf, join(p.dir, 'printed')]);
            pictures.push(readFileSync(join(p.dir, 'printed.png')));
          }
          assert.ok(pictures[0].equals(pictures[1]), 'the dark theme prints otherwise than the light');
          assert.deepEqual(await light.collectProblems(), []);
        } finally {
          await light.close();
        }
      });
  }

  // Only Chromium can change the system's setting under an open page.
  pageTest(ctx, 'the theme follows the system\'s setting as it changes, and forced colours stay the system\'s',
    { hash: '#quiz', random: PRACTICE_THEN_LAST, skip: ctx.engine !== 'chromium' && 'only Chromium changes the setting under an open page' },
    async ({ page }) => {
      const scheme = async (features) => {
        await page.emulateMediaFeatures(features);
        return page.evaluate(() => ['body', 'header.top', '.sec', '.qo', '.btn.pri', '.sec h3']
          .map((s) => { const cs = getComputedStyle(document.querySelector(s)); return `${s}: ${cs.color} on ${cs.backgroundColor}`; }));
      };
      await page.evaluate(() => { window.sameDocument = true; });
      const light = await scheme([{ name: 'prefers-color-scheme', value: 'light' }]);
      const dark = await scheme([{ name: 'prefers-color-scheme', value: 'dark' }]);
      assert.ok(light.every((l, i) => l !== dark[i]), `${light}\n${dark}`);
      assert.deepEqual(await scheme([{ name: 'prefers-color-scheme', value: 'light' }]), light);
      assert.equal(await page.evaluate(() => window.sameDocument), true);
      // In forced colours the system's win: the same without the dark theme's rules.
      const forced = await scheme([{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }]);
      assert.notDeepEqual(forced, dark);
      await page.evaluate(() => {
        const sheet = document.styleSheets[0];
        for (let i = sheet.cssRules.length - 1; i >= 0; i--) {
          if (sheet.cssRules[i].conditionText?.includes('prefers-color-scheme')) sheet.deleteRule(i);
        }
      });
      assert.deepEqual(await scheme([{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }]), forced);
    });
});
