// The page itself: its canvas and title, the keys it keeps from the browser,
// an idle game costing no CPU, the touch row with the soft keyboard, and the
// same game from a plain local web server.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { chromiumOnly, frameDifference, GamePage, launchBrowser, webDir } from './lib/browser.mjs';
import { replayRuns } from './lib/replay.mjs';
import { parseScript } from './lib/script.mjs';
import { serve } from './lib/server.mjs';
import { gzippedSize, kilobytes, sizeRows } from './lib/sizes.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

test('sharp fills the 4:3 area, integer scales by a whole factor, and the title is Vizer', async () => {
  const game = await GamePage.open(browser, {
    contextOptions: { viewport: { width: 1400, height: 1100 } },
    beforeLoad: () => {
      // Firefox has no navigator.storage for a page opened from disk.
      window.persistAsked = !navigator.storage;
      if (navigator.storage) navigator.storage.persist = async () => { window.persistAsked = true; return true; };
    },
  });
  assert.ok(await game.page.evaluate(() => window.persistAsked), 'asks the browser to keep the storage');
  assert.ok(await game.page.isHidden('#touch-keys'), 'no touch row without a touch screen');
  const size = () => game.page.$eval('#screen', (c) => ({
    width: c.width, height: c.height, cssWidth: c.style.width, cssHeight: c.style.height,
    rendering: getComputedStyle(c).imageRendering,
  }));
  const boxes = () => game.page.evaluate(() => {
    const { width, height } = document.getElementById('screen').getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    return { width, height, room: Math.min(stage.width, stage.height * 4 / 3) };
  });
  // Sharp, by default: the frame at a whole factor on the canvas, shown on
  // the largest 4:3 area of the stage, smoothed.
  const expectSharp = async (what) => {
    const { width, height, room } = await boxes();
    assert.ok(width >= 0.98 * room && width <= room + 0.5, `${what}: ${width} px wide, room for ${room}`);
    assert.ok(Math.abs(width / height / (4 / 3) - 1) <= 0.01, `${what}: ${width} x ${height} is not 4:3`);
    const frame = await game.frame();
    const shown = await size();
    assert.equal(shown.rendering, 'auto', what);
    assert.deepEqual([shown.width, shown.height],
      [frame.width * Math.floor(room / frame.width), frame.height * Math.floor(room * 3 / 4 / frame.height)], what);
  };
  assert.equal(await game.page.title(), 'Vizer');
  assert.equal(await game.page.textContent('#scaling'), 'Scaling: sharp');
  await expectSharp('title');
  // Each frame pixel a block of the whole factor on the canvas: only the
  // browser's last step smooths.
  const blocksMatch = await game.page.evaluate(() => {
    const shown = document.getElementById('screen');
    const factor = shown.width / vizer.frame.width;
    const big = shown.getContext('2d').getImageData(0, 0, shown.width, shown.height).data;
    const small = vizer.frame.getContext('2d').getImageData(0, 0, vizer.frame.width, vizer.frame.height).data;
    for (let y = 0; y < shown.height; ++y) {
      for (let x = 0; x < shown.width; ++x) {
        const i = (y * shown.width + x) * 4;
        const j = (Math.floor(y / factor) * vizer.frame.width + Math.floor(x / factor)) * 4;
        if (big[i] !== small[j] || big[i + 1] !== small[j + 1] || big[i + 2] !== small[j + 2]) return `${x}, ${y}`;
      }
    }
    return true;
  });
  assert.equal(blocksMatch, true, 'the canvas is the frame in whole blocks');

  // Integer, chosen with the button and remembered: today's whole factor, crisp.
  await game.page.click('#scaling');
  assert.equal(await game.page.textContent('#scaling'), 'Scaling: integer');
  assert.deepEqual(await size(), { width: 640, height: 480, cssWidth: '1280px', cssHeight: '960px', rendering: 'pixelated' });
  await game.reload();
  assert.equal(await game.page.textContent('#scaling'), 'Scaling: integer');
  assert.deepEqual(await size(), { width: 640, height: 480, cssWidth: '1280px', cssHeight: '960px', rendering: 'pixelated' });
  assert.equal(await game.page.evaluate(() => document.fullscreenElement), null, 'full screen is off at first');
  assert.match(await game.page.textContent('#full-screen-note'), /Esc/);
  for (const on of [true, false]) {
    await game.page.click('#full-screen');
    await game.page.waitForFunction((wanted) => (document.fullscreenElement !== null) === wanted, on);
  }
  await game.play(parseScript('x <Esc> n'));
  assert.deepEqual(await size(), { width: 640, height: 400, cssWidth: '1280px', cssHeight: '800px', rendering: 'pixelated' });
  // The end screen in sharp: the same 4:3 area, its 400 lines stretched.
  await game.page.click('#scaling');
  await expectSharp('end screen');
  assert.ok(await game.page.isVisible('#play-again'));
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('keys the game uses are kept from the browser, F5 included; Ctrl and Meta shortcuts are not', async () => {
  // Tab is the page's, for moving the focus (access.test.mjs).
  const script = 'x c <F1> <F2> <F3> <F4> <F5> <F6> <F7> <F8> <F9> <F10> <Shift-F5> <Ctrl-F5> <Alt-F3> ' +
    '<Backspace> <Right> <Space> <Down> / <Left> <Up> <Shot keys> <Esc> n';
  const [expected] = replayRuns([script]);
  const game = await GamePage.open(browser);
  await game.page.evaluate(() => {
    window.stayedLoaded = true;
    window.keysSeen = [];
    window.addEventListener('keydown', (e) => keysSeen.push([e.key, e.defaultPrevented]));
  });
  await game.play(parseScript(script), async (name, frame) => {
    assert.equal(frameDifference(frame, expected.shot(name)), null, `shot ${name}`);
  });
  const seen = await game.page.evaluate(() => window.stayedLoaded && keysSeen);
  assert.ok(seen, 'F5 did not reload the page');
  const gameKeys = seen.filter(([key]) => !['c', 'x', 'n', 'Shift', 'Control', 'Alt'].includes(key));
  assert.deepEqual(gameKeys.map(([key]) => key), ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10',
    'F5', 'F5', 'F3', 'Backspace', 'ArrowRight', ' ', 'ArrowDown', '/', 'ArrowLeft', 'ArrowUp', 'Escape']);
  for (const [key, prevented] of gameKeys) assert.equal(prevented, true, `${key} is kept from the browser`);
  await game.close();

  const shortcuts = await GamePage.open(browser);
  await shortcuts.page.evaluate(() => {
    window.keysSeen = [];
    window.addEventListener('keydown', (e) => keysSeen.push([e.key, e.defaultPrevented]));
  });
  await shortcuts.step({ type: 'x' });
  for (const key of ['Control+b', 'Meta+b']) await shortcuts.page.keyboard.press(key);
  const shortcutKeys = await shortcuts.page.evaluate(() => keysSeen.filter(([key]) => key === 'b'));
  assert.deepEqual(shortcutKeys, [['b', false], ['b', false]]);
  assert.deepEqual([...game.errors, ...shortcuts.errors], []);
  await shortcuts.close();
});

test('the keypad follows the game\'s Num Lock: cursor keys while off, digits while on', chromiumOnly('WebDriver BiDi has no Num Lock key'), async () => {
  const [expected] = replayRuns(['x <Down> <Right> <NumLock> 2 4 <Shot on> <NumLock> <Left> <Shot off> <Esc> n']);
  const keys = ['Numpad2', 'Numpad6', 'NumLock', 'Numpad2', 'Numpad4'];
  const game = await GamePage.open(browser);
  await game.step({ type: 'x' });
  for (const press of keys) await game.step({ press });
  assert.equal(frameDifference(await game.frame(), expected.shot('on')), null, 'Num Lock on');
  for (const press of ['NumLock', 'Numpad4']) await game.step({ press });
  assert.equal(frameDifference(await game.frame(), expected.shot('off')), null, 'Num Lock off again');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('a waiting game uses no CPU: under 1 % of 5 s of main-thread task time', chromiumOnly('the task times come from the DevTools protocol'), async () => {
  const game = await GamePage.open(browser);
  await game.play(parseScript('x c'));
  const session = await game.page.context().newCDPSession(game.page);
  await session.send('Performance.enable');
  const taskSeconds = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
  const start = await taskSeconds();
  await new Promise((resolve) => setTimeout(resolve, 5000));
  const used = (await taskSeconds()) - start;
  assert.ok(used < 0.05, `${(used * 1000).toFixed(1)} ms of tasks in 5 s`);
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('on a touch screen the touch row and the soft keyboard play a short game', chromiumOnly('touch emulation (maxTouchPoints) is not in WebDriver BiDi'), async () => {
  const script = '+ <Shot board> c <Right> a ] <Shot typed> <Esc> y';
  const [expected] = replayRuns([script]);
  const game = await GamePage.open(browser, {
    contextOptions: { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  });
  assert.ok(await game.page.isVisible('#touch-keys'));
  const { width: canvasWidth } = await game.page.$eval('#screen', (c) => c.getBoundingClientRect());
  assert.ok(canvasWidth <= 412, `the screen fits the phone: ${canvasWidth} px`);
  const touchKey = async (key) => {
    await game.page.tap(`#touch-keys [data-key="${key}"]`);
    await game.settle();
  };
  const softKey = async (text) => {
    await game.page.keyboard.insertText(text);
    await game.settle();
  };
  const compare = async (name) => {
    assert.equal(frameDifference(await game.frame(), expected.shot(name)), null, `shot ${name}`);
  };
  await touchKey('+');
  await compare('board');
  // On the message panel, where a tap means nothing to the game.
  await game.click({ x: 500, y: 200 });
  assert.ok(await game.page.evaluate(() => document.activeElement.id === 'soft-keyboard'));
  // Keys that a soft keyboard or an input method is still composing (key
  // code 229) are its own, not the game's; its text arrives afterwards.
  await game.page.$eval('#soft-keyboard', (input) => input.dispatchEvent(new KeyboardEvent('keydown',
    { key: 'ArrowRight', code: 'ArrowRight', keyCode: 229, isComposing: true, bubbles: true })));
  await softKey('c');
  await touchKey('ArrowRight');
  await softKey('a');
  await touchKey(']');
  await compare('typed');
  await touchKey('Escape');
  await softKey('y');
  await compare('final');
  assert.equal(await game.page.inputValue('#soft-keyboard'), '');
  assert.deepEqual(await game.storedProgress(), expected.progress);
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('the game, WebAssembly included, stays under its budget of 80 KB gzipped', () => {
  const size = gzippedSize(webDir, 'vizer.js');
  assert.ok(size < 80 * 1024, `vizer.js is ${kilobytes(size)} gzipped`);
});

test('docs/performance.md gives the gzipped sizes that the build makes, and no document another, within 2 %', () => {
  const top = new URL('../../', import.meta.url);
  const read = (name) => readFileSync(new URL(name, top), 'utf8');
  const close = (kb, bytes) => Math.abs(kb * 1024 - bytes) <= 0.02 * bytes;
  const performance = read('docs/performance.md');
  const rows = sizeRows(webDir);
  for (const [what, bytes] of rows) {
    const row = performance.split('\n').find((line) => line.startsWith(`| ${what} `));
    assert.ok(row, `docs/performance.md has no row "${what}"`);
    const given = Number(/\| ([\d.]+) KB \|/.exec(row)?.[1]);
    assert.ok(close(given, bytes), `${what}: docs/performance.md says ${given} KB, the build makes ${kilobytes(bytes)}`);
  }
  // A document that gives the whole page's size in passing must give the
  // build's too.
  const [, [, page]] = rows;
  const documents = ['README.md', ...readdirSync(new URL('docs/', top)).filter((name) => name.endsWith('.md'))
    .map((name) => `docs/${name}`)];
  for (const name of documents) {
    for (const [, given] of read(name).matchAll(/about ([\d.]+) KB gzipped/g)) {
      assert.ok(close(Number(given), page), `${name} says about ${given} KB, the page is ${kilobytes(page)}`);
    }
  }
});

test('the page also runs from a plain local web server', async () => {
  const server = await serve(webDir);
  try {
    const { port } = server;
    const script = '<Shot title> x <Shot board> q <Esc> y';
    const [expected] = replayRuns([script]);
    const game = await GamePage.open(browser, { url: `http://127.0.0.1:${port}/index.html` });
    await game.play(parseScript(script), async (name, frame) => {
      assert.equal(frameDifference(frame, expected.shot(name)), null, `shot ${name}`);
    });
    assert.deepEqual(await game.storedProgress(), expected.progress);
    assert.deepEqual(game.errors, []);
    await game.close();
  } finally {
    await server.stop();
  }
});
