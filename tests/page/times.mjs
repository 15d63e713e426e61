// Where the page tests' time goes: with MP_TIMES set to a folder, each test case and each test
// process appends a line of JSON to MP_TIMES/times.jsonl: its wall time and the processor time of
// this process and everything it started (the browsers, their helpers, a virtual display).
// scripts/test-times.mjs runs the suite with it and prints the table. Without MP_TIMES nothing
// is measured.
import { appendFileSync, mkdirSync, readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const DIR = process.env.MP_TIMES || '';
export const measuring = DIR !== '';

// Kernel clock ticks per second for /proc's times: 100 on every Linux that runs these tests.
const TICKS = 100;

// utime, stime, cutime and cstime of one /proc/<pid>/stat, with its parent: what a process used
// itself and what its children used that it has waited for.
function stat(pid) {
  try {
    const s = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const f = s.slice(s.lastIndexOf(')') + 2).split(' ');
    return { ppid: Number(f[1]), ticks: Number(f[11]) + Number(f[12]) + Number(f[13]) + Number(f[14]) };
  } catch {
    return null;
  }
}

// Processor seconds of this process and all its living descendants, each counted with the
// children it has reaped (so a child that ends between two readings moves into its parent's
// count, not out of the sum).
export function treeSeconds() {
  const all = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const s = stat(name);
    if (s) all.set(Number(name), s);
  }
  const kids = new Map();
  for (const [pid, s] of all) {
    if (!kids.has(s.ppid)) kids.set(s.ppid, []);
    kids.get(s.ppid).push(pid);
  }
  let ticks = 0;
  const todo = [process.pid];
  while (todo.length) {
    const pid = todo.pop();
    ticks += all.get(pid)?.ticks ?? 0;
    todo.push(...(kids.get(pid) ?? []));
  }
  return ticks / TICKS;
}

// Processor seconds of this process and of every child it has waited for.
export const selfSeconds = () => stat('self').ticks / TICKS;

// The test file in the current call stack (the one declaring a test), relative to the repository.
export function callerFile(root) {
  for (const line of new Error().stack.split('\n')) {
    const m = /(file:\/\/)?(\/[^:)]+\.test\.mjs)/.exec(line);
    if (m) return relative(root, m[2]);
  }
  return '?';
}

export function record(entry) {
  if (!measuring) return;
  mkdirSync(DIR, { recursive: true });
  appendFileSync(join(DIR, 'times.jsonl'), `${JSON.stringify(entry)}\n`);
}

// Wraps a test body so that its wall and processor time are recorded under `what`.
export function timed(what, fn) {
  if (!measuring || typeof fn !== 'function') return fn;
  return async function (...args) {
    const wall = Date.now(), cpu = treeSeconds();
    try {
      return await fn.apply(this, args);
    } finally {
      record({ kind: 'case', ...what, wall: (Date.now() - wall) / 1000, cpu: treeSeconds() - cpu });
    }
  };
}
