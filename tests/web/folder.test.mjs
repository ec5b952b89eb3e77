// The page is a folder of its own, served as docs/building.md says: what a web
// server of it hands out is the page and nothing of the build, and only to
// this machine.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { webDir } from './lib/browser.mjs';
import { pageFiles } from './lib/sizes.mjs';

test("the page's folder holds the page's files and nothing else", () => {
  assert.deepEqual(readdirSync(webDir).sort(), pageFiles(webDir).sort());
});

test("the building guide's web server serves that folder on the loopback address alone", () => {
  const guide = readFileSync(new URL('../../docs/building.md', import.meta.url), 'utf8');
  const line = /`(python3 -m http\.server[^`]*)`/.exec(guide);
  assert.ok(line, 'docs/building.md names no http.server line');
  const words = line[1].split(/\s+/);
  const after = (option) => words[words.indexOf(option) + 1];
  assert.equal(after('-b'), '127.0.0.1', line[1]);
  assert.equal(after('-d'), 'build-web/page', line[1]);
});
