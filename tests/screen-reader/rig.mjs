// A real screen reader listening to the page: Orca reading Firefox ESR on a virtual X display of
// its own, with speech through speech-dispatcher and espeak-ng into a null audio driver.
// Everything runs on private buses and in a private home, so it neither disturbs nor sees
// whatever else runs on the machine (other displays, browsers, screen readers).
//
// Two records of speech are read while they grow:
// - what Orca said: its debug log, one entry per utterance handed to speech-dispatcher;
// - what was heard: speech-dispatcher's log of the text it sends to the synthesizer, after its
//   own symbol processing (where "10³" can turn into "103").
// Keys go to Firefox's real window through the X server (xdotool), so Orca sees them as a user's.
//
// Speech has settled when a checkpoint has been spoken: a pointer move makes a small live region,
// added to the test's copy of the page, say "checkpoint N". Firefox handles the pointer move after
// the keys sent before it, and Orca speaks focus changes at once and live regions in order, so once
// the checkpoint has been heard, everything that the keys before it caused has been heard too.
// The checkpoint changes the data of a text node, which makes only text-changed events: Orca drops
// a live region's older event when a newer one of the same type is waiting, and the checkpoint
// must not change which of the page's own events (children added) it keeps.
import { spawn, execFileSync } from 'node:child_process';
import { chmodSync, closeSync, copyFileSync, mkdirSync, mkdtempSync, openSync, readFileSync, readSync, readdirSync,
  rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { until } from '../page/wait.mjs';

const HERE = dirname(fileURLToPath(import.meta.url));

// Every process the rig starts, and everything they start, carries this mark in its environment,
// so that clean-up finds them all, and only them, however they were started.
const MARK = 'MP_SCREEN_READER_RIG';

// The text of an utterance as spoken: without Orca's SSML word marks, entities decoded and
// whitespace collapsed.
const plain = (ssml) => ssml.replace(/<[^>]*>/g, '').replace(/&lt;/g, '<').replace(/&gt;/g, '>')
  .replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&').replace(/\s+/g, ' ').trim();

// A log file read as it grows: read() adds the utterances that have been completely written since
// the last read. The file is read as Latin-1, so that a character split between two reads stays
// whole, and each utterance is decoded as UTF-8 once complete. `re` matches an utterance or a
// marker; entry(match) turns it into an item, or returns nothing for a marker. `start` begins an
// utterance: only an unfinished one is kept for the next read (the logs are mostly other lines).
class Tail {
  constructor(file, start, re, entry) {
    Object.assign(this, { file, start, re, entry, text: '', offset: 0, items: [] });
  }

  read() {
    let fd;
    try { fd = openSync(this.file, 'r'); } catch { return this.items; }
    try {
      const buf = Buffer.alloc(1 << 20);
      for (let n; (n = readSync(fd, buf, 0, buf.length, this.offset)) > 0;) {
        this.offset += n;
        this.text += buf.toString('latin1', 0, n);
      }
    } finally {
      closeSync(fd);
    }
    let end = 0;
    for (const m of this.text.matchAll(this.re)) {
      const item = this.entry(m);
      if (item) this.items.push(item);
      end = m.index + m[0].length;
    }
    const rest = this.text.slice(end), open = rest.lastIndexOf(this.start);
    this.text = open >= 0 ? rest.slice(open) : rest.slice(-64);
    return this.items;
  }
}

const utf8 = (latin1) => plain(Buffer.from(latin1, 'latin1').toString('utf8'));

// Orca writes "SPEECH DISPATCHER: Speaking '<speak>…</speak>'" for each utterance, and brackets
// what it says for a live region between "PRESENT LIVE REGION MESSAGE" lines; an utterance is
// { text, live }.
const orcaLog = (file) => {
  let live = false;
  return new Tail(file, 'SPEECH DISPATCHER: Speaking',
    /(vvvvv|\^\^\^\^\^) PRESENT LIVE REGION MESSAGE|SPEECH DISPATCHER: Speaking '(<speak>[\s\S]*?<\/speak>)'/g,
    (m) => {
      if (m[1]) live = m[1] === 'vvvvv';
      else return { text: utf8(m[2]), live };
    });
};
// speech-dispatcher writes "Command sent to output module: |<speak>…</speak>|"; an utterance is
// its text.
const speechDispatcherLog = (file) => new Tail(file, 'Command sent to output module: |<speak>',
  /Command sent to output module: \|(<speak>[\s\S]*?<\/speak>)\|/g, (m) => utf8(m[1]));

// Before speaking, speech-dispatcher sends the output module its settings, the voice and its
// language among them ("voice=male1", "language=es"); each is { voice, language }.
const voiceLog = (file) => new Tail(file, 'Command sent to output module: |pitch=',
  /Command sent to output module: \|pitch=[^|]*?\nvoice=([^\n]*)\nlanguage=([^\n]*)\n[^|]*\|/g,
  (m) => ({ voice: m[1], language: m[2] }));

// Firefox preferences for a quiet, fast start: no first-run pages, no updates, no network
// services, no desktop portals (there is no desktop), and one content process for the one page.
const FIREFOX_PREFS = {
  'fission.autostart': false,
  'dom.ipc.processCount': 1,
  'dom.ipc.processPrelaunch.enabled': false,
  'app.normandy.enabled': false,
  'datareporting.healthreport.uploadEnabled': false,
  'toolkit.telemetry.enabled': false,
  'extensions.getAddons.cache.enabled': false,
  'browser.search.update': false,
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.startup.page': 0,
  'browser.aboutwelcome.enabled': false,
  'startup.homepage_welcome_url': '',
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'app.update.auto': false,
  'extensions.update.enabled': false,
  'browser.discovery.enabled': false,
  'browser.newtabpage.enabled': false,
  'browser.sessionstore.resume_from_crash': false,
  'browser.tabs.warnOnClose': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'widget.use-xdg-desktop-portal.file-picker': 0,
  'widget.use-xdg-desktop-portal.settings': 0,
  'widget.use-xdg-desktop-portal.mime-handler': 0,
  'widget.use-xdg-desktop-portal.open-uri': 0,
  'widget.use-xdg-desktop-portal.location': 0,
};

// A session bus that activates nothing: the rig starts the accessibility bus itself.
const busConfig = (dir) => `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${dir}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
`;

// The test's additions to its copy of the page, ahead of the page's own scripts: the draws that
// Math.random returns in turn (the last one from then on), and the checkpoint region, spoken when
// the pointer moves to a new column of the screen.
const hooks = (random) => `<script>
(() => {
  const seq = ${JSON.stringify(random ?? null)};
  let i = 0;
  if (seq) Math.random = () => seq[Math.min(i++, seq.length - 1)];
  let text = null, last = null;
  addEventListener("DOMContentLoaded", () => {
    const region = document.createElement("div");
    region.setAttribute("aria-live", "polite");
    region.setAttribute("aria-atomic", "true");
    region.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;overflow:hidden";
    text = region.appendChild(document.createTextNode("checkpoint"));
    document.body.append(region);
  });
  addEventListener("mousemove", (e) => {
    if (!text || e.screenX === last) return;
    last = e.screenX;
    text.data = "checkpoint " + e.screenX;
  });
})();
</script>`;

// Starts everything and opens `page` (the page's text) with `random` as the draws of Math.random;
// `voice`, the language of Orca's voice as its preferences set it ("es"; by default the desktop's).
// Returns when Orca follows the loaded page. stop(keep) ends it all; the logs are kept (the folder
// is printed) when `keep` is true or SR_KEEP is set.
export async function startRig({ page, random, voice = '' }) {
  const dir = mkdtempSync(join(tmpdir(), 'mp-screen-reader-'));
  const home = join(dir, 'home'), run = join(dir, 'run'), config = join(dir, 'config');
  const sdConf = join(config, 'speech-dispatcher'), sdLog = join(dir, 'speech-dispatcher'), profile = join(dir, 'firefox');
  for (const d of [home, run, sdConf, join(sdConf, 'modules'), sdLog, profile, join(dir, 'bus')]) mkdirSync(d, { recursive: true });
  chmodSync(run, 0o700);
  const env = {
    PATH: process.env.PATH, LANG: 'C.UTF-8', HOME: home, XDG_RUNTIME_DIR: run, XDG_CONFIG_HOME: config,
    XDG_DATA_HOME: join(home, '.local', 'share'), XDG_CACHE_HOME: join(home, '.cache'),
    GSETTINGS_BACKEND: 'memory', [MARK]: dir,
  };
  const children = [];
  const start = (cmd, args, stdio = ['ignore', 'ignore', 'pipe']) => {
    const p = spawn(cmd, args, { env, stdio });
    p.errors = '';
    p.stderr?.on('data', (d) => { if (p.errors.length < 4000) p.errors += d; });
    p.on('error', (e) => { p.errors += String(e); });
    children.push(p);
    return p;
  };
  const ours = () => readdirSync('/proc').filter((n) => /^\d+$/.test(n) && Number(n) !== process.pid).filter((pid) => {
    try { return readFileSync(`/proc/${pid}/environ`, 'latin1').split('\0').includes(`${MARK}=${dir}`); } catch { return false; }
  }).map(Number);
  const kill = (pids, sig) => { for (const pid of pids) { try { process.kill(pid, sig); } catch { /* gone */ } } };
  // Asked to end, the processes get a few seconds to do so (Xvfb then removes its lock file).
  let stopped = false;
  const stop = async (keep = false) => {
    if (stopped) return;
    stopped = true;
    process.off('exit', killAll);
    kill(ours(), 'SIGTERM');
    for (const end = Date.now() + 5_000; ours().length && Date.now() < end;) await sleep(100);
    kill(ours(), 'SIGKILL');
    for (const end = Date.now() + 10_000; ours().length && Date.now() < end;) await sleep(50);
    if (!keep && !process.env.SR_KEEP) rmSync(dir, { recursive: true, force: true });
    else process.stderr.write(`screen reader logs kept in ${dir}\n`);
  };
  // Whatever ends the test early (an uncaught error, a signal) ends its processes too.
  const killAll = () => kill(ours(), 'SIGKILL');
  process.on('exit', killAll);
  for (const sig of ['SIGINT', 'SIGTERM']) process.once(sig, () => { killAll(); process.exit(1); });
  const exited = () => children.filter((p) => p.exitCode !== null || p.signalCode !== null || p.errors.includes('ENOENT'));
  const alive = (what) => {
    const dead = exited();
    if (dead.length) throw new Error(`${dead.map((p) => `${p.spawnfile} ended: ${p.errors.trim()}`).join('\n')}\n(while waiting for ${what})`);
  };
  // Polls for the condition with the tests' deadline, failing at once when a process has ended.
  const wait = (what, check) => until(what, () => { alive(what); return check(); });

  try {
    // The X display: Xvfb picks a free display number and writes it to fd 3.
    const x = start('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x960x24', '-nolisten', 'tcp'],
      ['ignore', 'ignore', 'pipe', 'pipe']);
    let xout = '';
    x.stdio[3].on('data', (d) => { xout += d; });
    env.DISPLAY = `:${await wait('Xvfb to start', () => xout.includes('\n') && xout.trim())}`;

    writeFileSync(join(dir, 'bus.conf'), busConfig(join(dir, 'bus')));
    const bus = start('dbus-daemon', ['--config-file', join(dir, 'bus.conf'), '--nofork', '--print-address=1'],
      ['ignore', 'pipe', 'pipe']);
    let bout = '';
    bus.stdout.on('data', (d) => { bout += d; });
    env.DBUS_SESSION_BUS_ADDRESS = await wait('the session bus', () => bout.includes('\n') && bout.split('\n')[0]);

    start('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately']);
    const hasA11yBus = () => {
      try {
        return execFileSync('dbus-send', ['--session', '--print-reply', '--dest=org.freedesktop.DBus', '/org/freedesktop/DBus',
          'org.freedesktop.DBus.NameHasOwner', 'string:org.a11y.Bus'], { env, encoding: 'utf8' }).includes('true');
      } catch { return false; }
    };
    await wait('the accessibility bus', hasA11yBus);

    // speech-dispatcher with the system's configuration (its symbol processing included), espeak-ng
    // only, into libao's null driver, logging what it sends to the synthesizer.
    const conf = readFileSync('/etc/speech-dispatcher/speechd.conf', 'utf8')
      .replace(/^\s*(Include|AddModule|DefaultModule|AudioOutputMethod)\b.*$/gm, '');
    writeFileSync(join(sdConf, 'speechd.conf'),
      `${conf}\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\nAudioOutputMethod "libao"\n`);
    copyFileSync('/etc/speech-dispatcher/modules/espeak-ng.conf', join(sdConf, 'modules', 'espeak-ng.conf'));
    writeFileSync(join(home, '.libao'), 'default_driver=null\n');
    start('speech-dispatcher', ['--run-single', '--timeout', '0', '--log-level', '5', '--log-dir', sdLog, '--config-dir', sdConf]);
    await wait('speech-dispatcher', () => readdirSync(run, { recursive: true }).some((f) => String(f).endsWith('speechd.sock')));

    const heard = speechDispatcherLog(join(sdLog, 'speech-dispatcher.log'));
    const voices = voiceLog(join(sdLog, 'speech-dispatcher.log'));
    // Orca, from the system's Python, which has Orca's modules (another one may come first on the
    // PATH), each run with a log of its own.
    let said = null, orca = null;
    const startOrca = async (language) => {
      said = orcaLog(join(dir, `orca-${children.length}.log`));
      orca = start('/usr/bin/python3', [join(HERE, 'orca-live.py'), said.file, language]);
      await wait('Orca to start speaking', () => said.read().length > 0);
    };
    await startOrca(voice);

    const pageDir = join(dir, 'page');
    mkdirSync(pageDir);
    writeFileSync(join(pageDir, 'index.html'), page.replace('<head>', `<head>\n${hooks(random)}`));
    writeFileSync(join(profile, 'user.js'),
      Object.entries(FIREFOX_PREFS).map(([k, v]) => `user_pref("${k}", ${JSON.stringify(v)});`).join('\n'));
    const width = 1200, height = 900;
    env.GNOME_ACCESSIBILITY = '1';
    env.MOZ_CRASHREPORTER_DISABLE = '1';
    start('firefox-esr', ['--no-remote', '--new-instance', '--profile', profile, '--width', String(width),
      '--height', String(height), pathToFileURL(join(pageDir, 'index.html')).href]);

    const xdo = (...args) => execFileSync('xdotool', args, { env, encoding: 'utf8' }).trim();
    const window = await wait('Firefox to open its window', () => {
      try { return xdo('search', '--onlyvisible', '--class', 'firefox').split('\n').pop(); } catch { return false; }
    });
    // No window manager here: give the window the keyboard focus directly.
    await wait('the window to take the focus', () => {
      try { xdo('windowfocus', window); return xdo('getwindowfocus') === window; } catch { return false; }
    });

    // Each checkpoint is the pointer moved to a new column; "checkpoint <column>" is then said.
    let column = 0;
    const move = () => {
      column = (column % 400) + 1;
      xdo('mousemove', String(20 + column), String(height - 40));
      return `checkpoint ${20 + column}`;
    };
    // Where `text` was said and heard since `from`, once it has been both.
    const found = (text, from) => {
      const s = said.read().findIndex((u, i) => i >= from.said && u.text === text);
      const h = heard.read().indexOf(text, from.heard);
      return s >= 0 && h >= 0 && { said: s, heard: h };
    };

    const rig = {
      // Keys as a user presses them, e.g. key('Tab', 'Return').
      key: (...keys) => { alive('keys'); xdo('key', '--delay', '40', ...keys); },
      // Text typed one character every `delay` ms.
      type: (text, delay) => { alive('typing'); xdo('type', '--delay', String(delay), text); },
      mark: () => ({ said: said.read().length, heard: heard.read().length }),
      // The voice and language that the synthesizer was last set to speak with.
      voice: () => voices.read().at(-1),
      // Makes the page say a checkpoint and waits until that has been said and heard; returns
      // where it stands in both records.
      async checkpoint() {
        const from = rig.mark(), text = move();
        return wait(`"${text}" to be said and heard`, () => found(text, from));
      },
      // One step: act(), then a checkpoint. Returns what Orca said ({ text, live }) and what the
      // synthesizer was given (texts) in between, or since `from` (a mark before earlier steps).
      async step(act, from = rig.mark()) {
        await act();
        const at = await rig.checkpoint();
        return { said: said.read().slice(from.said, at.said), heard: heard.read().slice(from.heard, at.heard) };
      },
      // Orca started again with its voice speaking `language`, as after a change in its
      // preferences; returns once it follows the page.
      async voiceTo(language) {
        children.splice(children.indexOf(orca), 1);
        orca.kill('SIGTERM');
        await until('Orca to end', () => orca.exitCode !== null || orca.signalCode !== null);
        await startOrca(language);
        await following();
      },
      stop,
    };
    // Orca follows the loaded page once a checkpoint has been heard. A pointer move before the page
    // has loaded, or before Orca has found it, goes unnoticed, so until then it is made again every
    // few seconds.
    const following = () => {
      const from = rig.mark(), tried = [];
      let again = 0;
      return wait('Orca to say a first checkpoint from the loaded page', () => {
        if (Date.now() >= again) {
          tried.push(move());
          again = Date.now() + 5_000;
        }
        return tried.some((text) => found(text, from));
      });
    };
    await following();
    return rig;
  } catch (e) {
    await stop(true);
    throw e;
  }
}
