// This puzzle's facts as the tests know them, read from the one place they
// are written for every test, tests/support/puzzle_facts.h: each text there
// is written `std::string_view name = "text";`, with no escapes.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const header = readFileSync(
  join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'support', 'puzzle_facts.h'), 'utf8');
const texts = new Map(
  [...header.matchAll(/std::string_view (\w+) =\s*"([^"\\]*)";/g)].map(([, name, text]) => [name, text]));

// The text of that name; a name the header lacks is the test's fault.
export function puzzleFact(name) {
  if (!texts.has(name)) throw new Error(`tests/support/puzzle_facts.h has no text ${name}`);
  return texts.get(name);
}
