// The installed page after a browser start: its first frame comes within
// 300 ms of the navigation whether the server answers, the browser is
// offline, or the server takes the connection and never answers; and the
// first visit, worker and all, transfers little more than the page itself.
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { launchProfile, webDir } from './lib/browser.mjs';
import { serveCounting } from './lib/server.mjs';
import { gzippedSize, kilobytes, pageFiles } from './lib/sizes.mjs';

// A browser started on the profile: the time from the navigation to the first frame.
async function oneStart(profile, url, options) {
  const context = await launchProfile(profile, options);
  try {
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(url);
    await page.waitForFunction(() => window.vizer?.timing.titleShownAt != null, null, { timeout: 10000 });
    return await page.evaluate(() => vizer.timing.titleShownAt);
  } finally {
    await context.close();
  }
}

// The fastest of three starts: a busy machine can slow a start down, while a
// page that waits on the network is slow every time.
async function firstFrame(profile, url, options = {}) {
  const times = [];
  for (let i = 0; i < 3; ++i) times.push(await oneStart(profile, url, options));
  return Math.min(...times);
}

test('a first visit transfers at most 1.1 times the page; a cold start shows the game within 300 ms', async (t) => {
  const site = mkdtempSync(join(tmpdir(), 'vizer-cold-'));
  const profile = mkdtempSync(join(tmpdir(), 'vizer-profile-'));
  for (const name of pageFiles(webDir)) copyFileSync(join(webDir, name), join(site, name));
  let server = await serveCounting(site);
  const url = `http://127.0.0.1:${server.port}/`;
  try {
    const context = await launchProfile(profile);
    const page = context.pages()[0] ?? (await context.newPage());
    await page.goto(url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.close();
    const whole = pageFiles(webDir).reduce((sum, name) => sum + gzippedSize(webDir, name), 0);
    t.diagnostic(`first visit: ${kilobytes(server.counter.sent)} sent, the page ${kilobytes(whole)}`);
    assert.ok(server.counter.sent <= 1.1 * whole,
      `the first visit sent ${kilobytes(server.counter.sent)}, the page is ${kilobytes(whole)}`);

    const times = { online: await firstFrame(profile, url) };
    times.offline = await firstFrame(profile, url, { offline: true });
    const { port } = server;
    await server.stop();
    server = await serveCounting(site, { port, answering: false });
    times['a server that never answers'] = await firstFrame(profile, url);
    t.diagnostic(`first frame after a browser start: ${JSON.stringify(times)}`);
    for (const [network, ms] of Object.entries(times)) {
      assert.ok(ms <= 300, `${network}: the first frame came ${ms.toFixed(0)} ms after the navigation`);
    }
  } finally {
    await server.stop();
    rmSync(site, { recursive: true, force: true });
    rmSync(profile, { recursive: true, force: true });
  }
});
