#!/usr/bin/env python3
"""Finds the crossword fill of the built-in puzzle.

The grid is read from the black cells ("0") of the game's own solution rows,
src/puzzle/solution_rows.h, and the numbering follows from it; a few answers
are fixed, and every other answer comes from the common-word list of
Debian's wamerican-small package
(/usr/share/dict/american-english-small), cut down to plain lower-case words
and curated below. The search is a backtracking fill that always takes the
slot with the fewest candidates next and gives up as soon as two open slots
leave no common letter for a cell they share. A search that runs past its
step budget is restarted with the next seed; each seed fixes the order in
which words are tried, so a run always finds the same fill.

The fill is found in two searches: the whole grid first, then the bottom
right corner again around DUN with every answer outside it kept (see
CORNER_ROWS below).

The fill found is kept as data in src/puzzle/solution_rows.h, with its clues
in src/puzzle/clue_texts.cpp; this script is not part of the build. It needs
the wamerican-small and wamerican packages. Run it to see that the committed
rows are still what it finds:  python3 tools/fill_puzzle.py
"""

import random
import re
import sys
from pathlib import Path

WORD_LIST = "/usr/share/dict/american-english-small"
FULL_WORD_LIST = "/usr/share/dict/american-english"
SEED = 1995
ATTEMPTS = 200
STEPS_PER_ATTEMPT = 3000
SIZE = 13

SOLUTION_ROWS = Path(__file__).resolve().parent.parent / "src" / "puzzle" / "solution_rows.h"


def read_black_columns(path=SOLUTION_ROWS):
    """The black columns of each grid row, top to bottom, from the game's own
    solution rows: texts of 27 characters whose cell c is character 2c - 1,
    "0" for a black cell. Only the black cells count, so the letters of a
    grid still to be filled may be anything else."""
    text = path.read_text(encoding="utf-8")
    table = re.search(r"solution_rows = std::to_array<std::string_view>\(\{(.*?)\}\);", text, re.S)
    if table is None:
        sys.exit(f"{path}: no solution_rows table")
    rows = re.findall(r'"([^"]*)"', re.sub(r"//[^\n]*", "", table.group(1)))
    if len(rows) != SIZE or any(len(row) != 2 * SIZE + 1 for row in rows):
        sys.exit(f"{path}: solution_rows is not {SIZE} rows of {2 * SIZE + 1} characters")
    return [{c for c in range(1, SIZE + 1) if row[2 * c - 1] == "0"} for row in rows]


BLACK_COLUMNS = read_black_columns()

# Answers fixed in advance, by (direction, clue number). BOCA is a name, so
# it is not in the word list. Across 16 has to be clued by a title in quotes
# and has A fourth (from BOCA); ESSAY fits and leaves the corners fillable.
FIXED = {
    ("A", 1): "BORE",
    ("A", 5): "BOIL",
    ("D", 5): "BOCA",
    ("A", 16): "ESSAY",
}

# Answers allowed only from a short list, by (direction, clue number), in the
# order of preference. The first search took Down 29 for "Ask for payment
# repeatedly"; that clue is Down 46's, and the corner search below gives it
# DUN. BADGER stays at Down 29 with a clue of its own, and the list stays as
# it was so that the first search still finds the grid outside the corner.
CHOICES = {
    ("D", 29): ["BADGER", "PESTER"],
}

