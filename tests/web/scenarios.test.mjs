// Whole games typed into the page as real key events: at every shot the
// canvas must be the replay tool's frame for the same keys, pixel for pixel,
// and the stored progress file its vizer5.sav, byte for byte.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { frameDifference, GamePage, launchBrowser } from './lib/browser.mjs';
import { readIndexedPng } from './lib/png.mjs';
import { replayRuns } from './lib/replay.mjs';
import { goldenPictures, scenarios } from './lib/scenarios.mjs';
import { parseScript } from './lib/script.mjs';

const goldenDir = fileURLToPath(new URL('../golden/', import.meta.url));

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

describe('whole games in the page', () => {
  for (const scenario of scenarios) {
    test(scenario.name, async () => {
      const expected = replayRuns(scenario.runs);
      const game = await GamePage.open(browser);
      const shots = {};
      for (const [i, script] of scenario.runs.entries()) {
        assert.equal(expected[i].status, 0, expected[i].stderr);
        if (i > 0 && scenario.playAgainBefore?.includes(i)) {
          await game.page.click('#play-again');
          await game.settle();
        } else if (i > 0) {
          await game.reload();
        }
        await game.play(parseScript(script), async (name, frame) => {
          assert.equal(frameDifference(frame, expected[i].shot(name)), null, `run ${i + 1}, shot ${name}`);
          shots[name] = frame;
        });
        assert.ok(await game.page.evaluate(() => vizer.ended()), `run ${i + 1} ends with the end screen`);
        assert.equal(frameDifference(await game.frame(), expected[i].shot('final')), null, `run ${i + 1}, final screen`);
        shots.final = await game.frame();
        assert.deepEqual(await game.storedProgress(), expected[i].progress, `progress after run ${i + 1}`);
      }
      if (scenario.name === 'golden game') {
        for (const [shot, reference] of Object.entries(goldenPictures)) {
          const golden = readIndexedPng(join(goldenDir, `${reference}.png`));
          assert.equal(frameDifference(shots[shot], golden), null, `golden ${reference}`);
        }
      }
      assert.deepEqual(game.errors, []);
      await game.close();
    });
  }
});
