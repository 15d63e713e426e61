// Accessibility audit with axe-core of every pane and of the quiz's question and answered states.
// The few findings that the page's fixed design causes are listed in the README's accessibility
// section and named here, so that any new finding fails.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { inBrowsers, pageTest, assert } from './harness.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Findings that come from the page's fixed colours, each with the elements it may name.
const KNOWN = {
  // The footer's brand is drawn at 75% opacity over muted text, lighter than 4.5:1.
  'color-contrast': ['.brand', '.mark'],
};

async function audit(page) {
  await page.evaluate(AXE);
  const violations = await page.evaluate(async () => {
    const res = await window.axe.run(document, { resultTypes: ['violations'] });
    return res.violations.map((v) => ({ id: v.id, impact: v.impact, targets: v.nodes.map((n) => n.target.join(' ')) }));
  });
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
