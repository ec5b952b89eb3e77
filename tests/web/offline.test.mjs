// The page as an app. Served over http(s) it registers a service worker
// that keeps its files and links a manifest, so Chromium can install it and
// it plays with the server gone; a new build served is kept behind the page
// and taken whole on the load after, and a server caught half-way through an update never gets a
// page.js of one build run with a vizer.js of another. Opened from disk it does none
// of this, without an error. The worker and the manifest stay small.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { appendFileSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { browserName, frameDifference, GamePage, launchBrowser, launchProfile, offlineFiles, webDir } from './lib/browser.mjs';
import { replayRuns } from './lib/replay.mjs';
import { parseScript } from './lib/script.mjs';
import { serve } from './lib/server.mjs';
import { gzippedSize, kilobytes, pageFiles } from './lib/sizes.mjs';

const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

function cacheNameOf(dir) {
  return /^const cacheName = '([^']+)';$/m.exec(readFileSync(join(dir, 'service-worker.js'), 'utf8'))[1];
}

// A file of the page as a server keeps it: written long ago, so that the
// browser, going by its Last-Modified alone, would take it as fresh for days.
function servedOld(path) {
  const yearAgo = Date.now() / 1000 - 365 * 24 * 3600;
  utimesSync(path, yearAgo, yearAgo);
}

// A build's worker as a server dates it when the build is put up: at least
// a second after the build before. The server's Last-Modified counts whole
// seconds and http.server sends no ETag, so to the browser's update check
// (If-Modified-Since) a worker written in the same second as the one before
// is that same file (304): the new build would never be found.
let lastWorkerDate = 0;
function servedNew(path) {
  lastWorkerDate = Math.max(Math.floor(Date.now() / 1000), lastWorkerDate + 1);
  utimesSync(path, lastWorkerDate, lastWorkerDate);
}

// A build of the page in `dir`, told apart from the others by `mark`, which
// its page.js and its vizer.js each keep in a global of their own, with its
// worker written by the build's own step and dated after the one before;
// gives the worker's cache name.
// Only vizer.js is new to the server: had the browser kept another build's
// page.js by its date, a load would mix the two.
function markedBuild(dir, mark) {
  const names = Object.keys(offlineFiles(webDir));
  for (const name of names) copyFileSync(join(webDir, name), join(dir, name));
  appendFileSync(join(dir, 'page.js'), `\nwindow.pageBuild = '${mark}';\n`);
  appendFileSync(join(dir, 'vizer.js'), `\nwindow.vizerBuild = '${mark}';\n`);
  for (const name of names.filter((name) => name !== 'vizer.js')) servedOld(join(dir, name));
  const written = spawnSync('cmake', [`-DWEB_DIR=${dir}`, `-DFILES=${names.join(',')}`,
    `-DTEMPLATE=${join(top, 'src', 'web', 'service-worker.js.in')}`, '-P', join(top, 'cmake', 'web_offline.cmake')],
    { encoding: 'utf8' });
  assert.equal(written.status, 0, written.stderr);
  servedNew(join(dir, 'service-worker.js'));
  return cacheNameOf(dir);
}

// Which build the page runs: its page.js's and its vizer.js's.
const builds = (game) => game.page.evaluate(() => [window.pageBuild, window.vizerBuild]);

// Asks the browser to look for a new worker now and waits until that one is
// ready to take over or has failed; gives the caches there are then, and
// whether a worker waits to take over.
function settledUpdate(game) {
  return game.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing;
    if (worker) {
      await new Promise((resolve) => {
        const settled = () => ['installed', 'activated', 'redundant'].includes(worker.state);
        if (settled()) resolve();
        worker.addEventListener('statechange', () => settled() && resolve());
      });
    }
    return { caches: await caches.keys(), waiting: registration.waiting !== null };
  });
}

// The build is served from a folder, game/, so that a page of the same
// site outside it is no page of the game's and can watch its worker: the
// newest worker takes over, and clears the copies of the builds before it,
// once no page of the game is open. Waits for that from such a page.
async function takenOver(context, site) {
  const probe = await context.newPage();
  await probe.goto(`${site}/probe.html`);
  await probe.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration('/game/');
    return registration.waiting === null && registration.active?.state === 'activated';
  }, null, { polling: 20, timeout: 10000 });
  await probe.close();
}

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

