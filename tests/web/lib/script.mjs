// The replay tool's script language, typed as real key events: each token
// becomes the browser key that gives the same PC keystroke, and a click a
// click or tap on the same pixel of the frame. The named tokens
// come from the replay tool itself (--list-tokens), with each one's keystroke
// and the key that gives it, so the two never disagree.
import { spawnSync } from 'node:child_process';
import { replayTool } from './replay.mjs';

let tokenTable = null;

// { named: Map(name -> { codes, key }), byCodes: Map('0 72' -> key) }
function tokens() {
  if (tokenTable !== null) return tokenTable;
  const result = spawnSync(replayTool, ['--list-tokens'], { encoding: 'utf8' });
  if (result.error) throw result.error;
  if (result.status !== 0) throw new Error(`vizer-replay --list-tokens: ${result.stderr}`);
  const named = new Map();
  const byCodes = new Map();
  for (const line of result.stdout.split('\n').filter(Boolean)) {
    const [token, codes, key] = line.split('\t');
    named.set(token.slice(1, -1), { codes, key });
    if (key && codes && !byCodes.has(codes)) byCodes.set(codes, key);
  }
  tokenTable = { named, byCodes };
  return tokenTable;
}

// The step that types the keystroke of these character codes (numbers as
// the script writes them): the key that gives it, or else the printable
// character typed.
function keystrokeStep(numbers, tag) {
  const codes = numbers.map(Number);
  const key = tokens().byCodes.get(codes.join(' '));
  if (key) return { press: key };
  if (codes.length === 1 && codes[0] >= 32 && codes[0] < 127) return { type: String.fromCharCode(codes[0]) };
  throw new Error(`no browser key types <${tag}>`);
}

// Steps: { press: 'KeyName' } | { type: 'c' } | { click: { x, y } } | { shot: 'name' }
export function parseScript(script) {
  const steps = [];
  const pattern = /<([^>]*)>|(\S)/g;
  for (const [, tag, character] of script.matchAll(pattern)) {
    if (character !== undefined) {
      steps.push({ type: character });
      continue;
    }
    const words = tag.trim().split(/\s+/);
    const [head] = words;
    const token = words.length === 1 ? tokens().named.get(head) : undefined;
    if (head === 'Shot' && words.length === 2) steps.push({ shot: words[1] });
    else if (head === 'Click' && words.length === 3) steps.push({ click: { x: Number(words[1]), y: Number(words[2]) } });
    else if (token) steps.push(token.key ? { press: token.key } : keystrokeStep(token.codes.split(' '), tag));
    else if ((head === 'Key' && words.length === 3) || (head === 'Char' && words.length === 2)) {
      steps.push(keystrokeStep(words.slice(1), tag));
    }
    else throw new Error(`no browser key types <${tag}>`);
  }
  return steps;
}
