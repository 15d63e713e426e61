// What the page gives screen readers to announce: the one status region (#say) that it writes
// each announcement into, in words that no speech engine's symbol processing can turn into other
// numbers, one announcement for each thing that happens. (tests/screen-reader/ listens to what a
// real screen reader makes of it.)
import { inBrowsers, pageTest, assert, LAST, typeInto, answerQuestions, ariaNamed } from './harness.mjs';

// What the region holds for screen readers to say.
const said = (page) => page.$eval('#say', (r) => r.textContent);

// [a heading's markup, the text given to the screen reader]: said as it reads. The words of a
// formula come with the formula, from the notation that writes it (ACTS below); nothing written
// is read back and put into words.
const SPOKEN = [
  ['What factor does the prefix <b>kilo</b> (k) stand for?', 'What factor does the prefix kilo (k) stand for?'],
  ['Metric ladder &amp; rules', 'Metric ladder & rules'],
  ['10³ = 1000', '10³ = 1000'],
  ['', ''],
];

// The practice problem 2.5 kg to mg: kilo, milli, g, 2.5.
const KG_MG = [0.25, 0.65, 0.25, 0.01];
const KG_MG_SAID = ' 2.5 kg equals 2.5 times 10 to the power 6 mg. The exponents are 3 and -3; the difference is 6, ' +
  'so multiply by 10 to the power 6.';

// What each thing a user does makes the page announce: [what, page options, act, announcement].
const ACTS = [
  ['nothing, at load', {}, null, ''],
  ['nothing, at load on the quiz', { hash: '#quiz', random: LAST }, null, ''],
  ['nothing, at load on practice', { hash: '#practice', random: KG_MG }, null, ''],
  ['opening a section by its tab', {}, (page) => page.click('.tab[data-tab="ladder"]'), 'The metric ladder'],
  ['opening the quiz: its heading and where it stands', { random: LAST }, (page) => page.click('.tab[data-tab="quiz"]'),
    'Self-check quiz. Question 1 of 12 · Score 0. What factor does the prefix quecto (q) stand for?'],
  ['opening the quiz at its end', { hash: '#quiz', random: LAST }, async (page) => {
    await answerQuestions(page);
    await page.click('.tab[data-tab="table"]');
    await page.click('.tab[data-tab="quiz"]');
  }, 'Self-check quiz. Score: 12 / 12'],
  ['typing in the converter: the result line of the last text', { hash: '#convert' },
    (page) => typeInto(page, '#cV', '2.5e12'), '2.5 times 10 to the power 12 km equals 2.5 times 10 to the power 18 mm'],
  ['an unreadable value', { hash: '#convert' }, (page) => typeInto(page, '#cV', '2.5e'), 'Enter a number.'],
  ['cubed metres', { hash: '#convert' }, (page) => page.select('#cP', '3'),
    '2.5 cubic kilometres equals 2.5 times 10 to the power 18 cubic millimetres'],
  ['the same prefix on both sides', { hash: '#convert' }, (page) => page.select('#cT', '9'),
    '2.5 km — same prefix, no change.'],
  ['the swap', { hash: '#convert' }, (page) => page.click('#cSw'), '2.5 mm equals 2.5 times 10 to the power -6 km'],
  ['a right practice answer', { hash: '#practice', random: KG_MG },
    async (page) => { await page.type('#prA', '2.5e6'); await page.click('#prChk'); }, `Correct.${KG_MG_SAID}`],
  ['a wrong practice answer, checked with Enter', { hash: '#practice', random: KG_MG },
    async (page) => { await page.type('#prA', '2500'); await page.keyboard.press('Enter'); }, `Not quite.${KG_MG_SAID}`],
  ['an unreadable practice answer', { hash: '#practice', random: KG_MG }, (page) => page.click('#prChk'),
    'Type a number, e.g. 2500, 2.5e3 or 2.5 times 10 to the power 3.'],
  ['a new practice problem: nothing (its question is read with the answer box it focuses)',
    { hash: '#practice', random: [...KG_MG, ...KG_MG] }, (page) => page.click('#prNew'), ''],
  ['a right quiz answer', { hash: '#quiz', random: LAST }, (page) => page.click('.qo:nth-child(1)'),
    'Correct. quecto equals 10 to the power -30.'],
  ['a wrong quiz answer', { hash: '#quiz', random: LAST }, (page) => page.click('.qo:nth-child(2)'),
    'Not quite. quecto equals 10 to the power -30.'],
  ['the next question: its progress line (the question is read as focus lands on it)', { hash: '#quiz', random: LAST },
    (page) => answerQuestions(page, 1), 'Question 2 of 12 · Score 1'],
  ['a new quiz: its progress line', { hash: '#quiz', random: LAST },
    async (page) => { await page.click('.qo'); await page.click('#quizNew'); }, 'Question 1 of 12 · Score 0'],
];

