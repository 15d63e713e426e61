// Where the suite's time goes: runs `ctest --preset native` (with any further ctest arguments,
// e.g. -L chromium) with the page tests measuring themselves (tests/page/times.mjs), then prints
// each ctest test's wall time, the page tests' processor time per file and engine, and the
// costliest cases. `--report` prints the tables of the last run again without running anything.
//   node scripts/test-times.mjs [--report] [ctest arguments...]
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { cpus } from 'node:os';
import { fileURLToPath } from 'node:url';
import { selfSeconds } from '../tests/page/times.mjs';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const DIR = join(ROOT, 'build', 'times');
const args = process.argv.slice(2);
const reportOnly = args[0] === '--report';

// The machine's busy processor seconds since it started, from /proc/stat: counts everything,
// also processes that left the test's tree unwaited; the machine should be otherwise idle.
const busySeconds = () => {
  const [, ...f] = readFileSync('/proc/stat', 'utf8').split('\n')[0].trim().split(/\s+/).map(Number);
  // user nice system idle iowait irq softirq steal: this machine's own work, without idle, iowait
  // and what the host took (steal).
  return (f[0] + f[1] + f[2] + f[5] + f[6]) / 100;
};

if (!reportOnly) {
  rmSync(DIR, { recursive: true, force: true });
  mkdirSync(DIR, { recursive: true });
  const wall = Date.now(), busy = busySeconds();
  const run = spawnSync('ctest', ['--preset', 'native', '--output-junit', join(DIR, 'ctest.xml'), ...args],
    { cwd: ROOT, stdio: 'inherit', env: { ...process.env, MP_TIMES: DIR } });
  // ctest has waited for every test, and each test for its own processes.
  writeFileSync(join(DIR, 'run.json'), JSON.stringify({ wall: (Date.now() - wall) / 1000, cpu: selfSeconds(), busy: busySeconds() - busy, status: run.status }));
  if (run.status !== 0) console.log(`\nctest exited with ${run.status}; the figures below are of that run.`);
  process.exitCode = run.status ?? 1;
}

const need = (f) => { if (!existsSync(f)) { console.error(`no ${f}: run without --report first`); process.exit(2); } return f; };
// No page test ran (ctest -LE browser): no lines.
const jsonl = join(DIR, 'times.jsonl');
const lines = (existsSync(jsonl) ? readFileSync(jsonl, 'utf8') : '').split('\n').filter(Boolean).map((l) => JSON.parse(l));
const xml = readFileSync(need(join(DIR, 'ctest.xml')), 'utf8');
const run = existsSync(join(DIR, 'run.json')) ? JSON.parse(readFileSync(join(DIR, 'run.json'), 'utf8')) : null;

const s = (x) => x.toFixed(1);
const table = (head, rows) => {
  const all = [head, ...rows].map((r) => r.map(String));
  const w = head.map((_, i) => Math.max(...all.map((r) => r[i].length)));
  const line = (r) => `| ${r.map((c, i) => (i === 0 ? c.padEnd(w[i]) : c.padStart(w[i]))).join(' | ')} |`;
  return [line(all[0]), `|${w.map((n, i) => (i === 0 ? '-'.repeat(n + 2) : `${'-'.repeat(n + 1)}:`)).join('|')}|`, ...all.slice(1).map(line)].join('\n');
};

// ctest's tests, longest first; the page groups with their processor time.
const procs = lines.filter((l) => l.kind === 'process');
const groupCpu = (name) => { const p = procs.find((x) => x.test === name); return p ? s(p.cpu) : ''; };
const tests = [...xml.matchAll(/<testcase name="([^"]+)"[^>]*time="([\d.]+)"[^>]*status="(\w+)"/g)]
  .map(([, name, time, status]) => ({ name, time: Number(time), status })).sort((a, b) => b.time - a.time);
console.log('\n## ctest: each test\'s wall time (s), longest first; processor time (s) of the page groups\n');
console.log(table(['test', 'wall', 'cpu', 'status'], tests.filter((t) => t.time >= 1).map((t) => [t.name, s(t.time), groupCpu(t.name), t.status])));
const short = tests.filter((t) => t.time < 1);
console.log(`\n${short.length} more tests under 1 s each, ${s(short.reduce((a, t) => a + t.time, 0))} s together.`);
if (run) {
  console.log(`\nThe whole run: ${s(run.wall)} s wall; ${s(run.cpu)} s of processor time in the processes that ctest waited for`
    + (run.busy === undefined ? '.' : `, ${s(run.busy)} s of the machine's (${s(run.busy / run.wall)} of its ${cpus().length} cores on average).`));
}

// The page tests' processor time per file and engine.
const cases = lines.filter((l) => l.kind === 'case');
const engines = ['chromium', 'firefox', 'webkit', '-'];
const files = new Map();
for (const c of cases) {
  const f = files.get(c.file) ?? Object.fromEntries(engines.map((e) => [e, 0]));
  f[c.engine] = (f[c.engine] ?? 0) + c.cpu;
  files.set(c.file, f);
}
const total = (f) => engines.reduce((a, e) => a + f[e], 0);
const byFile = [...files].sort((a, b) => total(b[1]) - total(a[1]));
console.log('\n## page tests: processor time (s) per file and engine ("-": once, in no engine\'s block)\n');
const sums = Object.fromEntries(engines.map((e) => [e, byFile.reduce((a, [, f]) => a + f[e], 0)]));
console.log(table(['file', ...engines, 'total'], [...byFile.map(([name, f]) => [name.replace('tests/page/', ''), ...engines.map((e) => s(f[e])), s(total(f))]),
  ['all cases', ...engines.map((e) => s(sums[e])), s(total(sums))]]));

// The costliest cases.
console.log('\n## page tests: the 30 costliest cases (processor s, wall s)\n');
console.log(table(['case', 'engine', 'cpu', 'wall'], [...cases].sort((a, b) => b.cpu - a.cpu).slice(0, 30)
  .map((c) => [`${c.file.replace('tests/page/', '')}: ${c.name}`.slice(0, 110), c.engine, s(c.cpu), s(c.wall)])));
