// What a player downloads, gzipped as a web server sends it (gzip -6): the
// figures of bench/web and the README, which the tests hold to the build.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

// The files of the page, all that build-web/ serves.
export const pageFiles = ['index.html', 'page.js', 'vizer.js', 'vizer.png'];

export const gzippedSize = (webDir, name) => gzipSync(readFileSync(join(webDir, name)), { level: 6 }).length;

// The README's rows, named as bench/web prints them, with their bytes.
export function sizeRows(webDir) {
  return [
    ['web: vizer.js (wasm inside), gzipped', gzippedSize(webDir, 'vizer.js')],
    ['web: whole page (html, js, wasm, icon), gzipped', pageFiles.reduce((sum, name) => sum + gzippedSize(webDir, name), 0)],
  ];
}

export const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
