// The game comes back where it was in the page: a reload at random points of
// the golden game, a page frozen and then discarded, and two tabs on one
// storage, where one plays and "Play here" moves the game, with every letter,
// from one to the other and back; a storage cleared under a restored tab, and
// a storage full at the save, lose no letter either.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { chromiumOnly, fileUrl, frameDifference, GamePage, launchBrowser, restoredNote } from './lib/browser.mjs';
import { replayRuns } from './lib/replay.mjs';
import { goldenScript } from './lib/scenarios.mjs';
import { parseScript } from './lib/script.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// A seeded choice of cut points, so that a failing run can be repeated.
function randomCuts(count, below, seed) {
  let state = seed;
  const next = () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state;
  };
  return Array.from({ length: count }, () => 1 + (next() % (below - 1)));
}

test('a reload anywhere in a game brings the same screen back, and the game ends as uncut', async () => {
  const [whole] = replayRuns([goldenScript]);
  const steps = parseScript(goldenScript).filter((step) => !step.shot);
  // Over the solution and at the save prompt, then random points.
  const fixed = [steps.findIndex((s) => s.type === '\\') + 1, steps.findIndex((s) => s.press === 'Escape') + 1];
  const seed = Number(process.env.VIZER_RESTORE_SEED ?? Date.now() % 100000);
  const cuts = [...fixed, ...randomCuts(8, steps.length, seed)];
  for (const cut of cuts) {
    const what = `reload after key ${cut} of ${steps.length} (seed ${seed})`;
    const game = await GamePage.open(browser);
    await game.play(steps.slice(0, cut));
    const shown = await game.frame();
    await game.reload();
    assert.equal(frameDifference(await game.frame(), shown), null, what);
    assert.equal(await game.note(), restoredNote, what);
    await game.play(steps.slice(cut));
    assert.ok(await game.page.evaluate(() => vizer.ended()), what);
    assert.equal(frameDifference(await game.frame(), whole.shot('final')), null, `${what}: final screen`);
    assert.deepEqual(await game.storedProgress(), whole.progress, `${what}: progress`);
    assert.deepEqual(game.errors, []);
    await game.close();
  }
});

test('a page frozen and then discarded comes back where it was', chromiumOnly('freezing a page takes the DevTools protocol'), async () => {
  const context = await browser.newContext();
  const first = await GamePage.open(browser, { context });
  await first.play(parseScript('x h <Right> i \\'));
  const shown = await first.frame();
  const session = await context.newCDPSession(first.page);
  await session.send('Page.setWebLifecycleState', { state: 'frozen' });
  await first.page.close();
  const again = await GamePage.open(browser, { context });
  assert.equal(frameDifference(await again.frame(), shown), null);
  assert.equal(await again.note(), restoredNote);
  assert.deepEqual([...first.errors, ...again.errors], []);
  await context.close();
});

// A second tab of the same storage, which shows why it does not play.
async function openSecondTab(context) {
  const page = await context.newPage();
  const tab = new GamePage(page, null);
  await page.goto(fileUrl);
  await page.waitForSelector('#elsewhere:not([hidden])');
  return tab;
}

const elsewhere = (tab) => tab.page.textContent('#elsewhere-text');
const playing = (tab) => tab.page.isHidden('#elsewhere');
const journal = (tab) => tab.page.evaluate(() => localStorage.getItem('vizer/.vizer5.sav.journal'));

async function expectOnePlaying(tabs, which, what) {
  for (const tab of tabs) assert.equal(await playing(tab), tab === which, what);
}

