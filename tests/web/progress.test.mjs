// The progress file in the browser's storage: exported and imported as the
// desktop's vizer5.sav, damaged files, storage that refuses to store, and the
// question before a tab with unsaved letters is closed where the journal
// cannot keep them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { chromiumOnly, frameDifference, GamePage, launchBrowser, restoredNote } from './lib/browser.mjs';
import { replayRuns } from './lib/replay.mjs';
import { parseScript } from './lib/script.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// Plays one script and checks every shot and the final screen against the
// replay run given.
async function playAndCompare(game, script, expected) {
  await game.play(parseScript(script), async (name, frame) => {
    assert.equal(frameDifference(frame, expected.shot(name)), null, `shot ${name}`);
  });
  assert.equal(frameDifference(await game.frame(), expected.shot('final')), null, 'final screen');
}

async function importFile(game, bytes) {
  await Promise.all([
    game.page.waitForEvent('load'),
    game.page.setInputFiles('#import-file', { name: 'vizer5.sav', mimeType: 'application/octet-stream', buffer: bytes }),
  ]);
  await game.settle();
}

test('export then import carries a game to another browser', chromiumOnly('downloads and file choosers through Playwright'), async () => {
  const scripts = ['x c <Right> a <Down> <Esc> y', 'x <Shot resume_prompt> C <Shot resumed> t <Esc> y'];
  const expected = replayRuns(scripts);
  const first = await GamePage.open(browser);
  await playAndCompare(first, scripts[0], expected[0]);
  const [download] = await Promise.all([first.page.waitForEvent('download'), first.page.click('#export')]);
  assert.equal(download.suggestedFilename(), 'vizer5.sav');
  const exported = readFileSync(await download.path());
  assert.deepEqual(exported, expected[0].progress);

  const second = await GamePage.open(browser);
  assert.equal(await second.storedProgress(), null);
  await importFile(second, exported);
  assert.deepEqual(await second.storedProgress(), exported);
  await playAndCompare(second, scripts[1], expected[1]);
  assert.deepEqual(await second.storedProgress(), expected[1].progress);
  assert.deepEqual([...first.errors, ...second.errors], []);
  await first.close();
  await second.close();
});

test('a damaged import is read as the desktop reads the same file', chromiumOnly('file choosers through Playwright'), async () => {
  const damaged = Buffer.from('QZ\u0000\u00ff\u00e9 not a grid at all\r\n twelve \r\n', 'latin1');
  const script = 'x <Shot loaded> c <Shot answered> <Right> k <Esc> y';
  const [expected] = replayRuns([script], { progress: damaged });
  assert.equal(expected.status, 0, expected.stderr);
  const game = await GamePage.open(browser);
  await importFile(game, damaged);
  await playAndCompare(game, script, expected);
  assert.deepEqual(await game.storedProgress(), expected.progress);
  assert.deepEqual(game.errors, []);
  await game.close();
});

// The end screen's first 24 rows, as the replay tool's, and a line of
// yellow text in row 25 below them.
function endScreenWithBottomLine(frame, expected) {
  const rows24 = 24 * 16 * 640;
  const top = (f) => ({ ...f, height: 384, pixels: f.pixels.subarray(0, rows24) });
  assert.equal(frameDifference(top(frame), top(expected)), null, 'end screen');
  assert.ok(frame.pixels.subarray(rows24).some((colour) => colour === 14), 'row 25 has yellow text');
}

