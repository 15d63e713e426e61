// Launcher benchmarks. Prints one JSON object on stdout: { rows: [...] } like bench-page.mjs.
// Sizes of MetricPrefixes.exe, and the wall time per run of the native launcher and of the
// exe under Wine, each as a ratio to a minimal reference program built in this run that
// only writes the same bytes to the same path and starts the same opener.
import { mkdtempSync, mkdirSync, writeFileSync, rmSync, statSync, copyFileSync, chmodSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync, spawnSync } from 'node:child_process';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const PAGE = join(ROOT, 'page', 'index.html');
const NATIVE = join(ROOT, 'build/native/launcher/metric-prefixes');
const EXE = join(ROOT, 'build/windows/launcher/MetricPrefixes.exe');
const STUB_EXE = join(ROOT, 'build/windows/launcher/wine/rundll32.exe');
const WINE = '/usr/lib/wine';
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const ms = (t0) => Number(process.hrtime.bigint() - t0) / 1e6;

const rows = [];
const pageSize = statSync(PAGE).size;
const exeSize = statSync(EXE).size;
rows.push({ name: 'MetricPrefixes.exe size', engine: '-', value: exeSize, unit: 'bytes' });
rows.push({ name: 'MetricPrefixes.exe size minus the page', engine: '-', value: exeSize - pageSize, unit: 'bytes',
  target: '< 65536', met: exeSize - pageSize < 65536 });

const dir = mkdtempSync(join(tmpdir(), 'mp-bench-launcher-'));
try {
  // The reference programs, built now against the same embedded page.
  const ref = join(dir, 'reference');
  execFileSync('g++', ['-std=c++20', '-O2', `-I${ROOT}/launcher`, join(ROOT, 'bench/reference_posix.cpp'),
    join(ROOT, 'build/native/launcher/libmp_page.a'), '-o', ref]);
  const refExe = join(dir, 'reference.exe');
  execFileSync('x86_64-w64-mingw32-g++-posix', ['-std=c++20', '-Os', '-municode', '-mwindows', '-static', '-s',
    `-I${ROOT}/launcher`, join(ROOT, 'bench/reference_win32.cpp'), join(ROOT, 'build/windows/launcher/libmp_page.a'),
    '-lshell32', '-o', refExe]);

  // Native: a stub opener that exits at once, first on PATH; the page goes under XDG_DATA_HOME.
  const stubDir = join(dir, 'stub');
  mkdirSync(stubDir);
  const opener = join(stubDir, process.platform === 'darwin' ? 'open' : 'xdg-open');
  writeFileSync(opener, '#!/bin/sh\nexit 0\n');
  chmodSync(opener, 0o755);
  const data = join(dir, 'data');
  const env = { PATH: `${stubDir}:/usr/bin:/bin`, HOME: join(dir, 'home'), XDG_DATA_HOME: data, TMPDIR: dir };
  const pagePath = join(data, 'Quenlar/MetricPrefixes/QNE_Metric_Prefixes.html');
  const RUNS = Number(process.env.BENCH_LAUNCHER_RUNS || 100);
  const time = (cmd, args, opts) => { const t0 = process.hrtime.bigint(); spawnSync(cmd, args, opts); return ms(t0); };
  const opts = { env, stdio: 'ignore' };
  time(NATIVE, [], opts); // makes the folders
  const nat = [], refT = [];
  for (let i = 0; i < RUNS; i++) {
    nat.push(time(NATIVE, [], opts));
    refT.push(time(ref, [pagePath, opener], opts));
  }
  const ratio = median(nat) / median(refT);
  rows.push({ name: 'native launcher per run', engine: 'native', value: +median(nat).toFixed(3), unit: 'ms' });
  rows.push({ name: 'reference program per run', engine: 'native', value: +median(refT).toFixed(3), unit: 'ms' });
  rows.push({ name: 'native launcher ÷ reference', engine: 'native', value: +ratio.toFixed(2), unit: '×', target: '≤ 1.3', met: ratio <= 1.3 });

  // Wine: one private prefix with a persistent server; the stub rundll32 comes first on PATH.
  const prefix = join(dir, 'wineprefix');
  const wenv = { ...process.env, WINEPREFIX: prefix, WINEDEBUG: '-all', WINEDLLOVERRIDES: 'mscoree,mshtml=',
    DISPLAY: '', LocalAppData: 'C:\\mpbench', WINEPATH: `Z:${stubDir.replaceAll('/', '\\')}` };
  copyFileSync(STUB_EXE, join(stubDir, 'rundll32.exe'));
  const wopts = { env: wenv, stdio: 'ignore', cwd: dir };
  spawnSync(join(WINE, 'wineserver'), ['-p'], wopts);
  spawnSync(join(WINE, 'wine64'), ['wineboot', '-i'], wopts);
  try {
    const wRuns = Number(process.env.BENCH_WINE_RUNS || 20);
    const winPage = 'C:\\mpbench\\Quenlar\\MetricPrefixes\\QNE_Metric_Prefixes.html';
    const winStub = `Z:${join(stubDir, 'rundll32.exe').replaceAll('/', '\\')}`;
    time(join(WINE, 'wine64'), [EXE], wopts);
    const we = [], wr = [];
    for (let i = 0; i < wRuns; i++) {
      we.push(time(join(WINE, 'wine64'), [EXE], wopts));
      wr.push(time(join(WINE, 'wine64'), [refExe, winPage, winStub], wopts));
    }
    const wratio = median(we) / median(wr);
    rows.push({ name: 'MetricPrefixes.exe under Wine per run', engine: 'wine', value: +median(we).toFixed(1), unit: 'ms' });
    rows.push({ name: 'reference exe under Wine per run', engine: 'wine', value: +median(wr).toFixed(1), unit: 'ms' });
    rows.push({ name: 'exe under Wine ÷ reference', engine: 'wine', value: +wratio.toFixed(2), unit: '×' });
  } finally {
    spawnSync(join(WINE, 'wineserver'), ['-k'], wopts);
  }
} finally {
  rmSync(dir, { recursive: true, force: true });
}
process.stdout.write(JSON.stringify({ rows }) + '\n');
