// Runs several test files in one process, so that they share one start of each engine (a
// browser's start costs more than most files' tests): node tests/page/run.mjs <file>...
// Each file also runs alone with node --test <file>.
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

for (const file of process.argv.slice(2)) await import(pathToFileURL(resolve(file)).href);
