// Figures of the browser version (bench/web): each a median over repeated
// runs in headless Chromium, and the size of what a player downloads.
import { loadavg } from 'node:os';
import { GamePage, launchBrowser, webDir } from '../tests/web/lib/browser.mjs';
import { kilobytes, sizeRows } from '../tests/web/lib/sizes.mjs';

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.ceil((p / 100) * values.length) - 1];

const loadAverage = loadavg()[0].toFixed(1);
const browser = await launchBrowser();
const chromium = browser.version();

// Page load (navigation start) to the title on the canvas, over fresh tabs.
const loads = [];
for (let i = 0; i < 15; ++i) {
  const game = await GamePage.open(browser);
  loads.push(await game.page.evaluate(() => vizer.timing.titleShownAt));
  await game.close();
}

// Key event (its time stamp) to the changed area put on the canvas, over
// letters, arrows, spaces and clue keys in play: on a desktop browser's
// 1280 x 800 window, and on a phone held upright (412 x 915 CSS pixels at
// 2.625 device pixels each, touch), both in the default sharp scaling.
async function keyToCanvas(contextOptions) {
  const game = await GamePage.open(browser, { contextOptions });
  await game.step({ type: 'x' });
  await game.page.evaluate(() => { vizer.timing.keyToCanvas.length = 0; });
  const keys = [];
  for (let i = 0; i < 60; ++i) keys.push({ type: 'abcdefghij'[i % 10] }, { press: i % 20 < 10 ? 'ArrowRight' : 'ArrowLeft' }, { type: ' ' }, { type: '+' });
  for (const key of keys) await game.step(key);
  const times = await game.page.evaluate(() => vizer.timing.keyToCanvas);
  await game.close();
  return times;
}
// The floor, in the same browser: a page that does nothing for a key but
// put one small rectangle on a 640 x 480 canvas, timed as vizer is. No page
// can answer a key in less. (Exolve, the free web crossword a player would
// compare with, is in no package registry that can be used here.)
async function floorKeyToCanvas(contextOptions) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  await page.setContent(`<canvas width="640" height="480" tabindex="0"></canvas><script>
    const canvas = document.querySelector('canvas');
    const context = canvas.getContext('2d', { alpha: false });
    const rect = new ImageData(24, 21);
    window.times = [];
    let x = 0;
    document.addEventListener('keydown', (event) => {
      x = (x + 24) % 600;
      context.putImageData(rect, x, 80);
      times.push(performance.now() - event.timeStamp);
    });
    canvas.focus();
  </script>`);
  for (let i = 0; i < 240; ++i) await page.keyboard.press(i % 2 ? 'ArrowRight' : 'a');
  const times = await page.evaluate(() => window.times);
  await context.close();
  return times;
}

const keyTimes = await keyToCanvas({ viewport: { width: 1280, height: 800 } });
const floorTimes = await floorKeyToCanvas({ viewport: { width: 1280, height: 800 } });
const phoneTimes = await keyToCanvas({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
await browser.close();

const targets = { 'web: vizer.js (wasm inside), gzipped': '< 80 KB', 'web: whole page (every file, worker included), gzipped': '< 90 KB' };
const rows = [
  ['web: key event to canvas updated, median', `${median(keyTimes).toFixed(2)} ms`, '< 2 ms'],
  ['web: key event to canvas updated, 95th percentile', `${percentile(keyTimes, 95).toFixed(2)} ms`, ''],
  ['web: the same for the floor page, median', `${median(floorTimes).toFixed(2)} ms`, ''],
  ['web: the same for the floor page, 95th percentile', `${percentile(floorTimes, 95).toFixed(2)} ms`, ''],
  ['web: the same on a phone, upright, median', `${median(phoneTimes).toFixed(2)} ms`, '< 2 ms'],
  ['web: the same on a phone, upright, 95th percentile', `${percentile(phoneTimes, 95).toFixed(2)} ms`, ''],
  ['web: page load to title shown, median', `${median(loads).toFixed(0)} ms`, '< 300 ms'],
  ...sizeRows(webDir).map(([what, bytes]) => [what, kilobytes(bytes), targets[what] ?? '']),
];
console.log(`Measured on ${new Date().toISOString().slice(0, 10)} with bench/web: headless Chromium ${chromium}, ` +
  `node ${process.versions.node}; ${keyTimes.length} + ${phoneTimes.length} keys (a desktop window, a phone), ${loads.length} page loads; load average ${loadAverage} at the start.`);
console.log();
const width = Math.max(...rows.map(([what]) => what.length));
console.log(`| ${'what'.padEnd(width)} | figure | target |`);
console.log(`|${'-'.repeat(width + 2)}|--------|--------|`);
for (const [what, value, target] of rows) console.log(`| ${what.padEnd(width)} | ${value} | ${target} |`);