test('the manifest and the worker add at most 5 KB gzipped, and the page stays under 90 KB', () => {
  const added = gzippedSize(webDir, 'manifest.webmanifest') + gzippedSize(webDir, 'service-worker.js');
  assert.ok(added <= 5 * 1024, `manifest and worker: ${kilobytes(added)} gzipped`);
  const whole = pageFiles(webDir).reduce((sum, name) => sum + gzippedSize(webDir, name), 0);
  assert.ok(whole < 90 * 1024, `the page, all its files: ${kilobytes(whole)} gzipped`);
});

test('opened from disk the page links no manifest, registers no worker and shows no error', async () => {
  const game = await GamePage.open(browser);
  assert.equal(await game.page.$('link[rel="manifest"]'), null);
  assert.equal(await game.page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
  await game.play(parseScript('x a'));
  assert.deepEqual(game.errors, []);
  await game.close();
});

test('served over http, it installs, plays offline, and takes a new build whole on the next load', async () => {
  const site = mkdtempSync(join(tmpdir(), 'vizer-offline-'));
  const served = join(site, 'game');
  mkdirSync(served);
  writeFileSync(join(site, 'probe.html'), '<!doctype html><title>probe</title>\n');
  const profile = mkdtempSync(join(tmpdir(), 'vizer-profile-'));
  const cacheA = markedBuild(served, 'A');
  const vizerA = readFileSync(join(served, 'vizer.js'));
  const context = await launchProfile(profile);
  let server = await serve(site);
  const { port } = server;
  const origin = `http://127.0.0.1:${port}`;
  const url = `${origin}/game/`;
  try {
    let game = await GamePage.open(null, { url, context });
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    assert.deepEqual(await game.page.evaluate(() => caches.keys()), [cacheA], 'the worker keeps build A');
    assert.deepEqual(await builds(game), ['A', 'A']);
    if (browserName === 'chromium') {
      const session = await context.newCDPSession(game.page);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'Chromium can install the page');
    }

    // No server: the page comes from the worker's copy and plays.
    await server.stop();
    await game.reload();
    assert.deepEqual(await builds(game), ['A', 'A']);
    const script = 'x <Right> a <Shot played>';
    const [expected] = replayRuns([`${script} <Esc> n`]);
    await game.play(parseScript(script), async (name, frame) => {
      assert.equal(frameDifference(frame, expected.shot(name)), null, `offline shot ${name}`);
    });

    // Build B half served: its worker and its page.js, but still A's
    // vizer.js. B's worker finds a file not its own and goes; A stays.
    const cacheB = markedBuild(served, 'B');
    const vizerB = readFileSync(join(served, 'vizer.js'));
    writeFileSync(join(served, 'vizer.js'), vizerA);
    server = await serve(site, port);
    assert.deepEqual(await settledUpdate(game), { caches: [cacheA], waiting: false }, 'no worker for B');
    await game.close();
    game = await GamePage.open(null, { url, context });
    assert.deepEqual(await builds(game), ['A', 'A'], 'a server half-way through gives the old build whole');

    // Build B whole: a load is A at once, with B kept behind it and the note
    // saying so; the next load is B, all of it.
    writeFileSync(join(served, 'vizer.js'), vizerB);
    await game.reload();
    assert.deepEqual(await builds(game), ['A', 'A'], 'a load is the build kept, at once');
    await game.page.waitForFunction(() => /new version is ready/.test(document.getElementById('notes').textContent),
      null, { timeout: 10000 });
    await game.reload();
    assert.deepEqual(await builds(game), ['B', 'B'], 'the load after an update is the new build');

    // Build C, found by an open page's own update check: that page's game
    // goes on with B, and its next load is C.
    const cacheC = markedBuild(served, 'C');
    assert.equal((await settledUpdate(game)).waiting, true);
    assert.deepEqual(await builds(game), ['B', 'B']);
    await game.reload();
    assert.deepEqual(await builds(game), ['C', 'C']);
    assert.deepEqual(game.errors, []);

    // With no page of the game open, C's worker takes over and the older
    // copies go.
    await game.close();
    await takenOver(context, origin);
    game = await GamePage.open(null, { url, context });
    assert.deepEqual(await builds(game), ['C', 'C']);
    assert.deepEqual(await game.page.evaluate(() => caches.keys()), [cacheC]);
    await game.close();
  } finally {
    await server.stop();
    await context.close();
    rmSync(site, { recursive: true, force: true });
    rmSync(profile, { recursive: true, force: true });
  }
});
