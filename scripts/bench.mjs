// `make bench`: runs the page and launcher benchmarks, prints one table with every figure and
// target, and writes the same rows to build/bench.json.
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..');
const run = (script) => JSON.parse(execFileSync('node', [join(ROOT, 'scripts', script)],
  { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'], maxBuffer: 1 << 24 })).rows;

const rows = [...run('bench-page.mjs'), ...run('bench-launcher.mjs')];

const cells = rows.map((r) => [r.name, r.engine, `${r.value} ${r.unit}`, r.target ?? '', r.met === undefined ? '' : r.met ? 'met' : 'NOT MET']);
const head = ['figure', 'where', 'value', 'target', ''];
const widths = head.map((h, i) => Math.max(h.length, ...cells.map((c) => c[i].length)));
const line = (c) => c.map((x, i) => x.padEnd(widths[i])).join('  ').trimEnd();
console.log(line(head));
console.log(line(widths.map((w) => '-'.repeat(w))));
for (const c of cells) console.log(line(c));

mkdirSync(join(ROOT, 'build'), { recursive: true });
writeFileSync(join(ROOT, 'build', 'bench.json'), JSON.stringify({ date: new Date().toISOString(), rows }, null, 2) + '\n');
console.log('\nwritten to build/bench.json');
