// Runs several test files in one process, so that they share one start of each engine (a
// browser's start costs more than most files' tests): node tests/page/run.mjs <file>...
// Each file also runs alone with node --test <file>.
import { relative, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { measuring, record, selfSeconds } from './times.mjs';

const files = process.argv.slice(2);
if (measuring) {
  // The whole process with every child it waited for, browsers included, once all has ended.
  const start = Date.now();
  process.once('exit', () => {
    record({ kind: 'process', test: process.env.MP_TEST_NAME, files: files.map((x) => relative(process.cwd(), resolve(x))),
      wall: (Date.now() - start) / 1000, cpu: selfSeconds() });
  });
}
for (const file of files) await import(pathToFileURL(resolve(file)).href);
