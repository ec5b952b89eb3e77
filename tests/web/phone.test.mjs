// The page on a phone, held upright and sideways (412 x 915 CSS pixels at
// 2.625 device pixels each, touch): the picture fills the width or the height
// the touch row leaves, its text is big enough to read, the touch keys are big
// enough to hit and keep the solution away from ] and Esc, taps play as the
// keys do, and the soft keyboard never covers the board.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { frameDifference, GamePage, launchBrowser } from './lib/browser.mjs';
import { replayRuns } from './lib/replay.mjs';
import { parseScript } from './lib/script.mjs';

const phone = { deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const upright = { ...phone, viewport: { width: 412, height: 915 } };
const sideways = { ...phone, viewport: { width: 915, height: 412 } };

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// CSS pixel boxes of the picture, the touch row and the page's view.
async function layout(game) {
  return game.page.evaluate(() => {
    const box = (element) => {
      const { left, top, width, height } = element.getBoundingClientRect();
      return { left, top, width, height, right: left + width, bottom: top + height };
    };
    return { screen: box(document.getElementById('screen')), touchKeys: box(document.getElementById('touch-keys')),
      view: { width: innerWidth, height: innerHeight } };
  });
}

function assertFourThree(box, what) {
  const aspect = box.width / box.height;
  assert.ok(Math.abs(aspect / (4 / 3) - 1) <= 0.01, `${what}: aspect ${aspect.toFixed(4)}, not 4:3`);
}

describe('the phone layout, in sharp scaling', () => {
  test('upright, the picture fills the width and a text row is at least 10 px tall', async () => {
    const game = await GamePage.open(browser, { contextOptions: upright });
    const { screen, touchKeys, view } = await layout(game);
    assert.ok(screen.width >= 0.98 * view.width, `${screen.width} px of ${view.width}`);
    assertFourThree(screen, 'upright');
    assert.ok(screen.height / 30 >= 10, `a text row is ${(screen.height / 30).toFixed(2)} px`);
    assert.ok(touchKeys.top >= screen.bottom && touchKeys.bottom <= view.height, 'the touch row under the picture, in view');
    assert.deepEqual(game.errors, []);
    await game.close();
  });

  test('sideways, the picture fills the height the touch row leaves', async () => {
    const game = await GamePage.open(browser, { contextOptions: sideways });
    const { screen, touchKeys, view } = await layout(game);
    const room = view.height - touchKeys.height;
    assert.ok(screen.height >= 0.98 * room, `${screen.height} px of ${room}`);
    assertFourThree(screen, 'sideways');
    assert.ok(screen.top >= 0 && touchKeys.top >= screen.bottom && touchKeys.bottom <= view.height,
      'picture and touch row both in view');
    assert.ok(screen.height / 30 >= 10, `a text row is ${(screen.height / 30).toFixed(2)} px`);
    assert.deepEqual(game.errors, []);
    await game.close();
  });

  for (const [name, options] of [['upright', upright], ['sideways', sideways]]) {
    test(`${name}, the touch keys are at least 44 x 44 px and \\ is set apart from ] and Esc`, async () => {
      const game = await GamePage.open(browser, { contextOptions: options });
      const keys = await game.page.$$eval('#touch-keys button[data-key]', (buttons) => buttons.map((b) => {
        const { left, top, width, height } = b.getBoundingClientRect();
        return { key: b.dataset.key, left, top, width, height, right: left + width, bottom: top + height };
      }));
      assert.equal(keys.length, 11);
      for (const key of keys) assert.ok(key.width >= 44 && key.height >= 44, `${key.key}: ${key.width} x ${key.height}`);
      // Apart: at least a key's width of free space between them, along
      // either axis, so that no slip of a finger reaches from one to the other.
      const gap = (a, b) => Math.hypot(Math.max(0, b.left - a.right, a.left - b.right),
        Math.max(0, b.top - a.bottom, a.top - b.bottom));
      const solution = keys.find((k) => k.key === '\\');
      for (const neighbour of [']', 'Escape']) {
        const other = keys.find((k) => k.key === neighbour);
        assert.ok(gap(solution, other) >= 44, `\\ is ${gap(solution, other).toFixed(1)} px from ${neighbour}`);
      }
      await game.close();
    });
  }

  test('with the soft keyboard up, the board stays in view, upright and sideways', async () => {
    for (const [options, shrunk] of [[upright, { width: 412, height: 500 }], [sideways, { width: 915, height: 180 }]]) {
      const game = await GamePage.open(browser, { contextOptions: options });
      await game.click({ x: 500, y: 200 });
      assert.ok(await game.page.evaluate(() => document.activeElement.id === 'soft-keyboard'));
      // The keyboard takes the bottom of the view, which the page follows.
      await game.page.setViewportSize(shrunk);
      await game.page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [shrunk.width, shrunk.height]);
      await game.painted();
      const { screen, view } = await layout(game);
      assert.ok(screen.top >= -0.5 && screen.bottom <= view.height + 0.5 && screen.height > 0,
        `the picture (${screen.top.toFixed(1)} to ${screen.bottom.toFixed(1)}) in a view of ${view.height} px`);
      assertFourThree(screen, `shrunk to ${shrunk.width} x ${shrunk.height}`);
      assert.deepEqual(game.errors, []);
      await game.close();
    }
  });
});

