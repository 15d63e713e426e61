// The quiz pane end to end: lazy start, the question and end screens, answering, restarting,
// and the quiz surviving tab switches.
import { inBrowsers, pageTest, assert, LAST, drawn } from './harness.mjs';

// The questions that the draws LAST give, in turn: prompt, options (the right one first), explanation.
const FIXED = [
  ['What factor does the prefix <b>quecto</b> (q) stand for?', ['10⁻³⁰', '10³⁰', '10²⁷', '10²⁴'], 'quecto = 10⁻³⁰.'],
  ['What is the symbol for <b>quecto</b>?', ['q', 'Q', 'R', 'Y'], 'The symbol for quecto is q.'],
  ['8.0 GHz = ? MHz', ['8.0 × 10<sup>3</sup>', '0.0080', '8.0 × 10<sup>4</sup>', '8.0 × 10<sup>5</sup>'],
    '1 GHz = 10⁹ Hz and 1 MHz = 10⁶ Hz, so multiply by 10³. Keep 2 significant figures.'],
  ['1 pm equals…', ['10⁻² Å', '1 mL', '1 L', '1000 L'], '1 pm = 10⁻² Å.'],
];

const KINDS = [
  /^What factor does the prefix <b>[a-z]+<\/b> \(\S+\) stand for\?$/,
  /^What is the symbol for <b>[a-z]+<\/b>\?$/,
  /^\d\S* \S+ = \? \S+$/,
  /^1 \S+ equals…$/,
];

// Page-side helpers (window.__q), so that a whole answer takes one round trip:
//   screen():   everything the quiz body shows, read from the document
//   answer(i):  the screen before, a click on option i, the screen after
//   next():     a click on the feedback's button
function installQuizHelpers() {
  const screen = () => {
    const body = document.querySelector('#quizBody');
    const one = (sel) => body.querySelector(sel);
    const btn = (b) => b && { tag: b.tagName, text: b.textContent, cls: b.className };
    return {
      html: body.innerHTML,
      shape: [...body.children].map((e) => `${e.tagName.toLowerCase()}.${e.className}`),
      progress: one(':scope > p.muted')?.textContent ?? null,
      prompt: one('h3.qq')?.innerHTML ?? null,
      options: [...body.querySelectorAll('.qopts > button.qo')]
        .map((b) => ({ html: b.innerHTML, cls: b.className, disabled: b.disabled })),
      feedback: one('.qfb')?.innerHTML ?? null,
      verdict: one('.qfb > p')?.outerHTML ?? null,
      next: btn(one('.qfb > button')),
      score: one(':scope > h3:not(.qq)')?.textContent ?? null,
      again: btn(one('#qAgain')),
    };
  };
  const answer = (i) => {
    const before = screen();
    document.querySelectorAll('#quizBody .qo')[i].click();
    return { before, after: screen() };
  };
  const next = () => document.querySelector('#quizBody .qfb > button').click();
  window.__q = { screen, answer, next };
}

// A screen as its templates write it (without the words beside each power).
const asDrawn = (s) => ({
  ...s, html: drawn(s.html), prompt: s.prompt && drawn(s.prompt), feedback: s.feedback && drawn(s.feedback),
  verdict: s.verdict && drawn(s.verdict), options: s.options.map((o) => ({ ...o, html: drawn(o.html) })),
});
const screen = async (page) => asDrawn(await page.evaluate(() => __q.screen()));
const answer = async (page, i) => {
  const { before, after } = await page.evaluate((j) => __q.answer(j), i);
  return { before: asDrawn(before), after: asDrawn(after) };
};
const next = (page) => page.evaluate(() => __q.next());
// Real pointer clicks where the user's path matters.
const option = (page, i) => page.click(`#quizBody .qo:nth-child(${i + 1})`);
const tab = (page, key) => page.click(`.tab[data-tab="${key}"]`);

// An open question: progress line, prompt, four enabled unmarked options, empty feedback.
function assertOpen(s, k, score) {
  assert.deepEqual(s.shape, ['p.muted', 'h3.qq', 'div.qopts', 'div.qfb']);
  assert.equal(s.progress, `Question ${k} of 12 · Score ${score}`);
  assert.equal(s.options.length, 4);
  assert.ok(s.options.every((o) => o.cls === 'qo' && !o.disabled), 'options open and unmarked');
  assert.equal(s.feedback, '');
}

