// WebKit for the page's tests: WebKitGTK's MiniBrowser on a private X display, driven over
// WebDriver classic by WebdriverIO's `webdriver` client, behind the part of puppeteer's Page
// interface that the tests use. What WebDriver classic cannot do (events from the page, scripts
// before the page's own, print to PDF, device pixel ratios) is left to the harness or skipped.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DEADLINE_MS, until } from './wait.mjs';
import { DEFAULT_VIEWPORT } from './engines.mjs';

// MiniBrowser's toolbar would keep its window at least 447px wide; shrunk to nothing, the window
// (and so the page) can be as narrow as a phone. It styles the browser's own widgets only.
const GTK_CSS = '* { min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0; font-size: 1px; '
  + '-gtk-icon-transform: scale(0.01); }\n';

// The MiniBrowser that the libwebkit2gtk-4.1-0 package installs under the library folder.
function miniBrowser() {
  const files = execFileSync('dpkg', ['-L', 'libwebkit2gtk-4.1-0'], { encoding: 'utf8' }).split('\n');
  const found = files.find((f) => f.endsWith('/webkit2gtk-4.1/MiniBrowser'));
  if (!found) throw new Error('MiniBrowser not found in libwebkit2gtk-4.1-0 (scripts/setup.sh installs it)');
  return found;
}

const freePort = () => new Promise((resolve, reject) => {
  const server = createServer();
  server.unref();
  server.on('error', reject);
  server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

// An X server of its own on the first free display, which it reports through a pipe.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'], detached: true });
  let out = '';
  xvfb.stdio[3].on('data', (d) => { out += d; });
  const exited = new Promise((resolve) => xvfb.once('exit', resolve));
  await Promise.race([
    until('Xvfb to report its display', () => out.includes('\n') && out),
    exited.then((code) => { throw new Error(`Xvfb exited (${code}) before it reported a display`); }),
  ]);
  return { process: xvfb, display: `:${out.trim()}` };
}

const kill = (child) => {
  if (child && child.exitCode === null && child.signalCode === null) {
    try { process.kill(-child.pid, 'SIGKILL'); } catch { /* already gone */ }
  }
};

// Starts Xvfb, WebKitWebDriver and a session; returns a browser with newPage() and close().
// `dark`: MiniBrowser in its dark mode, which WebKitGTK gives pages as prefers-color-scheme.
export async function launch({ dark = false } = {}) {
  // The client's loggers read their level when they are made, on import.
  process.env.WDIO_LOG_LEVEL ??= 'error';
  const { default: WebDriver } = await import('webdriver');
  const home = mkdtempSync(join(tmpdir(), 'mp-webkit-'));
  const children = [];
  const cleanUp = () => { children.forEach(kill); rmSync(home, { recursive: true, force: true }); };
  process.once('exit', cleanUp);
  try {
    const x = await startXvfb();
    children.push(x.process);
    mkdirSync(join(home, 'config', 'gtk-3.0'), { recursive: true });
    writeFileSync(join(home, 'config', 'gtk-3.0', 'gtk.css'), GTK_CSS);
    const env = {
      ...process.env, DISPLAY: x.display, HOME: home, XDG_CONFIG_HOME: join(home, 'config'),
      XDG_CACHE_HOME: join(home, 'cache'), XDG_DATA_HOME: join(home, 'data'),
      NO_AT_BRIDGE: '1',
      // Without a GPU, WebKitGTK's DMA-BUF renderer keeps the web process and the browser busy
      // on a page that does nothing (about a third of a core), which a loaded machine pays for
      // in every test; buffers in shared memory draw the same page.
      WEBKIT_DISABLE_DMABUF_RENDERER: '1',
    };
    const binary = miniBrowser();
    // The port is free when picked; another program may take it first, so a failed start is retried.
    for (let attempt = 1; ; attempt++) {
      const port = await freePort();
      const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
        { stdio: 'ignore', detached: true, env });
      children.push(driver);
      const ready = await until('WebKitWebDriver to answer', async () => {
        if (driver.exitCode !== null) return 'exited';
        try {
          const res = await fetch(`http://127.0.0.1:${port}/status`);
          return res.ok ? 'ready' : false;
        } catch { return false; }
      });
      if (ready === 'exited') {
        if (attempt < 5) continue;
        throw new Error('WebKitWebDriver could not start');
      }
      const client = await WebDriver.newSession({
        hostname: '127.0.0.1', port, path: '/', logLevel: 'silent',
        // A command is never sent twice: a retried click would be a second click.
        connectionRetryCount: 0, connectionRetryTimeout: DEADLINE_MS,
        capabilities: {
          'wdio:enforceWebDriverClassic': true,
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary, args: ['--automation', ...(dark ? ['--dark-mode'] : [])] },
        },
      });
      return new WebKitBrowser(client, home, () => { process.removeListener('exit', cleanUp); cleanUp(); });
    }
  } catch (e) {
    cleanUp();
    process.removeListener('exit', cleanUp);
    throw e;
  }
}

