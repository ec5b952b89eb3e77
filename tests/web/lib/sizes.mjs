// What a player downloads, each file gzipped at level 6 (zlib) as a web
// server sends it: the figures of bench/web and docs/performance.md, which
// the tests hold to the build.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { offlineFiles } from './browser.mjs';

// The files of the page: those its service worker keeps, and the worker.
export const pageFiles = (webDir) => [...Object.keys(offlineFiles(webDir)), 'service-worker.js'];

export const gzippedSize = (webDir, name) => gzipSync(readFileSync(join(webDir, name)), { level: 6 }).length;

// The rows of docs/performance.md, named as bench/web prints them, with
// their bytes.
export function sizeRows(webDir) {
  return [
    ['web: vizer.js (wasm inside), gzipped', gzippedSize(webDir, 'vizer.js')],
    ['web: whole page (every file, worker included), gzipped',
      pageFiles(webDir).reduce((sum, name) => sum + gzippedSize(webDir, name), 0)],
  ];
}

export const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