const nextText = (k) => (k < 12 ? 'Next question →' : 'See score');

// One test on a fresh page with the quiz helpers installed.
const quizTest = (ctx, name, opts, fn) => pageTest(ctx, name, opts, async (p) => {
  await p.page.evaluate(installQuizHelpers);
  await fn(p);
});

inBrowsers('quiz flow', (ctx) => {
  quizTest(ctx, 'the pane starts empty and makes its quiz once, on the first opening of the tab', {}, async ({ page }) => {
    const fixed = await page.evaluate(() => ({
      title: document.querySelector('#pane-quiz .sec > .ptitle > h2')?.textContent,
      button: [...document.querySelectorAll('#pane-quiz .ptitle > #quizNew')]
        .map((b) => [b.tagName, b.className, b.textContent]),
      body: document.querySelector('#pane-quiz .sec > #quizBody')?.innerHTML,
    }));
    assert.deepEqual(fixed, { title: 'Self-check quiz', button: [['BUTTON', 'btn', 'New quiz']], body: '' });
    await page.evaluate(() => MP.open('ladder'));
    await tab(page, 'practice');
    assert.equal((await screen(page)).html, '', 'other tabs make no quiz');

    await tab(page, 'quiz');
    assertOpen(await screen(page), 1, 0);
    // Three answered, the fourth shown: a trip to another tab changes nothing.
    for (let k = 1; k <= 3; k++) {
      await option(page, 0);
      await page.click('#quizBody .qfb > button');
    }
    let s = await screen(page);
    const score = s.progress.slice(-1);
    assertOpen(s, 4, score);
    await tab(page, 'convert');
    await tab(page, 'quiz');
    assert.equal((await screen(page)).html, s.html);
    // The same holds for an answered question with its feedback.
    await option(page, 2);
    s = await screen(page);
    assert.ok(s.verdict && s.next);
    await tab(page, 'ladder');
    await page.evaluate(() => MP.open('quiz'));
    assert.equal((await screen(page)).html, s.html);
    await page.click('#quizBody .qfb > button');
    s = await screen(page);
    assert.match(s.progress, /^Question 5 of 12 · Score [0-4]$/);
    assert.ok(s.progress.slice(-1) >= score);
  });

  quizTest(ctx, 'the #quiz fragment makes the quiz at load, and a return to the tab keeps it', { hash: '#quiz' }, async ({ page }) => {
    const s = await screen(page);
    assertOpen(s, 1, 0);
    assert.equal(await page.$eval('#pane-quiz', (p) => p.hidden), false);
    await tab(page, 'table');
    await tab(page, 'quiz');
    assert.equal((await screen(page)).html, s.html);
  });

  quizTest(ctx, 'a quiz of real draws: twelve questions, three of each kind, scored and marked', { hash: '#quiz' }, async ({ page }) => {
    const kinds = [0, 0, 0, 0];
    let score = 0;
    for (let k = 1; k <= 12; k++) {
      const pick = k % 4;
      const { before, after: s } = await answer(page, pick);
      assertOpen(before, k, score);
      const kind = KINDS.findIndex((re) => re.test(before.prompt));
      assert.ok(kind >= 0, `unknown prompt ${before.prompt}`);
      kinds[kind]++;

      assert.equal(s.progress, before.progress, 'the score moves only on the next screen');
      assert.equal(s.prompt, before.prompt);
      assert.deepEqual(s.options.map((o) => o.html), before.options.map((o) => o.html));
      assert.ok(s.options.every((o) => o.disabled), 'all options disabled');
      const ok = s.options.filter((o) => o.cls === 'qo ok');
      assert.equal(ok.length, 1, 'exactly one option marked ok');
      const right = s.options[pick].cls === 'qo ok';
      if (right) score++;
      else assert.equal(s.options[pick].cls, 'qo bad');
      assert.equal(s.options.filter((o) => o.cls !== 'qo').length, right ? 1 : 2);

      const m = /^<p class="(okt|badt)"><b>(Correct\.|Not quite\.)<\/b> (.+)<\/p>$/.exec(s.verdict);
      assert.ok(m, s.verdict);
      assert.deepEqual([m[1], m[2]], right ? ['okt', 'Correct.'] : ['badt', 'Not quite.']);
      // The explanation belongs to the option marked right.
      const a = ok[0].html;
      const why = [
        () => `${/<b>(\w+)<\/b>/.exec(before.prompt)[1]} = ${a}.`,
        () => `The symbol for ${/<b>(\w+)<\/b>/.exec(before.prompt)[1]} is ${a}`,
        () => '1 ',
        () => `${before.prompt.replace(' equals…', '')} = ${a}.`,
      ][kind]();
      assert.ok(m[3].startsWith(why), `${m[3]} should start with ${why}`);
      assert.deepEqual(s.next, { tag: 'BUTTON', text: nextText(k), cls: 'btn pri' });

      // A further click on another option is ignored.
      if (k <= 2) await option(page, (pick + 1) % 4);
      else await page.evaluate((j) => document.querySelectorAll('#quizBody .qo')[j].click(), (pick + 1) % 4);
      assert.equal((await screen(page)).html, s.html);
      await next(page);
    }
    assert.deepEqual(kinds, [3, 3, 3, 3]);
    const end = await screen(page);
    assert.deepEqual(end.shape, ['h3.', 'button.btn pri']);
    assert.equal(end.score, `Score: ${score} / 12`);
    assert.deepEqual(end.again, { tag: 'BUTTON', text: 'New quiz', cls: 'btn pri' });
  });

  quizTest(ctx, 'twelve right answers score 12 / 12, conversion answers with sup included', { hash: '#quiz', random: LAST }, async ({ page }) => {
    for (let k = 1; k <= 12; k++) {
      const [prompt, options, why] = FIXED[(k - 1) % 4];
      const { before, after: s } = await answer(page, 0);
      assertOpen(before, k, k - 1);
      assert.equal(before.prompt, prompt);
      assert.deepEqual(before.options.map((o) => o.html), options);
      assert.equal(s.progress, `Question ${k} of 12 · Score ${k - 1}`);
      assert.deepEqual(s.options.map((o) => [o.cls, o.disabled]), [['qo ok', true], ['qo', true], ['qo', true], ['qo', true]]);
      assert.equal(s.feedback, `<p class="okt"><b>Correct.</b> ${why}</p><button class="btn pri">${nextText(k)}</button>`);
      await next(page);
    }
    const end = await screen(page);
    assert.equal(end.score, 'Score: 12 / 12');
    assert.deepEqual(end.again, { tag: 'BUTTON', text: 'New quiz', cls: 'btn pri' });
    await page.click('#qAgain');
    assertOpen(await screen(page), 1, 0);
  });

  quizTest(ctx, 'twelve wrong answers score 0 / 12, and New quiz on the end screen starts again', { hash: '#quiz', random: LAST }, async ({ page }) => {
    for (let k = 1; k <= 12; k++) {
      const why = FIXED[(k - 1) % 4][2];
      const { before, after: s } = await answer(page, 3);
      assertOpen(before, k, 0);
      assert.deepEqual(s.options.map((o) => [o.cls, o.disabled]), [['qo ok', true], ['qo', true], ['qo', true], ['qo bad', true]]);
      assert.equal(s.feedback, `<p class="badt"><b>Not quite.</b> ${why}</p><button class="btn pri">${nextText(k)}</button>`);
      await next(page);
    }
    assert.equal((await screen(page)).score, 'Score: 0 / 12');
    await page.click('#quizNew');
    assertOpen(await screen(page), 1, 0);
  });

  quizTest(ctx, 'New quiz halfway through discards position and score', { hash: '#quiz', random: LAST }, async ({ page }) => {
    const first = (await screen(page)).prompt;
    for (let k = 1; k <= 3; k++) {
      await answer(page, 0);
      await next(page);
    }
    const { after } = await answer(page, 0);
    assert.equal(after.progress, 'Question 4 of 12 · Score 3');
    // Other draws from here on, so that the new quiz opens on another question.
    await page.evaluate(() => { Math.random = () => 0.0001; });
    await page.click('#quizNew');
    const s = await screen(page);
    assertOpen(s, 1, 0);
    assert.notEqual(s.prompt, first);
  });
});