class WebKitBrowser {
  #client;
  #release;
  #current = null; // the window that commands go to
  #spare = null; // the session's first window while no page holds it
  #open = new Set();
  constructor(client, home, release) {
    this.#client = client;
    this.#release = release;
    // MiniBrowser saves every download straight into the home folder.
    this.downloads = home;
  }

  async newPage() {
    let handle = this.#spare;
    this.#spare = null;
    if (!handle && this.#open.size === 0 && this.#current === null) handle = await this.#client.getWindowHandle();
    if (!handle) handle = (await this.#client.createWindow('window')).handle;
    const page = new WebKitPage(this, handle);
    this.#open.add(page);
    await page.setViewport(DEFAULT_VIEWPORT);
    return page;
  }

  // Runs fn(client) with `handle` as the current window.
  async on(handle, fn) {
    if (this.#current !== handle) {
      await this.#client.switchToWindow(handle);
      this.#current = handle;
    }
    return fn(this.#client);
  }

  async closePage(page) {
    this.#open.delete(page);
    if (this.#open.size === 0 && this.#spare === null) {
      // Closing the last window would end the session: keep it, empty, for the next page.
      await this.on(page.handle, (c) => c.navigateTo('about:blank'));
      this.#spare = page.handle;
      return;
    }
    await this.on(page.handle, (c) => c.closeWindow());
    this.#current = null;
  }

  async close() {
    try { await this.#client.deleteSession(); } finally { this.#release(); }
  }
}

// Values cross WebDriver as JSON; these keep what JSON loses (undefined, NaN, infinities, -0).
// Both run in the page too, so they name nothing outside themselves.
function encode(k, v) {
  if (v === undefined) return { '\u0000mp': 'undefined' };
  if (typeof v === 'number' && (!Number.isFinite(v) || Object.is(v, -0))) return { '\u0000mp': Object.is(v, -0) ? '-0' : String(v) };
  return v;
}
function decode(k, v) {
  if (v === null || typeof v !== 'object' || !('\u0000mp' in v)) return v;
  return v['\u0000mp'] === 'undefined' ? undefined : Number(v['\u0000mp']);
}

const KEYS = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Escape: '\uE00C', Space: ' ',
  Backspace: '\uE003', Delete: '\uE017', Home: '\uE011', End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
};
const keyValue = (key) => {
  if (KEYS[key]) return KEYS[key];
  if ([...key].length === 1) return key;
  throw new Error(`no WebDriver key for ${key}`);
};

class WebKitPage {
  #browser;
  #viewport = null;
  #chrome = null; // the window's size less the page's
  constructor(browser, handle) {
    this.#browser = browser;
    this.handle = handle;
    this.keyboard = {
      down: (key) => this.#keys([{ type: 'keyDown', value: keyValue(key) }]),
      up: (key) => this.#keys([{ type: 'keyUp', value: keyValue(key) }]),
      press: (key) => this.#keys([{ type: 'keyDown', value: keyValue(key) }, { type: 'keyUp', value: keyValue(key) }]),
      type: (text) => this.#keys([...text].flatMap((ch) => [{ type: 'keyDown', value: ch }, { type: 'keyUp', value: ch }])),
    };
    this.mouse = {
      move: (x, y) => this.#pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 }]),
      click: (x, y) => this.#pointer([
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport', duration: 0 },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]),
      // Back where a new window's pointer is, with every key and button released.
      reset: async () => {
        await this.#run((c) => c.releaseActions());
        await this.mouse.move(0, 0);
      },
    };
  }

  #run(fn) { return this.#browser.on(this.handle, fn); }
  #keys(actions) { return this.#run((c) => c.performActions([{ type: 'key', id: 'keyboard', actions }])); }
  #pointer(actions) {
    return this.#run((c) => c.performActions([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }]));
  }

  // Runs `fn` (a function or the text of a script) in the page with JSON-able arguments, as
  // puppeteer's evaluate does: promises are awaited, values come back as puppeteer gives them.
  async evaluate(fn, ...args) {
    const call = typeof fn === 'function'
      ? `(${fn}).apply(null, args)`
      : '(0, eval)(args[0])';
    const script = `const args = JSON.parse(arguments[0], ${decode});
      return Promise.resolve().then(() => ${call}).then((v) => JSON.stringify({ v }, ${encode}));`;
    const text = await this.#run((c) => c.executeScript(script, [JSON.stringify(typeof fn === 'function' ? args : [fn], encode)]));
    return JSON.parse(text, decode).v;
  }

  $eval(sel, fn, ...args) {
    return this.evaluate(new Function('sel', 'args', `const e = document.querySelector(sel);
      if (!e) throw new Error('no element matches ' + sel);
      return (${fn})(e, ...args);`), sel, args);
  }

  $$eval(sel, fn, ...args) {
    return this.evaluate(new Function('sel', 'args', `return (${fn})([...document.querySelectorAll(sel)], ...args);`), sel, args);
  }

  // The accessible name WebKit computes for the element at `sel`.
  async computedLabel(sel) {
    return this.#run(async (c) => {
      const el = await c.findElement('css selector', sel);
      return c.getElementComputedLabel(Object.values(el)[0]);
    });
  }

