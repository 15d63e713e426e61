import puppeteer from 'puppeteer-core';
const file = process.argv[2];
const ff = process.env.B === 'firefox';
const b = await puppeteer.launch({ browser: ff ? 'firefox' : 'chrome', executablePath: ff ? '/usr/bin/firefox-esr' : '/usr/bin/chromium', headless: true, args: ff ? [] : ['--no-sandbox'] });
const p = await b.newPage();
await p.goto('file://' + file + '#quiz');
const r = await p.evaluate(() => {
  Math.random = () => 0.9999;
  const $ = (s) => document.querySelector(s);
  $('#quizNew').click();
  for (let k = 0; k < 12; k++) { $('#quizBody .qo:nth-child(2)').click(); if (k < 11) $('#quizBody .qfb .btn').click(); }
  $('#quizBody .qfb .btn').click();
  const html = $('#qRev').innerHTML;
  const t = { set: 0, layout: 0, clear: 0, layout0: 0 };
  for (let i = 0; i < 200; i++) {
    let t0 = performance.now(); $('#qRev').innerHTML = ''; document.body.offsetHeight; t.clear += performance.now() - t0;
    t0 = performance.now(); $('#qRev').innerHTML = html; t.set += performance.now() - t0;
    t0 = performance.now(); document.body.offsetHeight; t.layout += performance.now() - t0;
  }
  for (const k in t) t[k] = (t[k] / 200).toFixed(3);
  return { ...t, n: $('#qRev').querySelectorAll('*').length, chars: html.length };
});
console.log(r);
await b.close();