inBrowsers('announcements', (ctx) => {
  pageTest(ctx, 'the status region stands after the body, drawn nowhere, and empty at first', async ({ page }) => {
    const r = await page.evaluate(() => {
      const say = document.querySelector('#say');
      const box = say.getBoundingClientRect(), css = getComputedStyle(say);
      return {
        where: say.parentNode === document.documentElement && say.previousElementSibling === document.body,
        role: say.getAttribute('role'), html: say.innerHTML, size: [box.width, box.height],
        clip: css.clipPath, position: css.position,
      };
    });
    assert.deepEqual(r, { where: true, role: 'status', html: '', size: [1, 1], clip: 'inset(50%)', position: 'fixed' });
  });

  // The generated text names the open tab as the current section, for screen readers that do not
  // speak aria-current (Chromium puts a space before the generated comma).
  pageTest(ctx, 'the open tab, and only it, is named as the current section', async ({ page }) => {
    // The names of the Prefix table and Quiz tabs: in WebKit the name it computes, elsewhere the
    // one of the candidate names that an ARIA query finds on the tab.
    const name = async (key) => {
      const sel = `.tab[data-tab="${key}"]`;
      if (page.computedLabel) return (await page.computedLabel(sel)).replace(' ,', ',');
      const label = await page.$eval(sel, (t) => t.textContent);
      for (const candidate of [label, `${label}, current section`, `${label} , current section`]) {
        if (await ariaNamed(page, candidate, sel)) return candidate.replace(' ,', ',');
      }
      return null;
    };
    const names = async () => [await name('table'), await name('quiz')];
    assert.deepEqual(await names(), ['Prefix table, current section', 'Quiz']);
    await page.click('.tab[data-tab="quiz"]');
    assert.deepEqual(await names(), ['Prefix table', 'Quiz, current section']);
  });

  pageTest(ctx, 'a section\'s heading is said as it reads, its markup left out',
    async ({ page }) => {
      // The ladder's tab says the ladder's heading: with the heading set to each text in turn, the
      // announcement shows how the page gives that text to screen readers.
      const got = await page.evaluate((cases) => cases.map((markup) => {
        document.querySelector('#pane-ladder h2').innerHTML = markup;
        document.querySelector('.tab[data-tab="ladder"]').click();
        return document.querySelector('#say').innerHTML;
      }), SPOKEN.map(([m]) => m));
      const esc = (t) => t.replace(/&/g, '&amp;');
      assert.deepEqual(got, SPOKEN.map(([, want]) => `<p>${esc(want)}</p>`));
    });

  for (const [what, opts, act, want] of ACTS) {
    pageTest(ctx, `what is announced: ${what}`, opts, async ({ page }) => {
      if (act) await act(page);
      assert.equal(await said(page), want);
    });
  }

  pageTest(ctx, 'a message repeated by a new action is a new paragraph, so that it is spoken again',
    { hash: '#practice', random: KG_MG }, async ({ page }) => {
      await page.click('#prChk');
      await page.evaluate(() => { window.first = document.querySelector('#say p'); });
      await page.click('#prChk');
      assert.equal(await said(page), 'Type a number, e.g. 2500, 2.5e3 or 2.5 times 10 to the power 3.');
      assert.equal(await page.evaluate(() => window.first.isConnected), false, 'the first paragraph was replaced');
    });

  // The end screen begins with generated words, so that the quiz body's first text is not the
  // heading that takes the focus (Orca reads it then); nothing is drawn for them.
  pageTest(ctx, 'the score screen announces nothing: its heading is read as focus lands on it, after "Quiz finished."',
    { hash: '#quiz', random: LAST }, async ({ page }) => {
      const before = () => page.$eval('#quizBody', (b) => getComputedStyle(b, '::before').content);
      await answerQuestions(page, 11);
      await page.click('.qo');
      assert.equal(await before(), 'none', 'a question screen has no such words');
      await page.evaluate(() => { window.verdict = document.querySelector('#say p'); });
      await page.click('.qfb .btn');
      assert.equal(await page.$eval('#quizBody > h3', (h) => h === document.activeElement), true);
      assert.equal(await page.evaluate(() => window.verdict.isConnected && window.verdict.textContent),
        'Correct. 1 pm equals 10 to the power -2 Å.');
      assert.equal(await before(), '"" / "Quiz finished."');
      // The heading stands where it would without the words.
      const tops = await page.evaluate(() => {
        const top = () => document.querySelector('#quizBody > h3').getBoundingClientRect().top;
        const off = document.head.appendChild(document.createElement('style'));
        const was = top();
        off.textContent = '#quizBody::before{content:none!important}';
        return [was, top()];
      });
      assert.equal(tops[0], tops[1], 'the words take no room');
    });

  pageTest(ctx, 'the visible regions are no longer live', { hash: '#convert' }, async ({ page }) => {
    const live = await page.evaluate(() => ['#cOut', '#prFb', '#quizBody']
      .map((s) => document.querySelector(s).closest('[aria-live]:not([aria-live="off"]), [role="status"]')));
    assert.deepEqual(live, [null, null, null]);
  });
});
