// Starts each selected engine once and opens the page in it, so that the first start on a
// cold machine (programs and libraries read from disk, font caches) is paid here, under a
// set-up bound of its own, and not by the first test of each file. For Firefox it first leaves
// a started profile for the later starts to copy (engines.mjs).
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launch, makeFirefoxProfile, selectedEngines } from './engines.mjs';

const page = pathToFileURL(join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'page', 'index.html')).href;
for (const engine of selectedEngines()) {
  const start = Date.now();
  // Firefox: also the started profile that the groups' starts copy.
  if (engine === 'firefox') await makeFirefoxProfile(`${page}#quiz`);
  const browser = await launch(engine);
  try {
    const tab = await browser.newPage();
    await tab.goto(`${page}#quiz`, { waitUntil: 'load' });
    const title = await tab.evaluate(() => document.title);
    if (!title) throw new Error(`${engine}: the page did not load`);
  } finally {
    await browser.close();
  }
  console.log(`${engine}: started and loaded the page in ${((Date.now() - start) / 1000).toFixed(1)} s`);
}