test('two tabs: one plays, and Play here moves the game both ways with every letter', async () => {
  const [whole] = replayRuns(['x h <Right> i <Down> n e <Left> <Esc> y']);
  const context = await browser.newContext();
  const a = await GamePage.open(browser, { context });
  await a.play(parseScript('x h <Right> i'));
  const b = await openSecondTab(context);
  assert.equal(await elsewhere(b), 'The game is open in another tab');
  await expectOnePlaying([a, b], a, 'a second tab');

  // Keys in the tab that does not play go nowhere.
  const written = await journal(a);
  await b.page.keyboard.press('KeyZ');
  assert.equal(await journal(a), written);

  const inA = await a.frame();
  await b.page.click('#play-here');
  await b.settle();
  await a.page.waitForSelector('#elsewhere:not([hidden])');
  assert.equal(await elsewhere(a), 'The game moved to another tab');
  await expectOnePlaying([a, b], b, 'Play here in the second tab');
  assert.equal(frameDifference(await b.frame(), inA), null, 'the second tab goes on from the first');
  assert.equal(await b.note(), restoredNote);

  await b.play(parseScript('<Down> n e'));
  const inB = await b.frame();
  await a.page.keyboard.press('KeyQ');
  assert.equal(frameDifference(await a.frame(), inA), null, 'a key in the tab the game left');

  await Promise.all([a.page.waitForEvent('load'), a.page.click('#play-here')]);
  await a.settle();
  await b.page.waitForSelector('#elsewhere:not([hidden])');
  assert.equal(await elsewhere(b), 'The game moved to another tab');
  await expectOnePlaying([a, b], a, 'Play here back in the first tab');
  assert.equal(frameDifference(await a.frame(), inB), null, 'the first tab goes on from the second');

  await a.play(parseScript('<Left> <Esc> y'));
  assert.ok(await a.page.evaluate(() => vizer.ended()));
  assert.deepEqual(await a.storedProgress(), whole.progress, 'no letter lost');
  assert.deepEqual([...a.errors, ...b.errors], []);
  await context.close();
});

test('a tab that finds the game elsewhere takes it when that tab closes, and a waiting tab lets Play here pass', async () => {
  const context = await browser.newContext();
  const a = await GamePage.open(browser, { context });
  await a.play(parseScript('x h <Right> i'));
  const inA = await a.frame();
  const b = await openSecondTab(context);
  assert.equal(await elsewhere(b), 'The game is open in another tab');
  await a.page.close();
  await b.settle();
  assert.ok(await playing(b), 'the tab that waited plays');
  assert.equal(frameDifference(await b.frame(), inA), null, 'the tab that waited goes on from the closed one');
  assert.equal(await b.note(), restoredNote);

  const c = await openSecondTab(context);
  const d = await openSecondTab(context);
  await d.page.click('#play-here');
  await d.settle();
  await b.page.waitForSelector('#elsewhere:not([hidden])');
  await expectOnePlaying([b, c, d], d, 'Play here with another tab waiting');
  assert.equal(frameDifference(await d.frame(), inA), null, 'Play here goes on from the tab that played');
  assert.deepEqual([...a.errors, ...b.errors, ...c.errors, ...d.errors], []);
  await context.close();
});

test('a restored tab whose storage is cleared stores its whole journal again at the next key', async () => {
  const game = await GamePage.open(browser);
  await game.play(parseScript('x h <Right> i'));
  await game.reload();
  assert.equal(await game.note(), restoredNote);
  await game.page.evaluate(() => localStorage.clear());
  await game.play(parseScript('<Down> n'));
  const shown = await game.frame();
  await game.reload();
  assert.equal(await game.note(), restoredNote);
  assert.equal(frameDifference(await game.frame(), shown), null);
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('storage full at the save keeps the game: the next start is back at the question', async () => {
  const [whole] = replayRuns(['x h <Right> i <Esc> y']);
  const game = await GamePage.open(browser);
  await game.play(parseScript('x h <Right> i <Esc>'));
  const asked = await game.frame();
  // Only the journal's entry still takes what is stored.
  await game.page.evaluate(() => {
    const setItem = Storage.prototype.setItem;
    window.restoreStorage = () => { Storage.prototype.setItem = setItem; };
    Storage.prototype.setItem = function (key, value) {
      if (!key.endsWith('.journal')) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  await game.play(parseScript('y'));
  assert.ok(await game.page.evaluate(() => vizer.ended()));
  assert.equal(await game.note(), 'NOT saved to vizer5.sav: Disk full; the next start brings it back');
  await game.page.evaluate(() => window.restoreStorage());
  await game.reload();
  assert.equal(await game.note(), restoredNote);
  assert.equal(frameDifference(await game.frame(), asked), null);
  await game.play(parseScript('y'));
  assert.deepEqual(await game.storedProgress(), whole.progress);
  assert.deepEqual(game.errors, []);
  await game.close();
});