test('a stored entry that no file could hold is unreadable: a note, an empty grid, and kept aside when saving', async () => {
  const script = 'x <Shot board> c <Esc> y';
  const [expected] = replayRuns([script]);
  const game = await GamePage.open(browser, {
    beforeLoad: () => location.protocol === 'file:' && localStorage.setItem('vizer/vizer5.sav', 'AB\u0100'),
  });
  await game.play(parseScript('x'));
  assert.match(await game.note(), /vizer5\.sav cannot be read \(Device I\/O error\): starting with an empty grid/);
  assert.equal(frameDifference(await game.frame(), expected.shot('board')), null, 'board');
  await game.play(parseScript('c <Esc> y'));
  endScreenWithBottomLine(await game.frame(), expected.shot('final'));
  assert.equal(await game.note(), 'Your progress was saved. The unreadable old file is now vizer5.sav.unreadable');
  assert.deepEqual(await game.storedProgress(), expected.progress);
  assert.equal(await game.page.evaluate(() => localStorage.getItem('vizer/vizer5.sav.unreadable')), 'AB\u0100');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('storage that refuses to store ends as a failed save: row 25 says NOT saved', async () => {
  const script = 'x c <Esc> y';
  const [saved] = replayRuns([script]);
  const game = await GamePage.open(browser, {
    beforeLoad: () => {
      Storage.prototype.setItem = () => {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    },
  });
  await game.play(parseScript(script));
  assert.ok(await game.page.evaluate(() => vizer.ended()));
  assert.equal(await game.storedProgress(), null);
  assert.equal(await game.note(), 'Your progress was NOT saved to vizer5.sav: Disk full');
  endScreenWithBottomLine(await game.frame(), saved.shot('final'));
  assert.deepEqual(game.errors, []);
  await game.close();
});

// Closes the page as the player would; true when the browser asked first.
async function closeAsks(game) {
  const asked = game.page.waitForEvent('dialog').then(async (dialog) => {
    assert.equal(dialog.type(), 'beforeunload');
    await dialog.accept();
    return true;
  });
  const closed = game.page.waitForEvent('close').then(() => false);
  await game.page.close({ runBeforeUnload: true });
  const result = await Promise.race([asked, closed]);
  await game.ownedContext.close();
  return result;
}

// The journal brings back every letter after the tab is closed, so the
// browser asks first only where the journal cannot be stored, and then only
// for letters typed since the last save.
test('closing the tab asks first only while letters typed since the last save would be lost', chromiumOnly('the leave question through Playwright'), async () => {
  const cases = [
    { script: 'x', asks: false },
    { script: 'x c', asks: true },
    // The game tells when a square changed, not how the grid compares with
    // the file: a letter typed and erased again still counts as typed.
    { script: 'x c <Space>', asks: true },
    { script: 'x <Right> + [', asks: false },
    // A letter that only closes the solution changes no square.
    { script: 'x \\ c', asks: false },
    { script: 'x c <Esc> y', asks: false },
  ];
  const journalRefused = () => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key === 'vizer/.vizer5.sav.journal') {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      }
      return setItem.call(this, key, value);
    };
  };
  for (const { script, asks } of cases) {
    for (const [beforeLoad, expected, how] of [[journalRefused, asks, 'without a journal'], [null, false, 'with the journal']]) {
      const game = await GamePage.open(browser, { beforeLoad });
      await game.play(parseScript(script));
      assert.equal(await closeAsks(game), expected, `${script} ${how}`);
    }
  }
});

// Each note goes when what it says stops being true: that nothing is saved
// once Y has saved, that the game was brought back once that game is over.
test('the notes that no progress is saved and that the game was brought back go in time', async () => {
  const game = await GamePage.open(browser);
  await game.page.click('#export');
  assert.match(await game.note(), /No progress saved yet/);
  await game.play(parseScript('x a <Esc> y'));
  assert.doesNotMatch(await game.note(), /No progress saved yet/, 'after Y saved');
  await game.close();

  const again = await GamePage.open(browser);
  await again.play(parseScript('x b'));
  await again.reload();
  assert.equal(await again.note(), restoredNote);
  await again.play(parseScript('<Esc> n'));
  assert.ok(await again.page.evaluate(() => vizer.ended()));
  assert.doesNotMatch(await again.note(), /brought back/, 'at the end screen');
  assert.deepEqual([...game.errors, ...again.errors], []);
  await again.close();
});
