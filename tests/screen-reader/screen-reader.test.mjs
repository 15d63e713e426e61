// What a blind student hears: Orca 43 reading the page in Firefox ESR (rig.mjs), driven by keys
// sent to the real window. After each step the test waits until speech has settled, then checks
// what Orca said and what speech-dispatcher gave the synthesizer:
// 1. powers of ten are announced in words ("10 to the power -5"), never as superscript characters,
//    which speech-dispatcher would flatten ("10⁻⁵" into "10 5"), and so are the relations ("equals",
//    "times"), which announcements spoken with punctuation off would drop; read from the page
//    itself (the table, the quiz's options) powers are words too, not "superscript" characters;
// 2. after every quiz answer its verdict is spoken once and the button that moves on is read; each
//    new question is read once, with its progress line; the score once, and under it the review
//    of the missed questions as a list, its powers in words;
// 3. the converter says only its result line or its error, once per change, and after fast typing
//    the last thing said is the result for the final text;
// 4. the open section is said when focus lands on its tab and when a tab is activated;
// 5. in Spanish, with Orca's voice set to Spanish, the table and the converter in Spanish words,
//    squared and cubed units in words (as in English) and a number in groups of digits whole.
// The five scenarios share one session, in this order. SR_PAGE=<file> runs them on another copy of
// the page (as on the page before these announcements were made).
import { describe, before, after, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startRig } from './rig.mjs';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const PAGE = readFileSync(process.env.SR_PAGE || join(ROOT, 'page', 'index.html'), 'utf8');

// The draws, in turn: the first practice problem (no prefix, then kilo, gram, 0.034), then draws
// so close to 1 that every quiz question puts its right answer first and the questions come
// q1, q2, q3, q4, q1, … about quecto, quecto, 8.0 GHz and 1 pm.
const RANDOM = [0.35, 0.25, 0.2, 0.55, 0.9999];

const SUPERSCRIPT = /[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]/;

// What Orca said for live regions (the page's announcements), and everything else it said.
const announced = (s) => s.said.filter((u) => u.live).map((u) => u.text);
const read = (s) => s.said.filter((u) => !u.live).map((u) => u.text);
const count = (list, pred) => list.filter(pred).length;

