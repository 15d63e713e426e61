// The page's frame: document structure, tab switching, deep links through the URL fragment,
// the global MP and the globals the page leaves behind.
import { readFileSync } from 'node:fs';
import { inBrowsers, pageTest, test, assert, PAGE, OTHER_LANGUAGES } from './harness.mjs';

const KEYS = ['table', 'convert', 'ladder', 'practice', 'quiz'];
const TABS = [
  ['table', 'Prefix table', 'SI prefixes'],
  ['convert', 'Converter', 'Prefix converter'],
  ['ladder', 'Metric ladder & rules', 'The metric ladder'],
  ['practice', 'Practice', 'Practice conversions'],
  ['quiz', 'Quiz', 'Self-check quiz'],
];

// Fragments and the pane they open (null: nothing changes). Opening cases come last so that the
// quiz and the practice problem are still unmade while the others run on one page.
const FRAGMENTS = [
  ['#Quiz', null],
  ['#quizz', null],
  ['#%20quiz', null],
  ['#pane-quiz', null],
  ['#%E0%A4%A', null],
  ['#%', null],
  ['#table%20.sec', null],
  ['#table,main', null],
  ['#', null],
  ['#foo', null],
  ['#ladder', 'ladder'],
  ['#practice', 'practice'],
  ['#%71uiz', 'quiz'],
  ['#quiz', 'quiz'],
];

// What the user sees of the navigation state.
const state = (page) => page.evaluate(() => ({
  shown: Array.from(document.querySelectorAll('.pane'), (p) => (p.hidden ? null : p.id)).filter(Boolean),
  on: Array.from(document.querySelectorAll('.tab.on'), (t) => t.dataset.tab),
  quiz: document.querySelector('#quizBody .qq') !== null,
  problem: document.getElementById('prQ').textContent !== '',
  focus: document.activeElement ? document.activeElement.id : '',
  href: location.href,
  scrollY: Math.round(window.scrollY),
  hist: history.length,
}));

const opened = (key) => ({ shown: [`pane-${key}`], on: [key] });
const pick = (s, ...names) => Object.fromEntries(names.map((n) => [n, s[n]]));

// Sets the fragment as the address bar would and resolves once the page's own listener
// (registered at start-up, so it runs first) has handled the change.
const changeHash = (page, hash) => page.evaluate((h) => new Promise((resolve) => {
  window.addEventListener('hashchange', () => resolve(), { once: true });
  location.hash = h;
}), hash);

test('the page file is UTF-8 without BOM, LF-only, doctype first, nothing after the scripts', () => {
  const bytes = readFileSync(PAGE);
  assert.notDeepEqual([...bytes.subarray(0, 3)], [0xEF, 0xBB, 0xBF], 'byte-order mark');
  const text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  assert.ok(!text.includes('\r'), 'carriage return in the file');
  assert.equal(text.split('\n')[0], '<!DOCTYPE html>');
  assert.match(text.slice(text.lastIndexOf('</script>')), /^<\/script>\s*<\/body>\s*<\/html>\s*$/);
});

// The blocks of the other languages' texts.
const BLOCKS = OTHER_LANGUAGES.map((l) => `lang-${l}`);