# Three-letter words are taken only from this list: the word list's short
# entries hold abbreviations, Roman numerals and slang.
THREE_LETTER_WORDS = set("""
ace act add ado age ago aid ail aim air ale all and ant any ape apt arc are ark
arm art ash ask ate awe axe bad bag ban bar bat bay bed bee beg bet bib bid big
bin bit boa bog boo bow box boy bud bug bun bus but buy cab can cap car cat cob
cod cog cow coy cry cub cue cup cut dab dad dam day den dew did die dig dim din
dip doe dog dot dry dub due dug duo dye ear eat ebb eel egg ego eke elf elk elm
end eon era err eve ewe eye fad fan far fat fed fee few fib fig fin fir fit fix
flu fly foe fog for fox fry fun fur gag gap gas gel gem get gig gin gnu god got
gum gun gut guy gym had ham has hat hay hem hen her hew hid him hip his hit hoe
hog hop hot how hub hue hug hum hut ice icy ilk ill imp ink inn ion ire irk its
ivy jab jam jar jaw jay jet jig job jog jot joy jug jut keg key kid kin kit lab
lad lag lap law lax lay led lee leg let lid lie lip lit lob log lop lot low lug
lye mad man map mar mat may men met mew mix mob mom moo mop mow mud mug nab nag
nap net new nil nip nod nor not now nun nut oaf oak oar odd ode off ohm oil old
one opt ore our out owe owl own pad pal pan par pat paw pay pea peg pen pep per
pet pew pie pig pin pit ply pod pop pot pry pub pun pup put rag ram ran rap rat
raw ray red rib rid rig rim rip rob rod roe rot row rub rue rug rum run rut rye
sad sag sap sat saw say sea see set sew shy sin sip sir sit six ski sky sly sob
sod son sow spa spy sub sue sum sun tab tag tan tap tar tax tea tee ten the thy
tie tin tip toe ton too top tot tow toy try tub tug two urn use van vat vet vex
via vie vow wad wag wan war was wax way web wed wee wet who why wig win wit woe
wok won woo wow wry yak yam yap yen yes yet yew you zip zoo
""".split())

# Longer words of the list kept out of the puzzle: obscure, archaic, foreign or
# unfit for a family crossword.
EXCLUDED = set("""
aurae betcha bitch chink crap damn neglig offs piss porn rape reis slut whore
""".split())

# The corner searched again after the first fill: the answers whose squares
# all lie in these rows and columns. Down 46 there is fixed; every other
# answer of the grid keeps the letters of the first fill.
CORNER_ROWS = range(8, SIZE + 1)
CORNER_COLUMNS = range(8, SIZE + 1)
CORNER_FIXED = {
    ("D", 46): "DUN",
}

# Kept out of the corner on top of EXCLUDED. They are listed apart because a
# change to the word list reshuffles the first search and with it the whole
# grid. SOLI is a plural of solo used only in music.
CORNER_EXCLUDED = {"SOLI"}

ROMAN_NUMERAL = re.compile(r"^m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")
LETTER_REPEATED = re.compile(r"^(.)\1+$")


def slots():
    """Across and Down words as (direction, number, [(row, col), ...])."""

    def white(r, c):
        return 1 <= r <= SIZE and 1 <= c <= SIZE and c not in BLACK_COLUMNS[r - 1]

    found = []
    number = 0
    for r in range(1, SIZE + 1):
        for c in range(1, SIZE + 1):
            if not white(r, c):
                continue
            starts_across = not white(r, c - 1) and white(r, c + 1)
            starts_down = not white(r - 1, c) and white(r + 1, c)
            if not (starts_across or starts_down):
                continue
            number += 1
            for direction, starts, dr, dc in (("A", starts_across, 0, 1), ("D", starts_down, 1, 0)):
                if starts:
                    cells = []
                    rr, cc = r, c
                    while white(rr, cc):
                        cells.append((rr, cc))
                        rr, cc = rr + dr, cc + dc
                    found.append((direction, number, cells))
    return found


def load_words():
    with open(FULL_WORD_LIST, encoding="utf-8") as full:
        lower_case = {line.strip() for line in full}
    words = set()
    with open(WORD_LIST, encoding="utf-8") as small:
        for line in small:
            word = line.strip()
            if not re.fullmatch(r"[a-z]{3,7}", word) or word not in lower_case:
                continue
            if ROMAN_NUMERAL.match(word) or LETTER_REPEATED.match(word) or word in EXCLUDED:
                continue
            if len(word) == 3 and word not in THREE_LETTER_WORDS:
                continue
            words.add(word.upper())
    return words


def related(a, b):
    """Whether a and b are too close to share a puzzle: one spelled inside the
    other (the same answer, a word and its plural, END and TEND), or a word
    in Y and its plural in IES."""
    short, long_ = sorted((a, b), key=len)
    return short in long_ or (short.endswith("Y") and long_ == short[:-1] + "IES")


