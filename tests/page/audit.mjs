// The axe-core audit, and the walk through the page's panes and states that the audits take: one
// page goes through them all, axe put into it once; and the contrast of two colours.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { assert, LAST, typeInto, answerQuestions } from './harness.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Findings that come from the page's fixed colours, each with the elements it may name.
const KNOWN = {
  // The footer's brand is drawn at 75% opacity over muted text, lighter than 4.5:1.
  'color-contrast': ['.brand', '.mark'],
};

// The rule sets of WCAG 2.0, 2.1 and 2.2, levels A and AA.
const WCAG = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// Violations of axe's default rules and of every rule of WCAG 2.x A and AA (some of which, such
// as target-size, axe leaves out by default), less the known; `only`: those rules alone, with
// nothing excused.
export async function audit(page, only) {
  if (!await page.evaluate(() => !!window.axe)) await page.evaluate(AXE);
  const violations = await page.evaluate(async (wcag, ids) => {
    const options = ids ? { runOnly: { type: 'rule', values: ids } }
      : { rules: Object.fromEntries(window.axe.getRules(wcag).map((r) => [r.ruleId, { enabled: true }])) };
    const res = await window.axe.run(document, { resultTypes: ['violations'], ...options });
    return res.violations.map((v) => ({ id: v.id, impact: v.impact, targets: v.nodes.map((n) => n.target.join(' ')) }));
  }, WCAG, only ?? null);
  return violations
    .map((v) => ({ ...v, targets: v.targets.filter((t) => only || !(KNOWN[v.id] || []).some((k) => t.includes(k))) }))
    .filter((v) => v.targets.length > 0);
}

// Relative luminance and contrast of CSS rgb() colours.
const lum = (rgb) => {
  const [r, g, b] = rgb.match(/[\d.]+/g).slice(0, 3).map((v) => {
    const c = Number(v) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
export const contrast = (a, b) => { const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };

export const PANES = ['table', 'convert', 'ladder', 'practice', 'quiz'];

// Draws for a page that opens practice and then the quiz: the first practice problem (2.5 kg to
// mg), then draws as LAST gives them, which put each quiz question's right option first, for two
// quizzes and more.
export const PRACTICE_THEN_LAST = [0.25, 0.65, 0.25, 0.01, ...Array(5000).fill(LAST[0])];

// Opens a pane as its tab does.
export const openPane = (key) => (page) => page.evaluate((k) => MP.open(k), key);

// The states to audit, in the order one page goes through them: each pane, and the states that
// add content or open something. A click on the second option marks a wrong choice next to the
// right answer.
export const STATES = [
  ['prefix table', null],
  ['converter', openPane('convert')],
  ['converter error', (page) => typeInto(page, '#cV', 'abc')],
  ['ladder', openPane('ladder')],
  ['practice feedback', async (page) => { await openPane('practice')(page); await page.type('#prA', '1'); await page.click('#prChk'); }],
  ['quiz question', openPane('quiz')],
  ['quiz score', (page) => answerQuestions(page)],
  ['answered quiz question', async (page) => { await page.click('#quizNew'); await page.click('.qo:nth-child(2)'); }],
  ['quiz score with the review of twelve missed', async (page) => {
    await page.click('.qfb .btn');
    await answerQuestions(page, 11, '.qo:nth-child(2)');
    assert.match(await page.$eval('#quizBody h3', (h) => h.textContent), /^Score: 0 \/ 12$/);
  }],
  ['open Download menu', (page) => page.click('#dlBtn')],
];
