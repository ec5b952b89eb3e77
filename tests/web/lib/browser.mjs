// The browser version in headless Chromium, or Firefox with VIZER_BROWSER
// set to firefox (lib/firefox.mjs), driven with real key events, clicks and
// taps, and its frame read back as the game's colour numbers.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { launchFirefox, launchFirefoxProfile } from './firefox.mjs';

export const webDir = process.env.VIZER_WEB_DIR;
export const fileUrl = pathToFileURL(join(webDir, 'index.html')).href;

// The standard 16 PC colours, as the window shows them.
export const pcPalette = [
  [0x00, 0x00, 0x00], [0x00, 0x00, 0xaa], [0x00, 0xaa, 0x00], [0x00, 0xaa, 0xaa],
  [0xaa, 0x00, 0x00], [0xaa, 0x00, 0xaa], [0xaa, 0x55, 0x00], [0xaa, 0xaa, 0xaa],
  [0x55, 0x55, 0x55], [0x55, 0x55, 0xff], [0x55, 0xff, 0x55], [0x55, 0xff, 0xff],
  [0xff, 0x55, 0x55], [0xff, 0x55, 0xff], [0xff, 0xff, 0x55], [0xff, 0xff, 0xff],
];

function chromiumPath() {
  if (process.env.VIZER_CHROMIUM) return process.env.VIZER_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// What the note under the game says after a load that brought a game back.
export const restoredNote = 'Your game was brought back where you left it';

export const browserName = process.env.VIZER_BROWSER ?? 'chromium';

// Test options for a test that needs what only Chromium gives the tests:
// skipped in Firefox, saying why.
export const chromiumOnly = (why) => (browserName === 'chromium' ? {} : { skip: `Chromium only: ${why}` });

export function launchBrowser() {
  if (browserName === 'firefox') return launchFirefox();
  return chromium.launch({ executablePath: chromiumPath(), args: ['--no-sandbox'] });
}

// The files of the page in a build directory: those its service worker keeps
// (by name, with the SHA-256 the build wrote in), the worker left out.
export function offlineFiles(dir) {
  const worker = readFileSync(join(dir, 'service-worker.js'), 'utf8');
  return JSON.parse(/^const files = (\{.*\});$/m.exec(worker)[1]);
}

// A browser context on a profile of its own in `dir`, as a player's browser
// has: Chromium installs no app from a private window.
export function launchProfile(dir, options = {}) {
  if (browserName === 'firefox') return launchFirefoxProfile(dir);
  return chromium.launchPersistentContext(dir, { executablePath: chromiumPath(), args: ['--no-sandbox'], ...options });
}

export class GamePage {
  // A new page on `url`, in its own context (its own storage) unless one is given.
  static async open(browser, { url = fileUrl, context = null, contextOptions = {}, beforeLoad = null } = {}) {
    const owned = context === null;
    const ctx = context ?? (await browser.newContext({ acceptDownloads: true, ...contextOptions }));
    const page = await ctx.newPage();
    const game = new GamePage(page, owned ? ctx : null);
    if (beforeLoad) await page.addInitScript(beforeLoad);
    await page.goto(url);
    await game.settle();
    return game;
  }

  constructor(page, ownedContext) {
    this.page = page;
    this.ownedContext = ownedContext;
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  // Until the game waits for a key, or has ended.
  async settle() {
    await this.page.waitForFunction(() => window.vizer && (vizer.waiting() || vizer.ended()), null, { timeout: 30000 });
  }

  // Until the page has drawn what the last change made: two animation
  // frames, so that layout and the canvas follow.
  async painted() {
    await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }

  async reload() {
    await this.page.reload();
    await this.settle();
  }

  async step(step) {
    if (step.press) await this.page.keyboard.press(step.press);
    else if (step.click) await this.click(step.click);
    else await this.page.keyboard.type(step.type);
    await this.settle();
  }

  // Where the middle of a frame pixel lies on the page, in CSS pixels.
  async pagePointOf({ x, y }) {
    return this.page.evaluate(([fx, fy]) => {
      const box = document.getElementById('screen').getBoundingClientRect();
      return { x: box.left + (fx + 0.5) * box.width / vizer.frame.width,
        y: box.top + (fy + 0.5) * box.height / vizer.frame.height };
    }, [x, y]);
  }

  // A tap on a touch screen, a mouse click elsewhere, on a frame pixel.
  async click(at) {
    const { x, y } = await this.pagePointOf(at);
    const touch = await this.page.evaluate(() => document.body.classList.contains('touch'));
    if (touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  // Plays parsed script steps; each shot is handed over as it is taken.
  async play(steps, onShot = async () => {}) {
    for (const step of steps) {
      if (step.shot) await onShot(step.shot, await this.frame());
      else await this.step(step);
    }
  }

  // The game's frame, as the page keeps it for the canvas on show, in colour
  // numbers (255 for a colour not in the palette).
  async frame() {
    const { width, height, indices } = await this.page.evaluate((palette) => {
      const canvas = vizer.frame;
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      const byColour = new Map(palette.map(([r, g, b], i) => [(r << 16) | (g << 8) | b, i]));
      let text = '';
      for (let i = 0; i < data.length; i += 4) {
        const index = data[i + 3] === 255 ? byColour.get((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) : undefined;
        text += String.fromCharCode(index ?? 255);
      }
      return { width: canvas.width, height: canvas.height, indices: btoa(text) };
    }, pcPalette);
    return { width, height, pixels: new Uint8Array(Buffer.from(indices, 'base64')) };
  }

  // vizer5.sav as the page stored it, or null.
  async storedProgress() {
    const text = await this.page.evaluate(() => localStorage.getItem('vizer/vizer5.sav'));
    return text === null ? null : Buffer.from(text, 'latin1');
  }

  async note() {
    return this.page.textContent('#notes');
  }

  async close() {
    await this.page.close();
    if (this.ownedContext) await this.ownedContext.close();
  }
}

// How two frames differ: null when they are the same picture, else a line
// saying how many pixels differ and where.
export function frameDifference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  }
  let count = 0, left = Infinity, top = Infinity, right = -1, bottom = -1;
  for (let i = 0; i < expected.pixels.length; ++i) {
    if (actual.pixels[i] === expected.pixels[i]) continue;
    ++count;
    const x = i % expected.width, y = Math.floor(i / expected.width);
    left = Math.min(left, x); right = Math.max(right, x);
    top = Math.min(top, y); bottom = Math.max(bottom, y);
  }
  return count === 0 ? null : `${count} pixels differ, within x ${left}..${right}, y ${top}..${bottom}`;
}
