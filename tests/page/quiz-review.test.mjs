// The quiz's end screen teaches back: under the score, a review of every question answered wrong
// (prompt, the answer chosen, the right one, the explanation) and a retry of just those, which
// runs as a quiz of its own until nothing is missed; by pointer and keyboard, for screen readers,
// across tab switches, and printed.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inBrowsers, pageTest, assert, LAST, answerQuestions, drawnTexts } from './harness.mjs';
import { FORMATS, MIN_PT, plain, printPdf, readPdf } from './pdf.mjs';

// Draws that fix the quiz and mix it: with the first option clicked each time, some answers are
// right and some wrong (LAST makes every first option right).
const MIXED = [0.9999, 0.1, 0.5, 0.3, 0.7];

// Page side: the markup of an element as drawn, without the words that only screen readers get
// beside a power; the quiz body's question (null on the end screen) with what is drawn of the
// review meanwhile; the end screen's review.
function installReaders() {
  const drawn = (e) => {
    const c = e.cloneNode(true);
    for (const sr of c.querySelectorAll('.sr')) sr.remove();
    for (const g of c.querySelectorAll('span[aria-hidden="true"]')) g.replaceWith(...g.childNodes);
    return c.innerHTML;
  };
  const shown = (e) => (e.getBoundingClientRect().height > 0 ? e.innerText || '(blank)' : e.innerText);
  const question = () => {
    const body = document.querySelector('#quizBody');
    if (!body.querySelector('.qq')) return null;
    return {
      progress: body.querySelector(':scope > p').textContent,
      prompt: drawn(body.querySelector('.qq')),
      options: [...body.querySelectorAll('.qo')].map(drawn),
      review: shown(document.querySelector('#qRev')),
    };
  };
  // Clicks option i of the open question, reads what the feedback marks, and moves on.
  const answer = (i) => {
    const body = document.querySelector('#quizBody');
    const opts = [...body.querySelectorAll('.qo')];
    opts[i].click();
    const verdict = body.querySelector('.qfb > p');
    const seen = {
      right: opts.findIndex((b) => b.classList.contains('ok')),
      correct: verdict.classList.contains('okt'),
      why: drawn(verdict).replace(/^<b>[^<]*<\/b> /, ''),
    };
    body.querySelector('.qfb > button').click();
    return seen;
  };
  const end = () => {
    const body = document.querySelector('#quizBody'), rev = document.querySelector('#qRev');
    return {
      body: [...body.children].map((e) => `${e.tagName.toLowerCase()}${e.id ? `#${e.id}` : ''}`),
      score: body.querySelector('h3')?.textContent ?? null,
      heading: rev.querySelector('h4')?.textContent ?? null,
      items: [...rev.querySelectorAll('ol > li')].map((li) => [...li.children].map(drawn)),
      line: rev.querySelector(':scope > p')?.textContent ?? null,
      retry: rev.querySelector('#qRetry')?.textContent ?? null,
    };
  };
  window.__r = { question, answer, end };
}

const question = (page) => page.evaluate(() => __r.question());
const end = (page) => page.evaluate(() => __r.end());
const focused = (page, sel) => page.evaluate((s) => document.activeElement.matches(s), sel);

// Answers every question of the quiz on screen, option pick(question, k) for the k-th (from 0),
// and returns what was asked: prompt, options, the chosen and the right option, the explanation.
async function play(page, pick) {
  const asked = [];
  for (let q = await question(page); q; q = await question(page)) {
    const k = asked.length, i = pick(q, k);
    const seen = await page.evaluate((j) => __r.answer(j), i);
    asked.push({ ...q, chosen: q.options[i], right: q.options[seen.right], correct: seen.correct, why: seen.why });
  }
  return asked;
}

// The review entry that a missed question should get.
const entry = (a) => [a.prompt, `Your answer: ${a.chosen}`, `Right answer: ${a.right}`, a.why];

const reviewTest = (ctx, name, opts, fn) => pageTest(ctx, name, opts, async (p) => {
  await p.page.evaluate(installReaders);
  await fn(p);
});

inBrowsers('quiz review', (ctx) => {
  reviewTest(ctx, 'the end screen reviews exactly the missed questions, and retries ask just those until none is missed',
    { hash: '#quiz', random: MIXED }, async ({ page }) => {
      const asked = await play(page, () => 0);
      const missed = asked.filter((a) => !a.correct);
      const m = missed.length;
      assert.ok(m >= 2 && m <= 10, `the draws should miss some and not all: ${m} missed`);
      assert.ok(asked.every((a) => a.review === ''), 'no review while a question is open');

      let e = await end(page);
      assert.deepEqual(e.body, ['h3', 'button#qAgain'], 'score and New quiz first, as before');
      assert.equal(e.score, `Score: ${12 - m} / 12`);
      assert.equal(e.heading, 'What you missed');
      assert.deepEqual(e.items, missed.map(entry), 'the missed questions in the order asked, and none of the right ones');
      assert.equal(e.line, null);
      assert.equal(e.retry, `Retry the ${m} missed`);

      // The retry: the missed questions in the same order, each with its options in a new order.
      await page.click('#qRetry');
      assert.ok(await focused(page, '#quizBody h3.qq'), 'focus on the first question');
      let q = await question(page);
      assert.equal(q.progress, `Question 1 of ${m} · Score 0`);
      assert.equal(await page.$eval('#say', (s) => s.textContent), `Question 1 of ${m} · Score 0`);
      // The first one missed again, the others right.
      const again = await play(page, (qu, k) => qu.options.findIndex((o) => (k === 0 ? o !== missed[k].right : o === missed[k].right)));
      assert.deepEqual(again.map((a) => a.prompt), missed.map((a) => a.prompt));
      assert.deepEqual(again.map((a) => a.progress.replace(/ · .*/, '')), missed.map((a, k) => `Question ${k + 1} of ${m}`));
      for (const [k, a] of again.entries()) {
        assert.deepEqual([...a.options].sort(), [...missed[k].options].sort(), `question ${k + 1}: the same options`);
        assert.notDeepEqual(a.options, missed[k].options, `question ${k + 1}: in another order`);
        assert.equal(a.right, missed[k].right);
      }
      e = await end(page);
      assert.equal(e.score, `Score: ${m - 1} / ${m}`);
      assert.deepEqual(e.items, [entry(again[0])]);
      assert.equal(e.retry, 'Retry the missed question');

      // And once more: one question, answered right, ends the round.
      await page.click('#qRetry');
      q = await question(page);
      assert.equal(q.progress, 'Question 1 of 1 · Score 0');
      assert.equal(q.prompt, missed[0].prompt);
      await play(page, (qu) => qu.options.indexOf(missed[0].right));
      e = await end(page);
      assert.deepEqual([e.score, e.heading, e.items, e.line, e.retry],
        ['Score: 1 / 1', null, [], 'Every answer right: nothing to review.', null]);

      await page.click('#qAgain');
      q = await question(page);
      assert.equal(q.progress, 'Question 1 of 12 · Score 0');
      assert.equal(q.review, '');
    });

  reviewTest(ctx, 'twelve right answers: one line says so, with no review and no retry', { hash: '#quiz', random: LAST }, async ({ page }) => {
    await answerQuestions(page);
    assert.deepEqual(await end(page), {
      body: ['h3', 'button#qAgain'], score: 'Score: 12 / 12', heading: null, items: [],
      line: 'Every answer right: nothing to review.', retry: null,
    });
  });

  reviewTest(ctx, 'the end screen and its retry stay while other tabs are open; opening the tab says the score alone',
    { hash: '#quiz', random: MIXED }, async ({ page }) => {
      await answerQuestions(page);
      const shown = () => page.evaluate(() => document.querySelector('#quizBody').innerHTML + document.querySelector('#qRev').innerHTML);
      const before = await shown();
      const { score, items } = await end(page);
      await page.click('.tab[data-tab="convert"]');
      await page.click('.tab[data-tab="quiz"]');
      assert.equal(await shown(), before);
      assert.equal(await page.$eval('#say', (s) => s.textContent), `Self-check quiz. ${score}`);
      await page.click('#qRetry');
      assert.equal((await question(page)).progress, `Question 1 of ${items.length} · Score 0`);
      // New quiz in the title row: twelve fresh questions, and the review is gone.
      await page.click('#quizNew');
      const q = await question(page);
      assert.deepEqual([q.progress, q.review], ['Question 1 of 12 · Score 0', '']);
    });

  reviewTest(ctx, 'by keyboard: the score, then New quiz, then the retry, which moves focus to the first question',
    { hash: '#quiz', random: MIXED }, async ({ page }) => {
      await answerQuestions(page, 11);
      await page.click('.qo');
      await page.keyboard.press('Enter');
      assert.ok(await focused(page, '#quizBody > h3'), 'focus on the score');
      await page.keyboard.press('Tab');
      assert.ok(await focused(page, '#qAgain'), 'then New quiz');
      await page.keyboard.press('Tab');
      assert.ok(await focused(page, '#qRetry'), 'then the retry');
      const m = (await end(page)).items.length;
      await page.keyboard.press('Enter');
      assert.ok(await focused(page, '#quizBody h3.qq'), 'focus on the first retried question');
      assert.equal((await question(page)).progress, `Question 1 of ${m} · Score 0`);
      await page.keyboard.press('Tab');
      assert.ok(await focused(page, '.qo'), 'and on to its options');
    });
});

// With the draws LAST, a click on the second option misses every question: the review holds
// all twelve (q1, q2, q3, q4 about quecto, quecto, 8.0 GHz and 1 pm, three times). The last
// question stays open with its feedback, the review not yet shown.
const missAll = async (page) => {
  await answerQuestions(page, 11, '.qo:nth-child(2)');
  await page.click('.qo:nth-child(2)');
};

// Chromium's accessibility tree under `sel`, read from one snapshot: the headings, lists, list
// items and buttons in tree order, each item with the text it reads (its list marker aside),
// without whitespace: Chromium trims the space that starts the words beside a power.
async function readingOrder(page, sel) {
  const cdp = await page.createCDPSession();
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: sel });
    const { node: { backendNodeId } } = await cdp.send('DOM.describeNode', { nodeId });
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const kids = (n) => (n.childIds || []).map((id) => byId.get(id)).filter(Boolean);
    const text = (n) => (n.role?.value === 'ListMarker' ? ''
      : n.role?.value === 'StaticText' ? n.name.value : kids(n).map(text).join(''));
    const out = [];
    const walk = (n) => {
      const role = n.role?.value;
      if (role === 'heading' || role === 'button') out.push(`${role}: ${n.name.value}`);
      else if (role === 'listitem') out.push(`listitem: ${text(n).replace(/\s+/g, '')}`);
      else if (role === 'list') out.push('list');
      if (role !== 'listitem') kids(n).forEach(walk);
    };
    walk(nodes.find((n) => n.backendDOMNodeId === backendNodeId));
    return out;
  } finally {
    await cdp.detach();
  }
}