inBrowsers('page frame', (ctx) => {
  pageTest(ctx, 'the document holds the head, header, tabs, panes, footer and scripts in order', async ({ page }) => {
    const doc = await page.evaluate(() => {
      const attrs = (e) => Object.fromEntries(Array.from(e.attributes, (a) => [a.name, a.value]));
      const tags = (e) => Array.from(e.children, (c) => c.tagName.toLowerCase());
      const header = document.body.children[0];
      const hwrap = header.children[0];
      const [h1, nav, dl, lg] = hwrap.children;
      const [dlBtn, dlMenu] = dl.children;
      const main = document.querySelector('main');
      const footer = document.querySelector('footer');
      return {
        doctype: document.doctype && document.doctype.name,
        lang: document.documentElement.getAttribute('lang'),
        charset: document.characterSet,
        head: Array.from(document.head.children, (e) => [e.tagName.toLowerCase(), attrs(e)]),
        title: document.title,
        body: tags(document.body),
        header: [header.className, tags(header), hwrap.className, tags(hwrap)],
        h1: h1.innerHTML,
        nav: [nav.className, nav.getAttribute('aria-label'), tags(nav)],
        tabs: Array.from(nav.children, (b) => [b.className, b.dataset.tab, b.textContent]),
        allTabs: document.querySelectorAll('.tab').length,
        dl: [dl.className, tags(dl), dlBtn.tagName, dlBtn.className, dlBtn.id, dlBtn.textContent,
          dlMenu.tagName, dlMenu.className, dlMenu.id, dlMenu.hidden, dlMenu.innerHTML],
        lg: [lg.className, lg.children[0].outerHTML, lg.children[1].className, lg.children[1].id, lg.children[1].hidden,
          Array.from(lg.children[1].children, (b) => b.outerHTML)],
        panes: Array.from(main.children, (s) => [s.tagName.toLowerCase(), s.className, s.id, s.hidden,
          tags(s), s.children[0].className, s.querySelector('h1,h2,h3,h4,h5,h6').textContent]),
        allPanes: document.querySelectorAll('.pane').length,
        footer: Array.from(footer.children, (s) => [s.tagName.toLowerCase(), s.className, s.innerHTML]),
        scripts: Array.from(document.scripts, (s) => [s.parentNode === document.body, s.attributes.length, s.type, s.id]),
      };
    });
    assert.equal(doc.doctype, 'html');
    assert.equal(doc.lang, 'en');
    assert.equal(doc.charset, 'UTF-8');
    assert.deepEqual(doc.head, [
      ['meta', { charset: 'utf-8' }],
      ['meta', { name: 'viewport', content: 'width=device-width, initial-scale=1' }],
      ['title', {}],
      ['meta', { name: 'description', content: 'All SI metric prefixes from quecto to quetta with symbols and '
        + 'powers of ten, a prefix converter (including squared and cubed units), the metric ladder, practice '
        + 'conversions and a quiz.' }],
      ['style', {}],
    ]);
    assert.equal(doc.title, 'Vantorel \u00B7 Metric (SI) Prefixes | Quenlar Education');
    assert.deepEqual(doc.body, ['header', 'main', 'footer', 'script', ...BLOCKS.map(() => 'script'), 'script']);
    assert.deepEqual(doc.header, ['top', ['div'], 'hwrap', ['h1', 'nav', 'div', 'div']]);
    assert.equal(doc.h1, 'Vantorel <span>\u00B7 Metric Prefixes</span>');
    assert.deepEqual(doc.nav, ['tabs', 'Sections', Array(5).fill('button')]);
    assert.deepEqual(doc.tabs, TABS.map(([key, label], i) => [i ? 'tab' : 'tab on', key, label]));
    assert.equal(doc.allTabs, 5);
    assert.deepEqual(doc.dl, ['dl', ['button', 'div'], 'BUTTON', 'btn pri', 'dlBtn', 'Download \u25BE',
      'DIV', 'dlmenu', 'dlMenu', true,
      '<button id="dlOffline">Offline version (opens in any browser, no internet)</button>']);
    // After Download, the language control: the language shown, and a menu of every language in
    // its own name, each marked with its language and the tag it gives the address, then the
    // regions that write otherwise.
    assert.deepEqual(doc.lg, ['dl', '<button class="btn" id="lgBtn" aria-expanded="false" aria-controls="lgMenu" '
      + 'aria-label="Language, English">English \u25BE</button>', 'dlmenu', 'lgMenu', true, [
      '<button lang="en" data-tag="en" aria-current="true">English</button>', '<button lang="es" data-tag="es">Español</button>',
      '<button lang="es-MX" data-tag="es-MX">Español (México)</button>',
      '<button lang="fr" data-tag="fr">Français</button>', '<button lang="de" data-tag="de">Deutsch</button>',
      '<button lang="de-CH" data-tag="de-CH">Deutsch (Schweiz)</button>', '<button lang="zh-CN" data-tag="zh">简体中文</button>',
      '<button lang="ar" data-tag="ar">العربية</button>', '<button lang="ar-EG" data-tag="ar-EG">العربية (مصر)</button>',
      '<button lang="ar-MA" data-tag="ar-MA">العربية (المغرب)</button>', '<button lang="hi" data-tag="hi">हिन्दी</button>',
      '<button lang="bn" data-tag="bn">বাংলা</button>', '<button lang="ru" data-tag="ru">Русский</button>',
      '<button lang="pt-BR" data-tag="pt">Português (Brasil)</button>', '<button lang="pt-PT" data-tag="pt-PT">Português (Portugal)</button>',
      '<button lang="id" data-tag="id">Bahasa Indonesia</button>', '<button lang="ja" data-tag="ja">日本語</button>']]);
    assert.deepEqual(doc.panes, TABS.map(([key, , heading], i) =>
      ['section', 'pane', `pane-${key}`, i > 0, ['div'], 'sec', heading]));
    assert.equal(doc.allPanes, 5);
    assert.equal(doc.footer.length, 2);
    const [[srcTag, srcCls, source], brand] = doc.footer;
    assert.deepEqual([srcTag, srcCls], ['span', '']);
    assert.match(source, /^Source:/);
    for (const bit of ['BIPM', 'The International System of Units (SI)', '9th edition', '2019', 'CGPM', '2022']) {
      assert.ok(source.includes(bit), `source line lacks ${bit}: ${source}`);
    }
    assert.deepEqual(brand, ['span', 'brand', '<span class="mark">QNE</span> Quenlar Education']);
    // The data script and the behaviour script, and between them each other language's texts, in a
    // block that the browser does not run.
    // (A language block names its language, its tag and the regions its menu lists, if any.)
    assert.deepEqual(doc.scripts.map(([a, n, ...r]) => [a, n === 5 ? 4 : n, ...r]), [[true, 0, '', ''], ...BLOCKS.map((id) => [true, 4, 'text/x-mp-texts', id]), [true, 0, '', '']]);
  });

  pageTest(ctx, 'without a fragment only the table pane is shown and no fragment is written', async ({ page, url }) => {
    const s = await state(page);
    assert.deepEqual(pick(s, 'shown', 'on', 'quiz', 'problem', 'href'),
      { ...opened('table'), quiz: false, problem: false, href: url });
  });

  pageTest(ctx, 'tab clicks switch panes, replace the fragment without a history entry and scroll to the top',
    { viewport: { width: 800, height: 300 } }, async ({ page, url }) => {
      await page.evaluate(() => {
        window.fragmentChanges = 0;
        window.addEventListener('hashchange', () => { window.fragmentChanges++; });
      });
      const { hist } = await state(page);
      const click = async (key, scrollTo) => {
        if (scrollTo) {
          await page.evaluate((y) => window.scrollTo(0, y), scrollTo);
          assert.equal((await state(page)).scrollY, scrollTo, 'the open pane is long enough to scroll');
        }
        await page.click(`.tab[data-tab="${key}"]`);
        const s = await state(page);
        assert.deepEqual(pick(s, 'shown', 'on', 'href', 'scrollY', 'hist'),
          { ...opened(key), href: `${url}#${key}`, scrollY: 0, hist }, `after clicking ${key}`);
      };
      await click('convert', 400);
      await click('practice');
      await click('ladder');
      await click('ladder', 300); // the open tab again: same pane, same fragment, back to the top
      await click('table', 200);
      await click('practice');
      assert.equal(await page.evaluate(() => window.fragmentChanges), 0, 'a click fired hashchange');
      // The fragment left by the last click reopens its pane on reload, with a new problem.
      await page.reload({ waitUntil: 'load' });
      const s = await state(page);
      assert.deepEqual(pick(s, 'shown', 'on', 'problem', 'href'),
        { ...opened('practice'), problem: true, href: `${url}#practice` });
    });

  pageTest(ctx, 'a fragment at load opens only an exact key, and anything else changes nothing',
    async ({ page, url, problems }) => {
      for (const [hash, key] of FRAGMENTS) {
        // A fresh load of the document with this fragment, in the same tab.
        await page.evaluate((h) => history.replaceState(null, '', h), hash);
        await page.reload({ waitUntil: 'load' });
        const s = await state(page);
        assert.deepEqual(pick(s, 'shown', 'on', 'quiz', 'problem', 'href'),
          { ...opened(key ?? 'table'), quiz: key === 'quiz', problem: key === 'practice', href: url + hash }, hash);
        if (key === 'practice') assert.equal(s.focus, 'prA', `${hash}: answer box focused`);
        // Start-up ran to its end: MP is published and the Download menu is wired.
        await page.click('#dlBtn');
        assert.deepEqual(await page.evaluate(() => [typeof MP.open, document.getElementById('dlMenu').hidden]),
          ['function', false], hash);
        assert.deepEqual(problems, [], hash);
      }
    });

  pageTest(ctx, 'a fragment change opens only an exact key, and anything else changes nothing', async ({ page, url }) => {
    for (const [hash, key] of FRAGMENTS) {
      await page.click('.tab[data-tab="table"]');
      await changeHash(page, hash);
      const s = await state(page);
      assert.deepEqual(pick(s, 'shown', 'on', 'quiz', 'problem', 'href'), {
        ...opened(key ?? 'table'),
        quiz: key === 'quiz',
        problem: key === 'practice' || key === 'quiz', // the practice case runs before the quiz cases
        href: url + hash,
      }, hash);
      if (key === 'practice') assert.equal(s.focus, 'prA', `${hash}: answer box focused`);
    }
  });

  pageTest(ctx, 'a fragment change opens its pane without scrolling, also when going back',
    { viewport: { width: 800, height: 300 } }, async ({ page, url }) => {
      await page.evaluate(() => window.scrollTo(0, 200));
      await changeHash(page, '#ladder');
      let s = await state(page);
      assert.deepEqual(pick(s, 'shown', 'on', 'scrollY', 'href'),
        { ...opened('ladder'), scrollY: 200, href: `${url}#ladder` });
      await changeHash(page, '#convert');
      assert.deepEqual(pick(await state(page), 'shown', 'on'), opened('convert'));
      await page.evaluate(() => new Promise((resolve) => {
        window.addEventListener('hashchange', () => resolve(), { once: true });
        history.back();
      }));
      s = await state(page);
      assert.deepEqual(pick(s, 'shown', 'on', 'href'), { ...opened('ladder'), href: `${url}#ladder` });
    });

  pageTest(ctx, 'MP.open with a key switches panes without touching the URL or the scroll position',
    { viewport: { width: 800, height: 300 } }, async ({ page, url }) => {
      await page.evaluate(() => window.scrollTo(0, 200));
      const before = await state(page);
      assert.equal(before.scrollY, 200);
      assert.equal(await page.evaluate(() => MP.open('ladder')), undefined);
      const s = await state(page);
      assert.deepEqual(pick(s, 'shown', 'on', 'href', 'scrollY', 'hist'),
        { ...opened('ladder'), href: url, scrollY: 200, hist: before.hist });
    });

  pageTest(ctx, 'MP.open with a non-key hides every pane until a tab or a key restores one', async ({ page }) => {
    const restore = [['click', 'convert'], ['open', 'table'], ['click', 'ladder'], ['open', 'convert']];
    for (const [i, bad] of ['nope', 'Table', 'pane-table', ''].entries()) {
      await page.evaluate((k) => MP.open(k), bad);
      assert.deepEqual(pick(await state(page), 'shown', 'on'), { shown: [], on: [] }, `MP.open(${JSON.stringify(bad)})`);
      const [how, key] = restore[i];
      if (how === 'click') await page.click(`.tab[data-tab="${key}"]`);
      else await page.evaluate((k) => MP.open(k), key);
      assert.deepEqual(pick(await state(page), 'shown', 'on'), opened(key), `${how} ${key} after ${bad}`);
    }
  });

  test('the page adds only MP and __SRC__ to the window; its data tables stay script-scoped', async () => {
    const blankPage = await ctx.open({ html: '<!DOCTYPE html>\n<html lang="en"><title>blank</title></html>\n' });
    let blank;
    try {
      blank = new Set(await blankPage.page.evaluate(() => Object.getOwnPropertyNames(window)));
    } finally {
      await blankPage.close();
    }
    const p = await ctx.open({});
    try {
      const own = await p.page.evaluate(() => Object.getOwnPropertyNames(window));
      assert.deepEqual(own.filter((n) => !blank.has(n)).sort(), ['MP', '__SRC__']);
      const got = await p.page.evaluate(() => {
        // A script of the page itself reaches the catalogue by name.
        const s = document.createElement('script');
        s.textContent = 'document.body.dataset.probe = JSON.stringify([PFX.length, Object.keys(USE).length, '
          + 'Object.keys(NAMES).length, typeof PFX[16][1]]);';
        document.body.appendChild(s);
        return {
          probe: JSON.parse(document.body.dataset.probe),
          onWindow: ['PFX', 'USE', 'NAMES'].map((n) => n in window || window[n] !== undefined),
          mp: [Object.keys(MP).sort(), Object.keys(MP._t).sort(), typeof MP.open,
            Array.isArray(MP._t.QG) && MP._t.QG.length],
        };
      });
      assert.deepEqual(got.probe, [25, 14, 25, 'string']);
      assert.deepEqual(got.onWindow, [false, false, false]);
      assert.deepEqual(got.mp, [['_t', 'open'], ['QG', 'fmt', 'pw'], 'function', 4]);
      assert.deepEqual(p.problems, []);
    } finally {
      await p.close();
    }
  });
});
