// The page for a player on the keyboard or with a screen reader: Tab goes
// round the game and every control with a ring on each, the keys reach the
// game only while it has the focus, every control works with Enter and
// Space, the live region says what the replay tool says for the same keys,
// and axe-core finds nothing to mend on any screen.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { frameDifference, GamePage, launchBrowser } from './lib/browser.mjs';
import { replayRuns } from './lib/replay.mjs';
import { puzzleFact } from './lib/puzzle_facts.mjs';
import { parseScript } from './lib/script.mjs';

const scenarios = join(dirname(fileURLToPath(import.meta.url)), '..', 'scenarios');
const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// Waits for a condition of the test's own side, 10 s at most.
async function until(condition, what) {
  for (const start = Date.now(); !condition(); await new Promise((resolve) => setTimeout(resolve, 20))) {
    if (Date.now() - start > 10000) throw new Error(`timed out: ${what}`);
  }
}

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

// The focused element's id and whether a ring shows around it.
function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    const ring = style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 &&
      !/^(transparent|rgba\(.*, 0\))$/.test(style.outlineColor);
    return { id: element.id, ring };
  });
}

test('Tab and Shift+Tab go round the game and the controls in order, each with a visible ring', async () => {
  const game = await GamePage.open(browser);
  assert.deepEqual(await focused(game.page), { id: 'screen', ring: true }, 'the game has the focus on load');
  const forwards = [];
  for (let i = 0; i < 10; ++i) {
    await game.page.keyboard.press('Tab');
    const now = await focused(game.page);
    assert.ok(now.ring, `a ring around #${now.id}`);
    forwards.push(now.id);
    if (now.id === 'screen') break;
  }
  assert.deepEqual(forwards.slice(0, 3), ['export', 'import', 'full-screen']);
  assert.equal(forwards.at(-1), 'screen', `Tab comes back to the game: ${forwards}`);
  // Any control after those (a scaling control) is one of those under the game.
  for (const id of forwards.slice(3, -1)) {
    assert.ok(await game.page.$eval(`#${id}`, (e) => e.closest('#controls') !== null), `#${id} is a control`);
  }
  const backwards = [];
  for (let i = 0; i < forwards.length; ++i) {
    await game.page.keyboard.press('Shift+Tab');
    backwards.push((await focused(game.page)).id);
  }
  assert.deepEqual(backwards, [...forwards.slice(0, -1).reverse(), 'screen']);
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('keys reach the game only while it has the focus, which a click gives it', async () => {
  const [expected] = replayRuns(['<Shot title> x <Shot board> <Esc> n']);
  const game = await GamePage.open(browser);
  await game.page.focus('#export');
  await game.page.keyboard.type('x');
  assert.equal(frameDifference(await game.frame(), expected.shot('title')), null, 'still the title');
  await game.page.click('#screen');
  assert.deepEqual(await focused(game.page), { id: 'screen', ring: true });
  await game.step({ type: 'x' });
  assert.equal(frameDifference(await game.frame(), expected.shot('board')), null, 'the board');
  // A button clicked with the mouse hands the focus back to the game.
  await game.page.click('#export');
  assert.equal((await focused(game.page)).id, 'screen');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('every control works with Enter and with Space', async () => {
  const game = await GamePage.open(browser);
  // Playwright takes over file choosers only once asked, so it is asked
  // well before the first press.
  const choosers = [];
  game.page.on('filechooser', (chooser) => choosers.push(chooser));
  for (const key of ['Enter', 'Space']) {
    await game.page.evaluate(() => { document.getElementById('notes').textContent = ''; });
    await game.page.focus('#export');
    await game.page.keyboard.press(key);
    assert.match(await game.note(), /No progress saved yet/, `Export with ${key}`);

    await game.page.focus('#import');
    const opened = choosers.length;
    await game.page.keyboard.press(key);
    await until(() => choosers.length > opened, `Import with ${key} opens a file chooser`);
    await choosers.at(-1).setFiles([]);  // the player cancels it

    await game.page.focus('#full-screen');
    await game.page.keyboard.press(key);
    await game.page.waitForFunction(() => document.fullscreenElement !== null);
    await game.page.keyboard.press(key);
    await game.page.waitForFunction(() => document.fullscreenElement === null);
    assert.equal((await focused(game.page)).id, 'full-screen', 'the keyboard keeps its place');
  }
  // Play again, after the end screen, starts the next game with the focus on it.
  await game.page.click('#screen');
  await game.play(parseScript('x <Esc> n'));
  await game.page.focus('#play-again');
  await game.page.keyboard.press('Enter');
  await game.settle();
  assert.equal((await focused(game.page)).id, 'screen');
  assert.ok(await game.page.isHidden('#play-again'));
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('the live region says, key by key, what the replay tool says for the same game', async () => {
  const keys = readFileSync(join(scenarios, 'spoken_game.keys'), 'utf8');
  const transcript = readFileSync(join(scenarios, 'spoken_game.said'), 'utf8').replace(/\n$/, '').split('\n');
  const game = await GamePage.open(browser);
  const shown = [];
  const heard = async () => {
    const now = await game.page.$$eval('#said p', (lines) => lines.map((line) => line.textContent));
    shown.push(...now);
    // The no-break space that tells a text from the same one before it.
    return now.map((text) => text.replace(/\u00a0$/, ''));
  };
  const said = await heard();
  for (const step of parseScript(keys)) {
    await game.step(step);
    said.push(...await heard());
  }
  assert.deepEqual(said, transcript);
  // No text is the same as the one before it, which a screen reader would skip.
  const repeated = shown.filter((text, i) => i > 0 && text === shown[i - 1]);
  assert.deepEqual(repeated, []);
  assert.ok(shown.some((text) => text.endsWith('\u00a0')), 'the game says the same twice in a row');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('a screen reader finds the game as an application described by the summary, which holds still while the game has the focus', async () => {
  const game = await GamePage.open(browser);
  const session = await game.page.context().newCDPSession(game.page);
  const tree = async () => (await session.send('Accessibility.getFullAXTree')).nodes;
  const crossword = async () => (await tree()).find(
    (node) => node.role?.value === 'application' && node.name?.value === 'The crossword');
  await game.play(parseScript('x <Right> a'));
  assert.ok(await crossword(), 'the game is an application named "The crossword"');
  assert.equal((await crossword()).description?.value ?? '', '', 'the game has had the focus since the page opened');
  // Away from the game, the summary says what stands now; back on it, it
  // holds still while keys change what stands.
  const now = `1 Across: ${puzzleFact('across_1_clue')}, 4 letters: blank, A, blank, blank. ${puzzleFact('square_2_named')}, A`;
  await game.page.keyboard.press('Tab');
  assert.equal((await crossword()).description?.value, now);
  await game.page.keyboard.press('Shift+Tab');
  await game.play(parseScript('<Left> b'));
  assert.equal((await crossword()).description?.value, now);
  // The game and the controls are in one application, so that a screen
  // reader stays in its focus mode between them.
  const nodes = await tree();
  const outer = nodes.find((node) => node.role?.value === 'application' && node.name?.value === 'Vizer');
  assert.ok(outer, 'an application round the game and the controls');
  assert.ok(await game.page.$eval('#game', (g) => g.contains(document.getElementById('screen')) &&
    g.contains(document.getElementById('export'))));
  const live = nodes.filter((node) => node.properties?.some((p) => p.name === 'live'));
  assert.ok(live.length >= 2, 'the notes and the announcements are live regions');
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('axe-core finds no violation on the title, the board, a prompt and the end screen', async () => {
  const game = await GamePage.open(browser);
  await game.page.addScriptTag({ path: axeScript });
  const violations = () => game.page.evaluate(async () => (await axe.run(document)).violations.map(
    (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  const screens = [['title', ''], ['board', 'x <Right> a'], ['save prompt', '<Esc>'], ['end screen', 'n']];
  for (const [name, script] of screens) {
    await game.play(parseScript(script));
    assert.deepEqual(await violations(), [], name);
  }
  assert.deepEqual(game.errors, []);
  await game.close();
});
