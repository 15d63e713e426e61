// The page file and the offline copy it saves are valid HTML by the Nu Html Checker.
import { inBrowsers, pageTest, assert, PAGE } from './harness.mjs';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const VNU_JAR = String(createRequire(import.meta.url)('vnu-jar'));

// One checker run over all files; vnu writes its JSON report to stderr. A run this short costs
// less without the optimising compiler and with the simplest collector (half the processor
// time); code from the quick compiler needs a deeper stack than the default.
function vnu(files) {
  const run = spawnSync('java', ['-XX:TieredStopAtLevel=1', '-XX:+UseSerialGC', '-Xss4m', '-jar', VNU_JAR,
    '--errors-only', '--format', 'json', ...files],
    { encoding: 'utf8', maxBuffer: 16 << 20 });
  assert.equal(run.error, undefined, `could not run java: ${run.error}`);
  const report = JSON.parse(run.stderr || run.stdout);
  return report.messages.map((m) => `${m.url?.split('/').pop()}:${m.lastLine ?? '?'}: ${m.type}: ${m.message}`);
}

// The check is about files, not engines: one browser (the first selected) produces the copy.
const ENGINE = (process.env.BROWSERS || 'chromium').split(',')[0].trim();

inBrowsers('HTML validation', (ctx) => {
  if (ctx.engine !== ENGINE) return;
  // The copy is what a save writes: the doctype line and the markup captured at load.
  pageTest(ctx, 'the page and its offline copy have no validation errors', async ({ page }) => {
    const copy = await page.evaluate(() => '<!DOCTYPE html>\n' + window.__SRC__);
    const dir = mkdtempSync(join(tmpdir(), 'mp-vnu-'));
    try {
      const copyFile = join(dir, 'QNE_Metric_Prefixes_Offline.html');
      writeFileSync(copyFile, copy);
      assert.deepEqual(vnu([PAGE, copyFile]), []);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});
