// The Download menu and the offline copy it saves: the copy is the page's markup as parsed before
// any script changed it, opens on its own from disk, and reproduces itself when saved again.
import { inBrowsers, pageTest, assert, until, PAGE_TEXT, OTHER_LANGUAGES } from './harness.mjs';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const NAME = 'QNE_Metric_Prefixes_Offline.html';

// Records every activated download link and cancels the browser's own save, so that every engine
// can be checked without writing into a downloads folder. The page's handlers run unchanged.
const catchSaves = (page) => page.evaluate(() => {
  window.__saves = [];
  addEventListener('click', (e) => {
    const a = e.target;
    if (a instanceof HTMLAnchorElement && a.hasAttribute('download')) {
      e.preventDefault();
      window.__saves.push({ href: a.href, download: a.download, lastInBody: a === document.body.lastElementChild });
    }
  }, true);
});

// The saved files as the browser holds them: read back through their object URLs (which must
// still be valid, as they are never revoked), as raw UTF-8 without stripping a byte-order mark.
const saves = (page) => page.evaluate(() => Promise.all(window.__saves.map(async (s) => {
  const res = await fetch(s.href);
  const buf = await res.arrayBuffer();
  return { ...s, type: res.headers.get('content-type'), text: new TextDecoder('utf-8', { ignoreBOM: true }).decode(buf) };
})));

const expected = (page) => page.evaluate(() => '<!DOCTYPE html>\n' + window.__SRC__);
const menuHidden = (page) => page.$eval('#dlMenu', (m) => m.hidden);

async function save(page) {
  await page.click('#dlBtn');
  await page.click('#dlOffline');
}

