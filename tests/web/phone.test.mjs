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
      const keys = await game.page.$$eval('#touch-keys button', (buttons) => buttons.map((b) => {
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
      await game.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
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

test('a tap at the title, on the solution or at the save question is not taken', async () => {
  const script = '<Click 95 83> x \\ <Click 95 83> <Shot overlay> x <Esc> <Click 95 83> <Shot prompt> n';
  const [expected] = replayRuns(['x \\ <Shot overlay> x <Esc> <Shot prompt> n']);
  const game = await GamePage.open(browser, { contextOptions: upright });
  await game.play(parseScript(script), async (name, frame) => {
    assert.equal(frameDifference(frame, expected.shot(name)), null, `shot ${name}`);
  });
  assert.equal(frameDifference(await game.frame(), expected.shot('final')), null, 'the end screen');
  assert.deepEqual(game.errors, []);
  await game.close();
});
