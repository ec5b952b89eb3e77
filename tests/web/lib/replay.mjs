// The native replay tool, run on the same keys as the page, gives the frames
// and the progress files the page must match.
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { readIndexedPng } from './png.mjs';

export const replayTool = process.env.VIZER_REPLAY;

// Plays the scripts in turn in one fresh directory (holding `progress` as
// vizer5.sav first, when given). For each run: its status, its shots by
// name and the progress file after it (null when there is none).
export function replayRuns(scripts, { progress = null } = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'vizer-web-replay-'));
  const save = join(dir, 'vizer5.sav');
  if (progress !== null) writeFileSync(save, progress);
  return scripts.map((script, i) => {
    const out = join(dir, `run${i}`);
    const result = spawnSync(replayTool, ['--dir', dir, '--out', out, '-e', script], { encoding: 'utf8' });
    if (result.error) throw result.error;
    let saved = null;
    if (existsSync(save)) {
      copyFileSync(save, join(out, 'vizer5.sav'));
      saved = readFileSync(save);
    }
    return {
      status: result.status,
      stderr: result.stderr,
      progress: saved,
      shot: (name) => readIndexedPng(join(out, `${name}.png`)),
    };
  });
}