// What the first four missed questions read, powers in words and the two answers named.
const HEARD = [
  'What factor does the prefix quecto (q) stand for?Your answer: 10 to the power 30' +
    'Right answer: 10 to the power minus 30quecto = 10 to the power minus 30.',
  'What is the symbol for quecto?Your answer: QRight answer: qThe symbol for quecto is q.',
  '8.0 GHz = ? MHzYour answer: 0.0080Right answer: 8.0 × 10 to the power 3' +
    '1 GHz = 10 to the power 9 Hz and 1 MHz = 10 to the power 6 Hz, so multiply by 10 to the power 3. Keep 2 significant figures.',
  '1 pm equals…Your answer: 1 mLRight answer: 10 to the power minus 2 Å1 pm = 10 to the power minus 2 Å.',
];

inBrowsers('quiz review for screen readers and on paper', (ctx) => {
  pageTest(ctx, 'the end screen reads in order: score, New quiz, the review as a list of prompts first, the retry',
    { hash: '#quiz', random: LAST, skip: ctx.engine !== 'chromium' && 'the tree is read over Chromium\'s DevTools protocol' },
    async ({ page }) => {
      await missAll(page);
      const open = await readingOrder(page, '#pane-quiz .sec');
      assert.deepEqual(open.filter((t) => /missed|Your answer/.test(t)), [], 'no review read while a question is open');
      await page.click('.qfb .btn');
      const items = [0, 1, 2].flatMap(() => HEARD).map((t) => `listitem: ${t.replace(/\s+/g, '')}`);
      assert.deepEqual(await readingOrder(page, '#pane-quiz .sec'), [
        'heading: Self-check quiz', 'button: New quiz', 'heading: Score: 0 / 12', 'button: New quiz',
        'heading: What you missed', 'list', ...items, 'button: Retry the 12 missed',
      ]);
    });

  pageTest(ctx, 'printed, an open question holds none of the review; the end screen with twelve missed is one page of A4 and of Letter, black on white, without buttons',
    { hash: '#quiz', random: LAST, skip: ctx.engine === 'webkit' && 'WebKitGTK\'s WebDriver has no print command ("unknown command")' },
    async ({ page }) => {
      const dir = mkdtempSync(join(tmpdir(), 'mp-print-'));
      const print = async (format, name) => readPdf(await printPdf(page, ctx.engine, join(dir, `${name}-${format}.pdf`), format));
      try {
        // The last question open with eleven missed before it: the review being written prints
        // none of itself.
        await missAll(page);
        const open = await print('A4', 'question');
        assert.equal(open.pages, 1, 'the open question: pages');
        assert.deepEqual(['What you missed', 'Your answer:'].filter((t) => open.text.includes(t)), [],
          'the open question: review printed');
        await page.click('.qfb .btn');

        // Every text of the review as drawn, and the buttons' labels.
        const [texts, buttons] = await drawnTexts(page, ['#pane-quiz h2, #quizBody h3, #qRev h4, #qRev li p', '#pane-quiz button']);
        assert.equal(texts.length, 3 + 12 * 4);
        if (ctx.engine === 'chromium') {
          await page.emulateMediaType('print');
          const colours = await page.$$eval('#qRev li p, #qRev h4', (els) => [...new Set(els.map((e) => getComputedStyle(e).color))]);
          await page.emulateMediaType(null);
          assert.deepEqual(colours, ['rgb(0, 0, 0)'], 'the review prints black');
        }
        for (const format of FORMATS) {
          const pdf = await print(format, 'review');
          assert.equal(pdf.pages, 1, `${format}: pages`);
          assert.deepEqual(texts.map(plain).filter((t) => !pdf.text.includes(t)), [], `${format}: texts not printed`);
          assert.deepEqual(buttons.map(plain).filter((t) => pdf.text.includes(t)), [], `${format}: buttons printed`);
          assert.ok(pdf.smallest >= MIN_PT, `${format}: smallest text ${pdf.smallest.toFixed(2)} pt`);
        }
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
    });
});
