// Starts each selected engine once and opens the page in it, so that the first start on a
// cold machine (programs and libraries read from disk, font caches) is paid here, under a
// set-up bound of its own, and not by the first test of each file. Firefox's start leaves its
// profile for the later starts to copy (engines.mjs).
import { join, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launch, makeFirefoxProfile, selectedEngines } from './engines.mjs';

const url = `${pathToFileURL(join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'page', 'index.html')).href}#quiz`;

// The page's title as one start of `engine` loads it.
async function loadOnce(engine) {
  const browser = await launch(engine);
  try {
    const tab = await browser.newPage();
    await tab.goto(url, { waitUntil: 'load' });
    return await tab.evaluate(() => document.title);
  } finally {
    await browser.close();
  }
}

for (const engine of selectedEngines()) {
  const start = Date.now();
  // Firefox's start also leaves the profile that the groups' starts copy.
  const title = engine === 'firefox' ? await makeFirefoxProfile(url) : await loadOnce(engine);
  if (!title) throw new Error(`${engine}: the page did not load`);
  console.log(`${engine}: started and loaded the page in ${((Date.now() - start) / 1000).toFixed(1)} s`);
}
