import puppeteer from 'puppeteer-core';
import { readFileSync, writeFileSync } from 'node:fs';
const file = process.argv[2];
const b = await puppeteer.launch({ browser: process.env.B === 'firefox' ? 'firefox' : 'chrome', executablePath: process.env.B === 'firefox' ? '/usr/bin/firefox-esr' : '/usr/bin/chromium', headless: true, args: process.env.B === 'firefox' ? [] : ['--no-sandbox'] });
const p = await b.newPage();
await p.goto('file://' + file + '#quiz');
const ms = await p.evaluate((reps) => {
  const random = Math.random; Math.random = () => 0.9999;
  const $ = (s) => document.querySelector(s);
  const res = [];
  for (let r = 0; r < 5; r++) {
    let total = 0;
    for (let i = -20; i < reps; i++) {
      $('#quizNew').click();
      for (let k = 0; k < 12; k++) { $('#quizBody .qo:nth-child(2)').click(); if (k < 11) $('#quizBody .qfb .btn').click(); }
      const t0 = performance.now();
      $('#quizBody .qfb .btn').click();
      if (i >= 0) total += performance.now() - t0;
    }
    res.push(total / reps);
  }
  Math.random = random;
  return res.sort((a, b) => a - b)[2];
}, 100);
console.log(process.env.B || 'chromium', file.split('/').pop(), ms.toFixed(3));
await b.close();
