// Keyboard and zoom: focus moves on through the quiz and never falls back to the page, focused
// controls never sit under the sticky header, and the open Download menu stays in the window.
import { inBrowsers, pageTest, assert } from './harness.mjs';

// Where focus is: 'body', or a short description of the focused element.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (!e || e === document.body) return 'body';
  return `${e.tagName.toLowerCase()}${e.id ? `#${e.id}` : ''}${e.className ? `.${e.className.split(' ').join('.')}` : ''}`;
});

// Presses Tab until focus is on an element matching `sel` (at most `limit` presses).
async function tabTo(page, sel, limit = 20) {
  for (let i = 0; i < limit; i++) {
    await page.keyboard.press('Tab');
    if (await page.evaluate((s) => document.activeElement.matches(s), sel)) return;
  }
  assert.fail(`Tab never reached ${sel}`);
}

// Keeps every quiz shuffle in order (the right option first) and practice draws varied.
const DRAWS = [0.9999, 0.1, 0.5, 0.3, 0.7];

inBrowsers('keyboard and zoom', (ctx) => {
  pageTest(ctx, 'a whole quiz by keyboard alone: focus always moves on to what comes next', { hash: '#quiz', random: DRAWS },
    async ({ page }) => {
      const trail = [];
      const step = async (key, want) => {
        await page.keyboard.press(key);
        const now = await focused(page);
        trail.push(now);
        assert.notEqual(now, 'body', `focus fell back to the page after ${trail.length} keys: ${trail.join(' > ')}`);
        if (want) assert.ok(await page.evaluate((s) => document.activeElement.matches(s), want), `${now} is not ${want}`);
      };
      await tabTo(page, '.qo');
      for (let k = 1; k <= 12; k++) {
        assert.equal(await page.$eval('#quizBody p.muted', (p) => p.textContent).then((t) => t.split(' ·')[0]), `Question ${k} of 12`);
        await step('Enter', '.qfb .btn');
        await step('Enter', k < 12 ? 'h3.qq' : '#quizBody > h3');
        if (k < 12) await step('Tab', '.qo');
      }
      assert.match(await page.$eval('#quizBody h3', (h) => h.textContent), /^Score: \d+ \/ 12$/);
      await step('Tab', '#qAgain');
      await step('Enter', 'h3.qq');
      assert.equal(await page.$eval('#quizBody p.muted', (p) => p.textContent), 'Question 1 of 12 · Score 0');
      // New quiz in the title row does the same.
      await page.focus('#quizNew');
      await step('Enter', 'h3.qq');
      await step('Tab', '.qo');
    });

  // A pointer click moves focus too (nothing falls back to the page), but shows no focus ring
  // and does not scroll: a mouse user sees the page exactly as before. The clicks go to
  // points on screen, so that nothing but the page itself could scroll.
  pageTest(ctx, 'mouse clicks in the quiz move focus without a ring and without scrolling',
    { hash: '#quiz', random: DRAWS, viewport: { width: 390, height: 340 } }, async ({ page }) => {
      const clickOn = async (sel) => {
        const r = await page.$eval(sel, (e) => { const b = e.getBoundingClientRect(); return { x: b.left + 10, y: b.top + b.height / 2 }; });
        await page.mouse.click(r.x, r.y);
      };
      // The scroll position as the click left it, less what the page's new height alone takes.
      const look = (before) => page.evaluate((y0) => ({
        moved: window.scrollY !== Math.min(y0, document.documentElement.scrollHeight - window.innerHeight),
        ring: document.activeElement.matches(':focus-visible'), on: document.activeElement.className,
      }), before);
      // The options in view, the button that will appear after them below the window's edge.
      await page.evaluate(() => window.scrollTo(0, document.querySelector('.qq').getBoundingClientRect().top + window.scrollY - 100));
      let y = await page.evaluate(() => window.scrollY);
      await clickOn('.qo');
      assert.ok(await page.$eval('.qfb .btn', (b) => b.getBoundingClientRect().top > window.innerHeight), 'the next button is below the window');
      assert.deepEqual(await look(y), { moved: false, ring: false, on: 'btn pri' });
      // The next button in view, the new question's heading then above the window's edge.
      await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
      y = await page.evaluate(() => window.scrollY);
      await clickOn('.qfb .btn');
      assert.deepEqual(await look(y), { moved: false, ring: false, on: 'qq' });
      await page.evaluate(() => window.scrollTo(0, 0));
      await clickOn('#quizNew');
      assert.deepEqual(await look(0), { moved: false, ring: false, on: 'qq' });
    });

  // At 200 % zoom the header takes a large part of the window. Walking backwards from the end of
  // each pane, every focused control outside the header must be wholly below it (or, when it is
  // taller than the room there, show part of itself below it).
  for (const [label, viewport] of [['1280 × 720 at 200 %', { width: 640, height: 360, deviceScaleFactor: 2 }],
    ['1000 × 800 at 200 %', { width: 500, height: 400, deviceScaleFactor: 2 }]]) {
    for (const key of ['table', 'convert', 'practice', 'quiz']) {
      pageTest(ctx, `Shift+Tab through the ${key} pane, ${label}: no focused control under the header`,
        { hash: `#${key}`, viewport, random: DRAWS }, async ({ page }) => {
          if (key === 'practice') { await page.type('#prA', '2'); await page.click('#prChk'); }
          if (key === 'quiz') await page.click('.qo');
          await page.evaluate(() => { document.activeElement.blur(); window.scrollTo(0, document.body.scrollHeight); });
          const seen = [];
          for (let i = 0; i < 30; i++) {
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
            const r = await page.evaluate(() => {
              const e = document.activeElement;
              const b = e.getBoundingClientRect();
              return {
                inHeader: !!e.closest('header'), top: b.top, bottom: b.bottom, height: b.height,
                header: document.querySelector('header').getBoundingClientRect().bottom, room: window.innerHeight,
                what: e.id || e.className || e.tagName,
              };
            });
            if (r.inHeader) break;
            seen.push(r.what);
            if (r.height <= r.room - r.header) assert.ok(r.top >= r.header - 0.5, `${r.what} at ${r.top} is under the header (bottom ${r.header})`);
            else assert.ok(r.bottom > r.header + 20, `${r.what} is hidden under the header`);
          }
          assert.ok(seen.length > 0, 'no control outside the header was focused');
        });
    }
  }

  pageTest(ctx, 'scrolling focus into view keeps at least the header\'s height free, in every layout', async ({ page }) => {
    for (const width of [320, 390, 600, 601, 640, 800, 999, 1000, 1280]) {
      await page.setViewport({ width, height: 700 });
      const { pad, header } = await page.evaluate(() => ({
        pad: parseFloat(getComputedStyle(document.documentElement).scrollPaddingTop),
        header: document.querySelector('header').getBoundingClientRect().height,
      }));
      assert.ok(pad >= header, `${width}px: scroll padding ${pad} < header ${header}`);
    }
  });

  // Where the right-aligned menu fits it stays right-aligned with the button, 110 % of the
  // button's height below its top; where it would stick out on the left it opens from the
  // button's left edge; narrow layouts open it from the window's left edge.
  pageTest(ctx, 'the open Download menu lies wholly inside the window at every width', async ({ page }) => {
    for (const width of [320, 390, 600, 601, 640, 700, 1000, 1280]) {
      await page.setViewport({ width, height: 700 });
      await page.click('#dlBtn');
      const g = await page.evaluate(() => {
        const r = (s) => document.querySelector(s).getBoundingClientRect();
        const m = r('#dlMenu'), d = r('.dl');
        return { m: { left: m.left, right: m.right, top: m.top, width: m.width }, d: { left: d.left, right: d.right, top: d.top, height: d.height },
          win: document.documentElement.clientWidth };
      });
      const where = `${width}px: menu ${g.m.left}..${g.m.right}`;
      assert.ok(g.m.left >= 0 && g.m.right <= g.win, `${where} is not inside the window (${g.win})`);
      assert.ok(Math.abs(g.m.top - (g.d.top + 1.1 * g.d.height)) < 0.6, `${where}: top ${g.m.top}`);
      assert.ok(g.m.width >= 270, `${where}: narrower than 270px`);
      if (width <= 600) assert.ok(Math.abs(g.m.left - 10) < 0.6, `${where}: not from the window's left edge`);
      else if (g.d.right >= g.m.width) assert.ok(Math.abs(g.m.right - g.d.right) < 0.6, `${where}: not right-aligned with ${g.d.right}`);
      else assert.ok(Math.abs(g.m.left - g.d.left) < 0.6, `${where}: not from the button's left edge ${g.d.left}`);
      await page.click('main');
      assert.ok(await page.$eval('#dlMenu', (m) => m.hidden), `${width}px: the menu did not close`);
    }
  });
});