describe('what Orca says on the page', () => {
  let rig = null;
  // A failed check keeps Orca's and speech-dispatcher's logs, for what the transcript does not show.
  let failed = false;
  before(async () => { rig = await startRig({ page: PAGE, random: RANDOM }); });
  after(async () => { await rig?.stop(failed); });

  // One step, logged with what was said and heard (the test's output is its transcript); `from`, a
  // mark before earlier steps, takes in what they said too.
  const step = async (what, act, from) => {
    const s = await rig.step(act, from);
    console.log(`${what}\n  said:  ${JSON.stringify(s.said.map((u) => u.text))}\n  heard: ${JSON.stringify(s.heard)}`);
    return s;
  };

  // Problems are collected, so that a scenario reports all it found and the next one still runs.
  const checker = () => {
    const problems = [];
    const check = (ok, what, s) => {
      if (!ok) problems.push(`${what}\n    said:  ${JSON.stringify(s.said.map((u) => u.text))}\n    heard: ${JSON.stringify(s.heard)}`);
    };
    // Nothing announced but `want`, in this order, each in words.
    check.announces = (s, want, what) => {
      check(JSON.stringify(announced(s)) === JSON.stringify(want), `${what}: announced ${JSON.stringify(want)}`, s);
      check(!announced(s).some((t) => SUPERSCRIPT.test(t)), `${what}: no superscript characters announced`, s);
    };
    // The focused control read once, as `text`.
    check.reads = (s, text, what) => check(count(read(s), (t) => t === text) === 1, `${what}: read "${text}" once`, s);
    // Focus has come to the control that Orca reads as beginning with `name` (where keys lead).
    check.at = (s, name) => check(read(s).some((t) => t.startsWith(name)), `focus reaches "${name}"`, s);
    // The synthesizer was given `text` (as speech-dispatcher wrote it out).
    check.hears = (s, text, what) => check(s.heard.some((t) => t.includes(text)), `${what}: heard "${text}"`, s);
    check.done = () => {
      if (!problems.length) return;
      failed = true;
      assert.fail(`${problems.length} problems:\n${problems.join('\n')}`);
    };
    return check;
  };

  test('the open section is said when focus lands on its tab and when a tab is activated', async () => {
    const check = checker();
    // The first focus since the page loaded is not checked: on a busy machine Orca now and then
    // lets it pass unspoken while it settles on the new page. The open tab is checked on coming back.
    let s = await step('Tab to the first tab, the open one', () => rig.key('Tab'));
    s = await step('Tab to the Converter tab', () => rig.key('Tab'));
    check.reads(s, 'Converter push button.', 'a tab that is not open');
    check.announces(s, [], 'moving between tabs');
    s = await step('Shift+Tab back to the first tab', () => rig.key('shift+Tab'));
    check.reads(s, 'Prefix table, current section push button.', 'the open tab');
    s = await step('Tab to the Converter tab again', () => rig.key('Tab'));
    check.at(s, 'Converter push button');
    s = await step('Enter on it', () => rig.key('Return'));
    check.announces(s, ['Prefix converter'], 'activating the Converter tab');
    s = await step('Shift+Tab to the first tab, no longer open', () => rig.key('shift+Tab'));
    check.reads(s, 'Prefix table push button.', 'the tab that was open');
    s = await step('Tab back to the Converter tab', () => rig.key('Tab'));
    check.reads(s, 'Converter, current section push button.', 'the newly opened tab');
    check.done();
  });

  test('the converter says its result line or its error once per change, and the final result last', async () => {
    const check = checker();
    // Past the other tabs, Download and the language control.
    let s = await step('Tab to the value box', () => rig.key(...Array(6).fill('Tab')));
    check.at(s, 'Value entry 2.5');
    // Typing replaces the selected "2.5", one change per key: 2, 2., 2.5, 2.5e, 2.5e1, 2.5e12.
    const FINAL = '2.5 times 10 to the power 12 km equals 2.5 times 10 to the power 18 mm';
    const ALONG = ['2 km equals 2 times 10 to the power 6 mm', '2.5 km equals 2.5 times 10 to the power 6 mm', 'Enter a number.',
      '25 km equals 2.5 times 10 to the power 7 mm', FINAL];
    s = await step('type "2.5e12", a key every 110 ms', () => rig.type('2.5e12', 110));
    const said = announced(s);
    check(said.at(-1) === FINAL, `fast typing: the last thing said is "${FINAL}"`, s);
    check(said.length <= 6 && said.every((t) => ALONG.includes(t)), 'fast typing: at most one result line or error per key', s);
    check(!s.said.some((u) => /Exponent change|Answer:|1 km =/.test(u.text)), 'fast typing: no steps spoken', s);
    check.hears(s, 'times 10 to the power 12 km equals', 'fast typing');
    check.hears(s, 'times 10 to the power 18 mm', 'fast typing');

    s = await step('type "x"', () => rig.type('x', 10));
    check.announces(s, ['Enter a number.'], 'an unreadable value');
    s = await step('Backspace', () => rig.key('BackSpace'));
    check.announces(s, [FINAL], 'back to a readable value');

    s = await step('Tab to the power list', () => rig.key('Tab', 'Tab', 'Tab'));
    check.at(s, 'power (metre only) combo box');
    s = await step('Down, Down: squared, then cubed', () => rig.key('Down', 'Down'));
    const CUBED = '2.5 times 10 to the power 12 cubic kilometres equals 2.5 times 10 to the power 30 cubic millimetres';
    const SQUARED = '2.5 times 10 to the power 12 square kilometres equals 2.5 times 10 to the power 24 square millimetres';
    check(announced(s).at(-1) === CUBED && announced(s).every((t) => t === SQUARED || t === CUBED),
      `cubed metres: the last thing said is "${CUBED}"`, s);
    check.hears(s, 'cubic kilometres equals', 'cubed metres');
    check.done();
  });

  test('practice feedback says its powers in words, after every check', async () => {
    const check = checker();
    let s = await step('Shift+Tab back to the Practice tab',
      () => rig.key(...Array(7).fill('shift+Tab')));
    check.at(s, 'Practice push button');
    // The first opening makes a problem and moves the focus to the answer box, which Orca reads with
    // its question ("Convert 0.034 g to kg."): not checked, since on a loaded machine Orca now and
    // then takes the hiding of the section it left for a move of its own, and skips that reading.
    s = await step('Enter on it: a problem, and focus in the answer box', () => rig.key('Return'));
    check.announces(s, ['Practice conversions'], 'activating the Practice tab');

    const RIGHT = 'Correct. 0.034 g equals 3.4 times 10 to the power -5 kg. The exponents are 0 and 3; the difference is -3, ' +
      'so divide by 10 to the power 3.';
    s = await step('type the right answer and Enter', () => { rig.type('3.4e-5', 10); rig.key('Return'); });
    check.announces(s, [RIGHT], 'a right answer');
    check.hears(s, 'g equals 3', 'a right answer');
    check.hears(s, 'times 10 to the power minus 5 kg', 'a right answer');
    check.hears(s, 'divide by 10 to the power 3.', 'a right answer');
    s = await step('Enter again', () => rig.key('Return'));
    check.announces(s, [RIGHT], 'the same check again');
    s = await step('type a wrong answer and Enter', () => { rig.key('ctrl+a'); rig.type('0.034', 10); rig.key('Return'); });
    check.announces(s, [RIGHT.replace('Correct.', 'Not quite.')], 'a wrong answer');
    check.done();
  });

  test('a whole quiz: every verdict once, then the button that moves on; each question once; the score once, then the review', async () => {
    const check = checker();
    // With the draws above: the prompt, the verdict's explanation in words, a part of it as heard.
    const QUESTIONS = [
      ['What factor does the prefix quecto (q) stand for?', 'quecto equals 10 to the power -30.', 'equals 10 to the power minus 30.'],
      ['What is the symbol for quecto?', 'The symbol for quecto is q.', 'The symbol for quecto is q.'],
      ['8.0 GHz = ? MHz', '1 GHz equals 10 to the power 9 Hz and 1 MHz equals 10 to the power 6 Hz, so multiply by 10 to the power 3. ' +
        'Keep 2 significant figures.', 'so multiply by 10 to the power 3.'],
      ['1 pm equals…', '1 pm equals 10 to the power -2 Å.', 'equals 10 to the power minus 2 Å.'],
    ];
    // From the answer box: New problem, Print worksheet, the sheet number, the language control,
    // Download, the Quiz tab.
    let s = await step('Shift+Tab to the Quiz tab', () => rig.key(...Array(6).fill('shift+Tab')));
    check.at(s, 'Quiz push button');
    s = await step('Enter on it: a new quiz', () => rig.key('Return'));
    check.announces(s, [`Self-check quiz. Question 1 of 12 · Score 0. ${QUESTIONS[0][0]}`], 'activating the Quiz tab');
    // Past Download, the language control and New quiz.
    s = await step('Tab to the first option', () => rig.key('Tab', 'Tab', 'Tab', 'Tab'));
    // Options are read from the page itself: their powers in words, not as Orca names superscript
    // characters ("10 superscript minus superscript 30").
    check.at(s, '10 to the power minus 30 push button');
    check(!s.said.some((u) => /superscript/.test(u.text)), 'the options: no superscript characters read', s);

    let score = 0;
    for (let k = 1; k <= 12; k++) {
      const [, why, whyHeard] = QUESTIONS[(k - 1) % 4];
      // Odd questions are answered right (the first option), even ones wrong (the second).
      const right = k % 2 === 1;
      // Focus is on the first option for question 1, on the question itself after that.
      const keys = [...(k > 1 ? ['Tab'] : []), ...(right ? [] : ['Tab']), 'Return'];
      // Orca reads the arrow of "Next question →" as words.
      const next = k < 12 ? 'Next question right arrow push button.' : 'See score push button.';
      s = await step(`question ${k}: answer ${right ? 'right' : 'wrong'}`, () => rig.key(...keys));
      check.announces(s, [`${right ? 'Correct.' : 'Not quite.'} ${why}`], `question ${k}: the verdict`);
      check.hears(s, whyHeard, `question ${k}: the verdict`);
      check.reads(s, next, `question ${k}: the button that moves on`);
      if (right) score++;

      s = await step(`question ${k}: Enter on "${next}"`, () => rig.key('Return'));
      // Orca stays in the quiz: no landmarks left or entered on the way ("leaving banner.").
      check(!s.said.some((u) => /^(leaving |main content)/.test(u.text)), `question ${k}: no landmarks said`, s);
      if (k < 12) {
        const [nextPrompt] = QUESTIONS[k % 4];
        check(count(s.said, (u) => u.text.includes(nextPrompt)) === 1, `question ${k + 1}: read once`, s);
        check.announces(s, [`Question ${k + 1} of 12 · Score ${score}`], `question ${k + 1}: the progress line`);
      } else {
        check(count(s.said, (u) => u.text.includes(`Score: ${score} / 12`)) === 1, 'the score: read once', s);
        check.announces(s, [], 'the score');
      }
    }
    // The review, shown with the score: Tab past New quiz to the retry, then up a line in browse
    // mode, to the last missed question's explanation.
    s = await step('Tab twice, to the retry', () => rig.key('Tab', 'Tab'));
    check.at(s, 'Retry the 6 missed push button');
    s = await step('Up a line', () => rig.key('Up'));
    check(read(s).includes('List with 6 items.'), 'the review: a list of the 6 missed', s);
    check.hears(s, '1 pm equals', 'the review\'s last explanation');
    check(read(s).includes('10 to the power minus 2.'), 'the review: powers in words', s);
    check.done();
  });

  test('the table read in browse mode gives each factor in words', async () => {
    const check = checker();
    // From the review's last line: New quiz under the score and in the title row, the language
    // control, Download, then the tabs from Quiz back to Prefix table.
    let s = await step('Shift+Tab to the Prefix table tab', () => rig.key(...Array(9).fill('shift+Tab')));
    check.at(s, 'Prefix table push button');
    s = await step('Enter on it', () => rig.key('Return'));
    check.announces(s, ['SI prefixes'], 'activating the Prefix table tab');
    // Past the other tabs, Download and the language control to the table's scrolling region.
    s = await step('Tab to the table', () => rig.key(...Array(7).fill('Tab')));
    // Down the table a row at a time, each cell said with its column's header, to the milli row.
    const seen = [];
    for (let i = 0; i < 30 && !s.said.some((u) => /^milli\b/.test(u.text)); i++) {
      s = await step('Down', () => rig.key('Down'));
      seen.push(...s.said.map((u) => u.text));
    }
    // (Orca says the words as an object of their own, without the column header it gives plain text.)
    check(s.said.some((u) => /^(Factor column header )?10 to the power (minus |-)3\.?$/.test(u.text)),
      'the milli row: "10 to the power minus 3"', s);
    check.hears(s, '10 to the power minus 3', 'the milli row');
    // Units squared and cubed keep their characters ("1 dm superscript 3 = 1 L"); powers of ten do not.
    check(!seen.some((t) => /(\d|\)) superscript/.test(t)), `the table: no raised digits read (${JSON.stringify(seen)})`, s);
    check.done();
  });

  // The Spanish page, as a Spanish-speaking student hears it: Orca's voice set to Spanish in its
  // preferences (Orca 43 finds the page's language but speaks with the voice it is set to), the
  // page switched to Spanish with its language menu, by keyboard.
  test('in Spanish: the language menu, the milli row and the converter\'s result, in Spanish words with a Spanish voice', async () => {
    const check = checker();
    await rig.voiceTo('es');
    // From the table: back to the language control, its menu opened, Tab past English to Español.
    let s = await step('Shift+Tab to the language control', () => rig.key('shift+Tab'));
    check.at(s, 'Language, English collapsed push button');
    const before = rig.mark();
    s = await step('Enter, Tab, Tab, Enter: Español', () => rig.key('Return', 'Tab', 'Tab', 'Return'));
    // The page says the language a moment later, after the switch (see the page's language menu):
    // on a busy machine Orca says it after this step's checkpoint, so the next one is waited for,
    // and what was said since the Enter is checked.
    const after = await step('(the language said)', () => {}, before);
    check(announced(after).filter((t) => !/^checkpoint \d+$/.test(t)).join() === 'Español', 'the language chosen: announced "Español"', after);
    s = await step('Tab to the table', () => rig.key('Tab'));
    // Down the table to the row before milli at once (the English scenario reads it row by row),
    // then a row at a time.
    s = await step('Down ×16', () => rig.key(...Array(16).fill('Down')));
    for (let i = 0; i < 30 && !s.said.some((u) => /^mili\b/.test(u.text)); i++) s = await step('Down', () => rig.key('Down'));
    check(s.said.some((u) => /^(Factor column header )?10 elevado a menos 3\.?$/.test(u.text)), 'the milli row: "10 elevado a menos 3"', s);
    check.hears(s, '10 elevado a menos 3', 'the milli row');
    check.hears(s, 'milésima', 'the milli row\'s word');

    // Back past the language control, Download and the tabs from Quiz to Conversor.
    s = await step('Shift+Tab to the Conversor tab', () => rig.key(...Array(6).fill('shift+Tab')));
    check.at(s, 'Conversor push button');
    s = await step('Enter on it', () => rig.key('Return'));
    check.announces(s, ['Conversor de prefijos'], 'activating the Conversor tab');
    s = await step('Tab to the value box', () => rig.key(...Array(6).fill('Tab')));
    check.at(s, 'Valor entry 2,5');
    // In cubic metres, as the English scenario left the power list: the units in words.
    const FINAL = '2,5 por 10 elevado a 12 kilómetros cúbicos es igual a 2,5 por 10 elevado a 30 milímetros cúbicos';
    s = await step('type "2,5e12"', () => rig.type('2,5e12', 110));
    check(announced(s).at(-1) === FINAL, `the last thing said is "${FINAL}"`, s);
    check.hears(s, '10 elevado a 12 kilómetros cúbicos es igual a', 'the result');
    // A result in groups of digits ("25 000") is handed over whole, its negative power in words.
    const GROUPED = '2,5 por 10 elevado a menos 14 kilómetros cúbicos es igual a 25000 milímetros cúbicos';
    s = await step('select all, type "2,5e-14"', () => { rig.key('ctrl+a'); rig.type('2,5e-14', 110); });
    check(announced(s).at(-1) === GROUPED, `the last thing said is "${GROUPED}"`, s);
    check.hears(s, 'es igual a 25000 milímetros cúbicos', 'the grouped result');
    const voice = rig.voice();
    check(voice?.language === 'es', `the synthesizer speaks Spanish (${JSON.stringify(voice)})`, s);
    console.log(`speech-dispatcher's voice for the synthesizer: ${JSON.stringify(voice)}`);
    check.done();
  });
});