// A tap on a square and on each clue box gives the frame of the arrows, [ and
// + that do the same (square 2 is at frame pixel 95, 83; the Across box holds
// 200, 380 and the Down box 200, 440).
test('taps on a square and on the clue boxes play as the arrows, [ and +', async () => {
  const keyed = 'x <Right> <Shot square> + <Shot across> [ <Shot down> + <Shot down_again> q <Shot typed> <Esc> y';
  const tapped = 'x <Click 95 83> <Shot square> <Click 200 380> <Shot across> <Click 200 440> <Shot down> ' +
    '<Click 200 440> <Shot down_again> q <Shot typed> <Esc> y';
  const [expected] = replayRuns([keyed]);
  for (const options of [upright, sideways]) {
    const game = await GamePage.open(browser, { contextOptions: options });
    await game.play(parseScript(tapped), async (name, frame) => {
      assert.equal(frameDifference(frame, expected.shot(name)), null, `${options.viewport.width} wide, shot ${name}`);
    });
    assert.deepEqual(await game.storedProgress(), expected.progress);
    assert.deepEqual(game.errors, []);
    await game.close();
  }
});

test('a tap leaves the title, as a key does; on the solution or at the save question it is not taken', async () => {
  const script = '<Click 95 83> <Shot board> \\ <Click 200 380> <Shot overlay> x <Esc> <Click 95 83> <Shot prompt> n';
  const [expected] = replayRuns(['x <Shot board> \\ <Shot overlay> x <Esc> <Shot prompt> n']);
  const game = await GamePage.open(browser, { contextOptions: upright });
  await game.play(parseScript(script), async (name, frame) => {
    assert.equal(frameDifference(frame, expected.shot(name)), null, `shot ${name}`);
  });
  assert.equal(frameDifference(await game.frame(), expected.shot('final')), null, 'the end screen');
  assert.deepEqual(game.errors, []);
  await game.close();
});

// --- Zoom ----------------------------------------------------------------------

const smallPhone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true, viewport: { width: 360, height: 640 } };
const profiles = [['upright', upright], ['sideways', sideways], ['a small phone', smallPhone]];

// Square (row, column)'s middle in frame pixels: the squares are 24 x 21
// pixels from (12, 73); the cursor's red bars lie at the foot of its square.
const squareMiddle = (row, column) => ({ x: 23 + 24 * (column - 1), y: 83 + 21 * (row - 1) });
const red = 4;

// Where the cursor's bars are on the grid, in frame pixels.
function cursorIn(frame) {
  for (let y = 70; y < 350; ++y) {
    for (let x = 12; x < 324; ++x) if (frame.pixels[y * frame.width + x] === red) return { x, y };
  }
  return null;
}

// The frame's colour numbers at some points.
function coloursAt(frame, points) {
  return points.map(({ x, y }) => frame.pixels[y * frame.width + x]);
}

// A square's size on the page, in CSS pixels, and the page's part of the
// stage that shows the picture.
function shownSquare(game) {
  return game.page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    return { width: box.width * 24 / vizer.frame.width, height: box.height * 21 / vizer.frame.height,
      stage: { left: stage.left, top: stage.top, right: stage.right, bottom: stage.bottom } };
  });
}

async function doubleTap(game, at) {
  const { x, y } = await game.pagePointOf(at);
  await game.page.touchscreen.tap(x, y);
  await game.page.touchscreen.tap(x, y);
  await game.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
}

// A small seeded generator, so that a failure can be played again.
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