// The page file with exactly the differences that serialising the parsed document makes, worked
// out on the file's own text and nothing else (any other difference must show):
//   1. the doctype line stays the first line, as the copy writes it back before the markup;
//   2. each bare hidden attribute gets an empty value;
//   3. the one table written with its rows directly inside (the ladder's equivalences) gains
//      its implied tbody;
//   4. self-closed rects get an end tag;
//   5. text is written with &, < and > as references, attribute values with & and " as
//      references; style and script contents stay as they are.
const decode = (t) => t.replace(/&(?:#(\d+)|#x([\da-f]+)|(amp|lt|gt|quot));/gi, (all, dec, hex, name) =>
  (name ? { amp: '&', lt: '<', gt: '>', quot: '"' }[name.toLowerCase()] : String.fromCodePoint(dec ? Number(dec) : parseInt(hex, 16))));
const escText = (t) => decode(t).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escAttr = (v) => decode(v).replace(/&/g, '&amp;').replace(/"/g, '&quot;');
const TAG = /^<([a-zA-Z][\w-]*)((?:\s+[^\s"'>/=]+(?:="[^"]*")?)*)(\s*\/?)>$/;
const startTag = (tag) => {
  const m = tag.match(TAG);
  if (!m) return tag; // a form these rules do not cover is left to show as a difference
  const [, name, attrs, end] = m;
  const a = attrs.replace(/(\s+)([^\s"'>/=]+)(?:="([^"]*)")?/g, (all, sp, n, v) =>
    (v !== undefined ? `${sp}${n}="${escAttr(v)}"` : n === 'hidden' ? `${sp}hidden=""` : all));
  return name === 'rect' && end.trim() === '/' ? `<rect${a}></rect>` : `<${name}${a}${end}>`;
};
function asCopy(file) {
  const nl = file.indexOf('\n');
  let tables = 0;
  const root = file.slice(nl + 1)
    .replace(/<(style|script)(\s[^>]*)?>([\s\S]*?)<\/\1>|<!--[\s\S]*?-->|<\/[^>]*>|<[a-zA-Z][^>]*>|[^<]+|</g,
      (tok, raw, attrs = '', content) => {
        if (raw) return `${startTag(`<${raw}${attrs}>`)}${content}</${raw}>`;
        if (tok.startsWith('<!--') || tok.startsWith('</')) return tok;
        return /^<[a-zA-Z]/.test(tok) ? startTag(tok) : escText(tok);
      })
    .replace(/(<table[^>]*>)(\s*)(<tr>[\s\S]*?<\/tr>)(\s*)<\/table>/g, (all, open, ws1, rows, ws2) => {
      tables++;
      return `${open}${ws1}<tbody>${rows}${ws2}</tbody></table>`;
    });
  assert.equal(tables, 1, 'one table is written with its rows directly inside');
  return file.slice(0, nl + 1) + root;
}

// What the copy's markup holds, read with the browser's parser without running its scripts.
const inspect = (page, text) => page.evaluate((t) => {
  const d = new DOMParser().parseFromString(t, 'text/html');
  const $ = (s) => d.querySelector(s);
  return {
    rows: d.querySelectorAll('#pT tr').length,
    options: ['#cF', '#cT', '#cB'].map((s) => $(s).options.length),
    empty: ['#cOut', '#prQ', '#prFb', '#quizBody'].map((s) => $(s).innerHTML),
    value: $('#cV').getAttribute('value'),
    on: [...d.querySelectorAll('.tab.on')].map((b) => b.dataset.tab),
    hidden: [...d.querySelectorAll('[hidden]')].map((e) => e.id),
    scripts: [...d.querySelectorAll('script')].map((e) => e.id),
  };
}, text);

inBrowsers('offline copy', (ctx) => {
  pageTest(ctx, 'the Download menu opens and closes on clicks', async ({ page }) => {
    await catchSaves(page);
    assert.equal(await menuHidden(page), true, 'closed at first');
    await page.click('#dlBtn');
    assert.equal(await menuHidden(page), false, 'one click opens it');
    await page.click('#dlBtn');
    assert.equal(await menuHidden(page), true, 'a second click closes it');

    // any other click closes it: text, another button (a tab clear of the menu, which hangs over
    // the tab bar's line), the menu's own padding beside the item
    for (const elsewhere of ['#pane-table h2', '.tab[data-tab="table"]', 'footer']) {
      await page.click('#dlBtn');
      assert.equal(await menuHidden(page), false);
      await page.click(elsewhere);
      assert.equal(await menuHidden(page), true, `closed by a click on ${elsewhere}`);
    }
    await page.click('#dlBtn');
    const m = await page.$eval('#dlMenu', (el) => { const r = el.getBoundingClientRect(); return { x: r.left + 3, y: r.top + 3 }; });
    await page.mouse.click(m.x, m.y);
    assert.equal(await menuHidden(page), true, 'closed by a click inside the menu beside the item');
    assert.equal((await saves(page)).length, 0, 'nothing saved so far');

    await save(page);
    assert.equal(await menuHidden(page), true, 'the item saves and closes the menu');
    assert.equal((await saves(page)).length, 1, 'one file per click on the item');
  });

  pageTest(ctx, 'the saved copy is the untouched markup, whatever the user did first',
    { hash: '#quiz' }, async ({ page }) => {
      await catchSaves(page);
      // change every region: a quiz answer, typed values, a practice problem
      await page.click('.qo');
      await page.click('.tab[data-tab="convert"]');
      await page.$eval('#cV', (el) => { el.value = ''; });
      await page.type('#cV', '7.25e3');
      await page.select('#cP', '3');
      await page.click('.tab[data-tab="practice"]');
      await page.type('#prA', '12');
      await page.click('#prChk');
      await page.click('.tab[data-tab="quiz"]');

      await save(page);
      await save(page);
      const [a, b] = await saves(page);
      const want = await expected(page);
      assert.ok(want.startsWith('<!DOCTYPE html>\n<html lang="en"><head>'));
      for (const s of [a, b]) {
        assert.equal(s.download, NAME);
        assert.match(s.href, /^blob:/);
        assert.equal(s.type, 'text/html');
        assert.ok(s.lastInBody, 'the link is activated at the end of the body');
        assert.ok(s.text === want, 'the file is the doctype line and the captured markup, without a byte-order mark');
      }
      assert.notEqual(a.href, b.href, 'each save makes its own object URL');
      assert.equal(await page.$$eval('a[download]', (as) => as.length), 0, 'the link is removed again');

      assert.deepEqual(await inspect(page, a.text), {
        rows: 0,
        options: [0, 0, 0],
        empty: ['', '', '', ''],
        value: '2.5',
        on: ['table'],
        hidden: ['dlMenu', 'lgMenu', 'pane-convert', 'pane-ladder', 'pane-practice', 'pane-quiz'],
        // The data and behaviour scripts, and every other language's texts between them.
        scripts: ['', ...OTHER_LANGUAGES.map((l) => `lang-${l}`), ''],
      });
      assert.equal(a.text.match(/ hidden=""/g).length, 6);
      assert.ok(!/ hidden[ >]/.test(a.text), 'no bare hidden attribute');
    });

  pageTest(ctx, 'the copy is the page file up to exactly the five normalisations of serialising', async ({ page }) => {
    await catchSaves(page);
    await save(page);
    const [{ text }] = await saves(page);
    assert.ok(text === asCopy(PAGE_TEXT), 'the copy is the page file, normalised');
    // Forms of the file that would make a copy differ in more than these five ways.
    const forms = [
      ['whitespace between <html> and <head>', (f) => f.replace('<html lang="en"><head>', '<html lang="en">\n<head>')],
      ['a bare attribute other than hidden', (f) => f.replace(' selected="">', ' selected>')],
      ['something after the behaviour script', (f) => f.replace(/<\/script><\/body><\/html>$/, '</script>\n</body>\n</html>\n')],
    ];
    for (const [what, change] of forms) {
      const other = change(PAGE_TEXT);
      assert.notEqual(other, PAGE_TEXT, `${what}: the page file has changed its form`);
      assert.ok(asCopy(other) !== text, `${what} would differ`);
    }
  });

  pageTest(ctx, 'the copy opened from disk builds itself and saves an identical copy',
    { hash: '#quiz' }, async ({ page }) => {
      await catchSaves(page);
      await page.click('.qo');
      await save(page);
      const [first] = await saves(page);

      const copy = await ctx.open({ html: first.text });
      try {
        const state = await copy.page.evaluate(() => ({
          hash: location.hash,
          shown: [...document.querySelectorAll('.pane')].filter((p) => !p.hidden).map((p) => p.id),
          on: [...document.querySelectorAll('.tab.on')].map((b) => b.dataset.tab),
          rows: document.querySelectorAll('#pT tr').length,
          options: ['#cF', '#cT', '#cB'].map((s) => document.querySelector(s).options.length),
          picked: [document.querySelector('#cF').selectedOptions[0]?.textContent, document.querySelector('#cT').selectedOptions[0]?.textContent],
          result: document.querySelector('#cOut .res')?.textContent ?? '',
          quiz: document.querySelector('#quizBody').innerHTML,
          mp: typeof window.MP?.open,
        }));
        assert.equal(state.hash, '');
        assert.deepEqual(state.shown, ['pane-table'], 'opens on the prefix table');
        assert.deepEqual(state.on, ['table']);
        assert.equal(state.quiz, '', 'no quiz is made');
        assert.ok(state.rows >= 25, `table rows: ${state.rows}`);
        assert.deepEqual(state.options, [25, 25, 10]);
        assert.match(state.picked[0], /kilo/);
        assert.match(state.picked[1], /milli/);
        assert.match(state.result, /^2\.5 km = 2\.5 × 106 mm/);
        assert.equal(state.mp, 'function');

        await catchSaves(copy.page);
        await save(copy.page);
        const [second] = await saves(copy.page);
        assert.equal(second.download, NAME);
        assert.ok(second.text === first.text, 'a copy of the copy is identical byte for byte');
        assert.deepEqual(copy.problems, [], 'the opened copy reported problems');
      } finally {
        await copy.close();
      }
    });

  // A copy saved in another language opens in it, its region and digits with it, on a browser that
  // prefers another, unless its address asks for another; it differs from the English copy only by
  // the data-lang that carries the tag. Saved again, in English, it is the English copy.
  pageTest(ctx, 'a copy opens in the language, region and digits it was saved in', { once: true, hash: '?lang=ar-MA' }, async ({ page }) => {
    await catchSaves(page);
    const english = await expected(page);
    await save(page);
    const [moroccan] = await saves(page);
    assert.equal(moroccan.text, english.replace('<html lang="en">', '<html lang="en" data-lang="ar-MA">'));
    const shown = (p) => p.evaluate(() => {
      const res = document.querySelector('#cOut .res').cloneNode(true);
      for (const sr of res.querySelectorAll('.sr')) sr.remove();
      return [document.documentElement.lang, res.textContent.replace(/[\u2066-\u2069\u200e]/g, ''), document.querySelector('#lgBtn').textContent];
    });
    const opened = [];
    for (const [query, languages] of [['', ['fr-FR', 'fr']], ['?lang=de', ['fr-FR']]]) {
      const copy = await ctx.open({ html: moroccan.text, languages, hash: query });
      try {
        opened.push(await shown(copy.page));
        if (!query) {
          // Saved again after a switch to English: the English copy, the language asked for kept.
          await copy.page.evaluate(() => document.querySelector('#lgMenu button[lang=en]').click());
          await catchSaves(copy.page);
          await save(copy.page);
          const [again] = await saves(copy.page);
          assert.equal(again.text, english.replace('<html lang="en">', '<html lang="en" data-lang="en">'));
        }
        assert.deepEqual(await copy.collectProblems(), []);
      } finally {
        await copy.close();
      }
    }
    assert.deepEqual(opened, [['ar-MA', '2,5\u00a0km\u00a0=\u00a02,5\u00a0×\u00a010⁶\u00a0mm'.replace('10⁶', '106'), 'العربية (المغرب) ▾'],
      ['de', '2,5\u00a0km = 2,5\u00a0·\u00a0106\u00a0mm', 'Deutsch ▾']]);
  });

  // The whole path through the browser's own download, where a test can see the file it writes.
  // Chromium lets a test take over its downloads: each file it writes is the copy. Files are
  // stored under the download's id, as Chromium would otherwise save the second copy over the
  // first.
  if (ctx.engine === 'chromium') {
    pageTest(ctx, 'the browser really saves the file, once per click', async ({ page }) => {
      const dir = mkdtempSync(join(tmpdir(), 'mp-download-'));
      const cdp = await ctx.browser.target().createCDPSession();
      try {
        const begun = new Map();
        const completed = [];
        cdp.on('Browser.downloadWillBegin', (e) => begun.set(e.guid, e.suggestedFilename));
        cdp.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') completed.push(e.guid); });
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: dir, eventsEnabled: true });
        await save(page);
        await save(page);
        await until('two completed downloads', () => completed.length >= 2);
        assert.equal(completed.length, 2, 'two downloads');
        const want = Buffer.from(await expected(page), 'utf8');
        for (const guid of completed) {
          assert.equal(begun.get(guid), NAME);
          assert.ok(readFileSync(join(dir, guid)).equals(want), 'the file on disk is the copy');
        }
        assert.equal(readdirSync(dir).length, 2);
      } finally {
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'default' }).catch(() => {});
        await cdp.detach().catch(() => {});
        rmSync(dir, { recursive: true, force: true });
      }
    });
  }

  // MiniBrowser saves into its own folder, a second file of the same name over the first: each
  // click must write the copy there anew. Its windows then show the download, so the test has a
  // browser of its own.
  if (ctx.engine === 'webkit') {
    pageTest(ctx, 'the browser really saves the file, once per click', { ownBrowser: true }, async ({ page, browser }) => {
      const file = join(browser.downloads, NAME);
      rmSync(file, { force: true });
      const want = Buffer.from(await expected(page), 'utf8');
      const written = () => { try { const b = readFileSync(file); return b.equals(want) && statSync(file, { bigint: true }); } catch { return false; } };
      try {
        await save(page);
        const first = await until('the first saved file', written);
        await save(page);
        await until('the second save over the first', () => {
          const now = written();
          return now && (now.ino !== first.ino || now.mtimeNs !== first.mtimeNs);
        });
        assert.deepEqual(readdirSync(browser.downloads).filter((f) => f.startsWith('QNE_')), [NAME]);
      } finally {
        rmSync(file, { force: true });
      }
    });
  }
});