class Filler:
    def __init__(self, words, seed, fixed, choices):
        self.slots = slots()
        rng = random.Random(seed)
        self.candidates = []
        for direction, number, cells in self.slots:
            key = (direction, number)
            if key in fixed:
                pool = [fixed[key]]
            elif key in choices:
                pool = list(choices[key])
            else:
                pool = sorted(w for w in words if len(w) == len(cells))
                rng.shuffle(pool)
            self.candidates.append(pool)
        # For each slot, a bit mask of its candidates per (position, letter):
        # bit k stands for the slot's k-th candidate.
        self.masks = []
        for pool in self.candidates:
            masks = {}
            for k, word in enumerate(pool):
                for position, letter in enumerate(word):
                    masks[position, letter] = masks.get((position, letter), 0) | 1 << k
            self.masks.append(masks)
        self.grid = {}
        self.placed = [None] * len(self.slots)
        self.budget = 0

    def option_mask(self, index):
        mask = (1 << len(self.candidates[index])) - 1
        for position, cell in enumerate(self.slots[index][2]):
            letter = self.grid.get(cell)
            if letter is not None:
                mask &= self.masks[index].get((position, letter), 0)
        return mask

    def options(self, index):
        mask = self.option_mask(index)
        pool = self.candidates[index]
        words = []
        while mask:
            low = mask & -mask
            word = pool[low.bit_length() - 1]
            if all(p is None or not related(p, word) for p in self.placed):
                words.append(word)
            mask ^= low
        return words

    def solve(self):
        """Fills the open slots; False when there is no fill or the budget of
        search steps runs out."""
        if self.budget == 0:
            return False
        self.budget -= 1
        open_slots = [i for i, p in enumerate(self.placed) if p is None]
        if not open_slots:
            return True
        best, best_count = None, None
        letters = {}  # cell -> letters that the open slots through it allow
        for i in open_slots:
            mask = self.option_mask(i)
            count = mask.bit_count()
            if count == 0:
                return False
            if best_count is None or count < best_count:
                best, best_count = i, count
            for position, cell in enumerate(self.slots[i][2]):
                if cell in self.grid:
                    continue
                allowed = {letter for (p, letter), m in self.masks[i].items()
                           if p == position and m & mask}
                if cell in letters:
                    allowed &= letters[cell]
                    if not allowed:
                        return False
                letters[cell] = allowed
        for word in self.options(best):
            cells = self.slots[best][2]
            added = [c for c in cells if c not in self.grid]
            for cell, letter in zip(cells, word):
                self.grid[cell] = letter
            self.placed[best] = word
            if self.solve():
                return True
            self.placed[best] = None
            for cell in added:
                del self.grid[cell]
        return False

    def answers(self):
        """The placed answers by (direction, clue number)."""
        return {(direction, number): word
                for (direction, number, _), word in zip(self.slots, self.placed)}

    def rows(self):
        result = []
        for r in range(1, SIZE + 1):
            cells = [self.grid.get((r, c), "0") for c in range(1, SIZE + 1)]
            separators = [" "] * (SIZE - 1)
            if r in (1, SIZE):
                separators[0] = separators[-1] = "0"
            text = " " + cells[0]
            for sep, cell in zip(separators, cells[1:]):
                text += sep + cell
            result.append(text + " ")
        return result


def find_fill(words, fixed, choices):
    """Searches with one seed after the other, each for a bounded number of
    steps: a search that took a bad turn early gives way to a fresh one."""
    for attempt in range(ATTEMPTS):
        filler = Filler(words, SEED + attempt, fixed, choices)
        filler.budget = STEPS_PER_ATTEMPT
        if filler.solve():
            return filler
    return None


def in_corner(cells):
    return all(r in CORNER_ROWS and c in CORNER_COLUMNS for r, c in cells)


def refill_corner(first, words):
    """Searches the corner again with every answer outside it kept."""
    answers = first.answers()
    kept = {(direction, number): answers[direction, number]
            for direction, number, cells in first.slots if not in_corner(cells)}
    return find_fill(words - CORNER_EXCLUDED, kept | CORNER_FIXED, {})


def main():
    words = load_words()
    first = find_fill(words, FIXED, CHOICES)
    filler = refill_corner(first, words) if first is not None else None
    if filler is None:
        print("no fill found", file=sys.stderr)
        return 1
    for row in filler.rows():
        print(f'    "{row}",')
    for (direction, number, _), word in zip(filler.slots, filler.placed):
        print(direction, number, word)
    return 0


if __name__ == "__main__":
    sys.exit(main())