for (const [name, options] of profiles) {
  test(`${name}: a double tap zooms to squares of 30 px or more, and 39 of 40 taps 6 px off the middle land`, async () => {
    const game = await GamePage.open(browser, { contextOptions: options });
    await game.step({ type: 'x' });
    const board = await game.frame();
    const white = coloursAt(board, [squareMiddle(1, 3)])[0];  // square 1, empty
    const squares = [];
    for (let row = 1; row <= 13; ++row) {
      for (let column = 1; column <= 13; ++column) {
        if (coloursAt(board, [squareMiddle(row, column)])[0] === white) squares.push({ row, column });
      }
    }
    await doubleTap(game, squareMiddle(7, 7));
    const square = await shownSquare(game);
    assert.ok(square.width >= 30 && square.height >= 30,
      `a square is ${square.width.toFixed(1)} x ${square.height.toFixed(1)} px`);

    // Taps on squares in view, each 6 px from the middle in a random direction.
    const next = random(Number(process.env.VIZER_TAP_SEED ?? 28));
    let landed = 0;
    let last = null;
    for (let i = 0; i < 40; ++i) {
      let target;
      let point;
      do {
        target = squares[Math.floor(next() * squares.length)];
        point = await game.pagePointOf(squareMiddle(target.row, target.column));
      } while (target === last || point.x < square.stage.left + 8 || point.x > square.stage.right - 8 ||
        point.y < square.stage.top + 8 || point.y > square.stage.bottom - 8);
      last = target;
      const angle = next() * 2 * Math.PI;
      await game.page.touchscreen.tap(point.x + 6 * Math.cos(angle), point.y + 6 * Math.sin(angle));
      await game.settle();
      const bars = cursorIn(await game.frame());
      if (bars.x > 12 + 24 * (target.column - 1) && bars.x < 12 + 24 * target.column &&
          bars.y > 73 + 21 * (target.row - 1) && bars.y < 95 + 21 * (target.row - 1)) ++landed;
    }
    assert.ok(landed >= 39, `${landed} of 40 taps landed`);
    assert.deepEqual(game.errors, []);
    await game.close();
  });
}

// The picture's box on the page and the canvas's own size in pixels.
const canvasSize = (game) => game.page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const { width, height } = canvas.getBoundingClientRect();
  return { width, height, pixels: [canvas.width, canvas.height] };
});

test('a pinch zooms with the canvas drawn at the new size, a finger pans, and keys keep the cursor in view', async () => {
  const game = await GamePage.open(browser, { contextOptions: upright });
  await game.step({ type: 'x' });
  const before = await canvasSize(game);
  // Two fingers from 40 px apart to 120 px apart, through CDP's touch events.
  const session = await game.page.context().newCDPSession(game.page);
  const touch = (type, spread) => session.send('Input.dispatchTouchEvent', { type,
    touchPoints: spread === null ? [] : [{ x: 206 - spread / 2, y: 150, id: 1 }, { x: 206 + spread / 2, y: 150, id: 2 }] });
  await touch('touchStart', 40);
  for (const spread of [60, 80, 100, 120]) await touch('touchMove', spread);
  await touch('touchEnd', null);
  const zoomed = await canvasSize(game);
  assert.ok(Math.abs(zoomed.width / before.width - 3) < 0.05, `zoomed ${zoomed.width / before.width} times`);
  assert.ok(zoomed.pixels[0] >= 3 * before.pixels[0], `the canvas is ${zoomed.pixels} pixels, was ${before.pixels}`);

  // One finger drags the picture 100 px to the left.
  const box = () => game.page.evaluate(() => document.getElementById('screen').getBoundingClientRect().left);
  const left = await box();
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 300, y: 150, id: 1 }] });
  await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: 250, y: 150, id: 1 }] });
  await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: 200, y: 150, id: 1 }] });
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  assert.ok(Math.abs((await box()) - (left - 100)) < 1, 'the picture followed the finger');

  // The cursor walks across the grid and down it: the view follows it.
  for (let i = 0; i < 12; ++i) await game.step({ press: 'ArrowRight' });
  for (let i = 0; i < 12; ++i) await game.step({ press: 'ArrowDown' });
  const bars = await game.pagePointOf(cursorIn(await game.frame()));
  const { stage } = await shownSquare(game);
  assert.ok(bars.x >= stage.left && bars.x <= stage.right && bars.y >= stage.top && bars.y <= stage.bottom,
    `the cursor at ${bars.x.toFixed(0)}, ${bars.y.toFixed(0)} in a stage of ${JSON.stringify(stage)}`);

  // The soft keyboard comes and goes: the zoom stays.
  await game.page.setViewportSize({ width: 412, height: 500 });
  await game.painted();
  await game.page.setViewportSize({ width: 412, height: 915 });
  await game.painted();
  assert.ok(Math.abs((await canvasSize(game)).width - zoomed.width) < 1, 'the zoom stayed');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('on a small phone with the soft keyboard up, the buttons wait behind the menu and leave the board its room', async () => {
  const game = await GamePage.open(browser, { contextOptions: smallPhone });
  await game.click({ x: 500, y: 200 });
  await game.page.setViewportSize({ width: 360, height: 360 });
  await game.painted();
  const { screen } = await layout(game);
  assert.ok(screen.height >= 180, `the board is ${screen.width.toFixed(0)} x ${screen.height.toFixed(0)} px`);
  assert.equal(await game.page.isVisible('#export'), false);
  await game.page.touchscreen.tap(...Object.values(await game.page.evaluate(() => {
    const { left, top, width, height } = document.getElementById('menu').getBoundingClientRect();
    return { x: left + width / 2, y: top + height / 2 };
  })));
  assert.equal(await game.page.isVisible('#export'), true, 'the menu opens');
  assert.equal(await game.page.getAttribute('#menu', 'aria-expanded'), 'true');
  assert.deepEqual(game.errors, []);
  await game.close();
});
