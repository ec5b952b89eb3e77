// The replay tool's script language, typed as real key events: each token
// becomes the browser key that gives the same PC keystroke, and a click a
// click or tap on the same pixel of the frame.
const named = {
  Esc: 'Escape', Enter: 'Enter', Tab: 'Tab', Backspace: 'Backspace',
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight',
  Home: 'Home', End: 'End', PgUp: 'PageUp', PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete',
  NumLock: 'NumLock',
};
const typed = { Space: ' ', Lt: '<' };
const scanCodes = { 72: 'ArrowUp', 80: 'ArrowDown', 75: 'ArrowLeft', 77: 'ArrowRight',
  71: 'Home', 79: 'End', 73: 'PageUp', 81: 'PageDown', 82: 'Insert', 83: 'Delete' };
const characters = { 8: 'Backspace', 9: 'Tab', 13: 'Enter', 27: 'Escape' };

// Steps: { press: 'KeyName' } | { type: 'c' } | { click: { x, y } } | { shot: 'name' }
export function parseScript(script) {
  const steps = [];
  const pattern = /<([^>]*)>|(\S)/g;
  for (const [, tag, character] of script.matchAll(pattern)) {
    if (character !== undefined) {
      steps.push({ type: character });
      continue;
    }
    const words = tag.split(/\s+/);
    const [head] = words;
    let m;
    if (head === 'Shot') steps.push({ shot: words[1] });
    else if (head === 'Click') steps.push({ click: { x: Number(words[1]), y: Number(words[2]) } });
    else if (named[head]) steps.push({ press: named[head] });
    else if (typed[head]) steps.push({ type: typed[head] });
    else if ((m = /^(?:(Shift|Ctrl|Alt)-)?F(\d+)$/.exec(head))) {
      const modifier = { Shift: 'Shift+', Ctrl: 'Control+', Alt: 'Alt+' }[m[1]] ?? '';
      steps.push({ press: `${modifier}F${m[2]}` });
    } else if (head === 'Key' && words[1] === '0' && scanCodes[words[2]]) {
      steps.push({ press: scanCodes[words[2]] });
    } else if (head === 'Char' && characters[words[1]]) {
      steps.push({ press: characters[words[1]] });
    } else if (head === 'Char' && Number(words[1]) >= 32 && Number(words[1]) < 127) {
      steps.push({ type: String.fromCharCode(Number(words[1])) });
    } else {
      throw new Error(`no browser key types <${tag}>`);
    }
  }
  return steps;
}