  // The centre of the element in the window, scrolled into view first as puppeteer does.
  async #point(sel) {
    return this.$eval(sel, (e) => {
      const inView = (r) => r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
      if (!inView(e.getBoundingClientRect())) e.scrollIntoView({ block: 'center', inline: 'center', behavior: 'instant' });
      const r = [...e.getClientRects()].find((q) => q.width > 0 && q.height > 0) || e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
  }

  async click(sel) { const { x, y } = await this.#point(sel); await this.mouse.click(x, y); }
  async hover(sel) { const { x, y } = await this.#point(sel); await this.mouse.move(x, y); }
  focus(sel) { return this.$eval(sel, (e) => e.focus()); }

  async type(sel, text) {
    await this.$eval(sel, (e) => { if (document.activeElement !== e) e.focus(); });
    await this.keyboard.type(text);
  }

  // Selects the options with these values and fires input and change, as puppeteer's select does.
  select(sel, ...values) {
    return this.$eval(sel, (e, vals) => {
      const want = new Set(vals);
      // A single-choice list takes the first wanted option; unselecting an option there first
      // would only make the list select its default again.
      for (const o of e.options) {
        if (e.multiple) o.selected = want.has(o.value);
        else if (want.has(o.value)) { o.selected = true; break; }
      }
      e.dispatchEvent(new Event('input', { bubbles: true }));
      e.dispatchEvent(new Event('change', { bubbles: true }));
      return [...e.selectedOptions].map((o) => o.value);
    }, values);
  }

  async goto(url) { await this.#run((c) => c.navigateTo(url)); return null; }
  async reload() { await this.#run((c) => c.refresh()); return null; }
  url() { return this.#run((c) => c.getUrl()); }

  async waitForFunction(fn, opts = {}, ...args) {
    return until(`${fn}`, () => this.evaluate(fn, ...args), opts.timeout || DEADLINE_MS);
  }

  viewport() { return this.#viewport; }

  // Sizes the window so that the page gets `width` × `height`. A device scale factor cannot be
  // set over WebDriver; layout depends only on the size in CSS pixels.
  async setViewport({ width, height }) {
    const inner = () => this.evaluate(() => [innerWidth, innerHeight]);
    if (!this.#chrome) {
      // The toolbar's share of the window, measured once while the window is at rest.
      const rect = await this.#run((c) => c.getWindowRect());
      const [w, h] = await inner();
      this.#chrome = { width: rect.width - w, height: rect.height - h };
    }
    await this.#run((c) => c.setWindowRect(null, null, width + this.#chrome.width, height + this.#chrome.height));
    // The page learns its new size a moment after the window has it.
    let seen;
    await until(() => `a page of ${width} × ${height} (it is ${seen})`, async () => {
      seen = await inner();
      return seen[0] === width && seen[1] === height;
    });
    this.#viewport = { width, height };
  }

  async pdf() { throw new Error('WebKitGTK\'s WebDriver has no print command'); }
  setDefaultTimeout() {}
  close() { return this.#browser.closePage(this); }
}
