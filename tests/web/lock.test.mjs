// The test tools pinned in package-lock.json must run on Debian 12's own
// nodejs, which is what a fresh machine has; the machines the project is
// built on may carry a newer node, which would not notice one that refuses it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

const debianNode = '18.20.4';

// Whether Debian's node is admitted by a range such as ">=18", ">=14.17 ||
// >=16", "*" or "6.* || >= 10.*": any version, one major version, or a lower
// bound; any other form must be read by hand.
function admitsDebianNode(range) {
  const version = debianNode.split('.').map(Number);
  return range.split('||').some((alternative) => {
    if (alternative.trim() === '*') return true;
    const major = /^\s*(\d+)\.\*\s*$/.exec(alternative);
    if (major) return Number(major[1]) === version[0];
    const bound = /^\s*>=\s*(\d+(?:\.\d+){0,2})(?:\.\*)?\s*$/.exec(alternative);
    assert.ok(bound, `engines.node "${range}": only *, N.* and lower bounds (>=) are read here`);
    const parts = bound[1].split('.').map(Number);
    const difference = parts.map((part, i) => version[i] - part).find((d) => d !== 0) ?? 0;
    return difference >= 0;
  });
}

test("every package in the lock file runs on Debian 12's node 18", () => {
  const lock = JSON.parse(readFileSync(new URL('package-lock.json', import.meta.url), 'utf8'));
  for (const [path, entry] of Object.entries(lock.packages)) {
    const range = entry.engines?.node;
    if (range) assert.ok(admitsDebianNode(range), `${path} needs node ${range}, Debian 12 has ${debianNode}`);
  }
});
