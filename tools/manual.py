#!/usr/bin/env python3
"""Makes the documents' lists of options, keys, files and exit statuses,
and what --help prints, from data/manual.toml, so that each is written once.

    tools/manual.py header PROGRAM SYSTEM OUT     the option table and --help, C++
    tools/manual.py fill FORMAT SYSTEM IN OUT     a template's "@manual PROGRAM PART ...@" lines
    tools/manual.py check                         fails while a Markdown block is stale
    tools/manual.py write                         writes the Markdown blocks anew

PROGRAM is vizer or replay, SYSTEM linux or windows, FORMAT man or txt.
The Markdown blocks are those of README.md and docs/*.md between the marks
"<!-- made from data/manual.toml: PROGRAM PART [SYSTEM] -->" (Linux's
when no SYSTEM is named) and
"<!-- end of what data/manual.toml made -->". Files are written only when
what they hold changes, so that a configure rebuilds nothing needlessly.
"""
import pathlib
import re
import sys
import textwrap
import tomllib

TOP = pathlib.Path(__file__).resolve().parent.parent
SOURCE = TOP / "data" / "manual.toml"
WIDTH = 78  # README.txt's lines
USAGE_WIDTH = 100 # a usage line longer than this goes on under its first option
HELP_WIDTH = 80  # --help's, the usage line apart
PROGRAM_NAMES = {"vizer": "vizer", "replay": "vizer-replay"}
MARKDOWN_DOCUMENTS = ["README.md", "docs/*.md"]
BEGIN = re.compile(r"^<!-- made from data/manual\.toml: (\S+) (\S+)(?: (linux|windows))? -->$")
END = "<!-- end of what data/manual.toml made -->"
FORMATS = {"man", "txt", "md"}
SYSTEMS = {"linux", "windows"}


def only_for(text, output, system):
    """Keeps the {tags: ...} pieces meant for this output and system."""

    def keep(match):
        tags = set(match.group(1).split())
        unknown = tags - FORMATS - SYSTEMS
        if unknown:
            sys.exit(f"manual.py: unknown tag {' '.join(sorted(unknown))} in {match.group(0)!r}")
        formats, systems = tags & FORMATS, tags & SYSTEMS
        wanted = (not formats or output in formats) and (not systems or system in systems)
        return match.group(2) if wanted else ""

    return re.sub(r"\{([a-z ]+):(.*?)\}", keep, text, flags=re.S)


def pieces(text):
    """The text as (kind, words): kind "`" something typed, "*" a file or
    a placeholder, "" plain."""
    return [
        ("`", literal) if literal is not None else ("*", name) if name is not None else ("", plain)
        for literal, name, plain in (
            (m.group(1), m.group(2), m.group(3))
            for m in re.finditer(r"`([^`]*)`|\*([^*]*)\*|([^`*]+)", text)
        )
    ]


def flowed(text):
    return re.sub(r"[ \t\n]+", " ", text).strip(" ")


class Renderer:
    def __init__(self, manual, program, output, system):
        self.manual, self.program, self.output, self.system = manual, program, output, system
        self.section = manual[program]

    def text(self, raw):
        """One piece of text in the output's markup, on one line."""
        raw = only_for(raw, self.output, self.system)
        raw = raw.replace("@settings@", self.settings())
        parts = pieces(raw)
        if self.output == "md":  # one code span for what is typed or named together
            merged = []
            for kind, words in parts:
                if merged and kind and merged[-1][0]:
                    merged[-1] = ("`", merged[-1][1] + words)
                else:
                    merged.append((kind, words))
            parts = merged
        return flowed("".join(self.piece(kind, words) for kind, words in parts))

    def settings(self):
        return ", ".join(o["setting"] for o in self.section["option"] if "setting" in o)

    def piece(self, kind, words):
        if self.output == "man":
            words = man_escaped(words)
            if kind == "`":
                return r"\fB" + words.replace("-", r"\-") + r"\fR"
            if kind == "*":
                return r"\fI" + words + r"\fR"
            return words.replace(" - ", r" \- ")
        if self.output == "md":
            return f"`{words}`" if kind else words
        return plain_characters(words)

    def entries(self, part):
        """(label, text) of each entry a list part holds, on this system."""
        if part == "options":
            return [(self.option_label(o), o["text"]) for o in self.section["option"]]
        key, label = {
            "keys": ("key", "keys"),
            "window-keys": ("window_key", "keys"),
            "scalings": ("scaling", "name"),
            "files": ("file", "name"),
            "exit-statuses": ("exit_status", "status"),
            "tokens": ("token", "tokens"),
        }[part]
        return [
            (self.text(e[label]), e["text"])
            for e in self.section[key]
            if self.system in e.get("systems", SYSTEMS)
        ]

    def option_label(self, option):
        spelled = spelling(option)
        value = option.get("value")
        if self.output == "man":
            label = r"\fB" + spelled.replace("-", r"\-") + r"\fR"
            if value:
                label += " " + (r"\fI" + value + r"\fR" if is_placeholder(value) else value)
            return label
        text = spelled + (f" {value}" if value else "")
        return f"`{text}`" if self.output == "md" else text

    def synopsis(self):
        """The usage lines, as words: the options in brackets, those that
        stand alone on a line of their own."""
        options, alone, script = [], [], None
        for option in self.section["option"]:
            spelled = spelling(option)
            words = [(spelled, "`")] + ([(option["value"], placeholder_kind(option["value"]))]
                                        if "value" in option else [])
            kind = option.get("synopsis", "optional")
            if kind == "alone":
                alone.append(words)
            elif kind == "or":
                options[-1].append([("|", "")] + words)
            elif kind == "script":
                script = words
            else:
                options.append([words])
        lines = [[("[", "")] + sum(group, []) + [("]", "")] for group in options]
        if script:
            lines.append([("(", ""), (self.section["operand"], "*"), ("|", "")] + script + [(")", "")])
        first = [item for line in lines for item in line]
        second = sum(([("|", "")] + words for words in alone), [])[1:]
        return first, second


def spelling(option):
    """--name, or -e for an option with a short name only."""
    return f"--{option['name']}" if "name" in option else f"-{option['short']}"


def is_placeholder(value):
    return re.fullmatch(r"[A-Z][A-Z-]*", value) is not None


def placeholder_kind(value):
    return "*" if is_placeholder(value) else ""


def man_escaped(words):
    words = words.replace("\\", r"\e").replace("…", r"\&...")
    return words.replace("×", r"\(mu").replace("–", r"\(en")


def plain_characters(words):
    """Plain text; "640 × 480" stays on one line (its blanks no-break
    spaces until it is wrapped: see unbroken)."""
    words = words.replace(" × ", "\u00a0x\u00a0").replace("×", "x")
    return words.replace("…", "...").replace("–", "-")


def unbroken(lines):
    return [line.replace("\u00a0", " ") for line in lines]


def plain_groups(items):
    """Synopsis items as plain text, one string per bracket or word outside
    them: brackets and bars joined tightly."""
    groups, depth = [], 0
    for word, _ in items:
        if depth and word not in ("]", ")") and not groups[-1].endswith(("[", "(")):
            groups[-1] += " "
        if depth:
            groups[-1] += word
        else:
            groups.append(word)
        depth += word in ("[", "(")
        depth -= word in ("]", ")")
    return groups


def plain_words(items):
    return " ".join(plain_groups(items))


def man_lines(text):
    """A flowed text as man page lines, a sentence to a line."""
    lines = re.split(r"(?<=[.;:])\s+(?=[A-Z\\])", text)
    return [r"\&" + line if line.startswith((".", "'")) else line for line in lines]


# --- Making each output -------------------------------------------------------


def man_part(r, part, argument):
    if part == "synopsis":
        first, second = r.synopsis()
        name = PROGRAM_NAMES[r.program].replace("-", r"\-")
        lines = [f".B {name}"] + man_synopsis_lines(first) + [".br", f".B {name}"]
        return lines + [" ".join(man_synopsis_word(w, k) for w, k in second)]
    if part in r.section.get("paragraph", {}):
        return man_lines(r.text(r.section["paragraph"][part]))
    lines = []
    for index, (label, text) in enumerate(r.entries(part)):
        lines.append(".TP" + (f" {argument}" if argument and index == 0 else ""))
        lines.append(label)
        lines += man_lines(r.text(text))
    return lines


def man_synopsis_word(word, kind):
    if kind == "`":
        return r"\fB" + word.replace("-", r"\-") + r"\fR"
    if kind == "*":
        return r"\fI" + word + r"\fR"
    return word


def man_synopsis_lines(items):
    """One line per bracket or parenthesis, roff joining them."""
    lines, line = [], ""
    for word, kind in items:
        text = man_synopsis_word(word, kind)
        if word in ("]", ")"):
            line += text
            lines.append(line)
            line = ""
        elif line.endswith(("[", "(")) or not line:
            line += text
        else:
            line += " " + text
    return lines + ([line] if line else [])


def plain_synopsis(r):
    """The synopsis as README.txt and Markdown show it: indented, unstyled."""
    name = PROGRAM_NAMES[r.program]
    first, second = r.synopsis()
    return wrapped_usage(name, first, "    ") + [f"    {name} {plain_words(second)}"]


def txt_part(r, part, argument):
    if part == "synopsis":
        return plain_synopsis(r)
    if part in r.section.get("paragraph", {}):
        return textwrap.wrap(r.text(r.section["paragraph"][part]), WIDTH)
    lines = []
    for label, text in r.entries(part):
        text = r.text(text)
        if argument == "block":
            lines += [label] + textwrap.wrap(text, WIDTH, initial_indent="    ", subsequent_indent="    ")
            lines.append("")
        else:
            lines += hanging(label, text, int(argument), WIDTH)
    return lines[:-1] if argument == "block" else lines


def wrapped_usage(name, items, indent):
    """A usage line, continued under its first option, never inside one."""
    lines = [f"{indent}{name}"]
    for group in plain_groups(items):
        if len(lines[-1]) + 1 + len(group) > USAGE_WIDTH:
            lines.append(" " * (len(indent) + len(name)))
        lines[-1] += " " + group
    return lines


def hanging(label, text, column, width):
    """LABEL then TEXT from COLUMN on, on the label's line when it fits."""
    head = "  " + label
    wrapped = textwrap.wrap(text, width, initial_indent=" " * column, subsequent_indent=" " * column,
                            break_on_hyphens=False, break_long_words=False)
    if len(head) < column:
        return [head.ljust(column) + wrapped[0][column:]] + wrapped[1:]
    return [head] + wrapped


def md_part(r, part):
    if part == "synopsis":
        return plain_synopsis(r)
    if part in r.section.get("paragraph", {}):
        return textwrap.wrap(r.text(r.section["paragraph"][part]), 76)
    header = {
        "options": "| Option | |",
        "keys": "| Key | What it does |",
        "window-keys": "| Key of the window | What it does |",
        "scalings": "| Scaling | |",
        "files": "| File | |",
        "exit-statuses": "| Exit status | |",
        "tokens": "| Token | Keystroke |",
    }[part]
    rows = [header, "|---|---|"]
    for label, text in r.entries(part):
        rows.append(f"| {md_cell(label)} | {md_cell(r.text(text))} |")
    return rows


def md_cell(text):
    return text.replace("|", r"\|")


def help_lines(r, raw):
    """An option's --help text: its lines as given."""
    return [line.strip() for line in only_for(raw, "help", r.system).strip().split("\n")]


def help_text(r):
    section = r.section
    column = 17 if r.program == "vizer" else 21
    lines = [section["help_head"]]
    for option in section["option"]:
        spelled = spelling(option)
        label = "  " + spelled + (f" {option['value']}" if "value" in option else "")
        given = help_lines(r, option["help"])
        if len(label) < column - 1:
            lines.append(label.ljust(column) + given[0])
            given = given[1:]
        else:
            lines.append(label)
        lines += [" " * column + line for line in given]
    lines += help_lines(r, section["help_tail"])
    for line in lines:
        if len(line) > HELP_WIDTH:
            sys.exit(f"manual.py: this --help line of {PROGRAM_NAMES[r.program]} is longer "
                     f"than {HELP_WIDTH} columns:\n{line}")
    return "".join(line + "\n" for line in lines)


def cpp_escaped(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def cpp_string(text):
    return "\n".join(f'    "{line}\\n"' for line in cpp_escaped(text).split("\n")[:-1])


def header(manual, program, system):
    r = Renderer(manual, program, "help", system)
    name = PROGRAM_NAMES[program]
    first, _ = r.synopsis()
    usage = cpp_escaped(f"usage: {name} {plain_words(first)}")
    table = ",\n".join(
        f'    {{"{o.get("name", "")}", {"true" if "value" in o else "false"}'
        + (f", '{o['short']}'" if "short" in o else "") + "}"
        for o in r.section["option"])
    return f"""#pragma once
// {name}'s options and what its --help prints, made by tools/manual.py from
// data/manual.toml: change them there.

#include <array>
#include <string_view>

#include "desktop/command_line.h"

namespace vizer {{

inline constexpr auto {program}_known_options = std::to_array<KnownOption>({{
{table},
}});

inline constexpr std::string_view {program}_usage = "{usage}";

// What --help prints after the usage.
inline constexpr std::string_view {program}_option_list =
{cpp_string(help_text(r))};

}}  // namespace vizer
"""


def filled(manual, output, system, template):
    """The template with each "@manual PROGRAM PART [ARGUMENT]@" line made."""
    out = []
    for line in template.split("\n"):
        match = re.fullmatch(r"@manual (\S+) (\S+)(?: (\S+))?@", line)
        if not match:
            out.append(line)
            continue
        program, part, argument = match.groups()
        r = Renderer(manual, program, output, system)
        out += man_part(r, part, argument) if output == "man" else unbroken(txt_part(r, part, argument))
    return "\n".join(out)


def markdown_filled(manual, text, where):
    out, block = [], None
    for number, line in enumerate(text.split("\n"), 1):
        begin = BEGIN.match(line)
        if block is None:
            out.append(line)
            if begin:
                block = begin.groups()
                program, part, system = block
                out += md_part(Renderer(manual, program, "md", system or "linux"), part)
        elif line == END:
            out.append(line)
            block = None
        elif begin:
            sys.exit(f"manual.py: {where}:{number}: a block begins inside another")
    if block is not None:
        sys.exit(f"manual.py: {where}: the block {' '.join(filter(None, block))} has no end mark")
    return "\n".join(out)


def write_if_changed(path, text):
    path = pathlib.Path(path)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def markdown_documents():
    return sorted(p for pattern in MARKDOWN_DOCUMENTS for p in TOP.glob(pattern))


def main(args):
    manual = tomllib.loads(SOURCE.read_text(encoding="utf-8"))
    command = args[0] if args else ""
    if command == "header" and len(args) == 4:
        write_if_changed(args[3], header(manual, args[1], args[2]))
    elif command == "fill" and len(args) == 5:
        template = pathlib.Path(args[3]).read_text(encoding="utf-8")
        write_if_changed(args[4], filled(manual, args[1], args[2], template))
    elif command in ("check", "write") and len(args) == 1:
        stale = []
        for path in markdown_documents():
            text = path.read_text(encoding="utf-8")
            made = markdown_filled(manual, text, path.relative_to(TOP))
            if made != text:
                stale.append(str(path.relative_to(TOP)))
                if command == "write":
                    path.write_text(made, encoding="utf-8")
        if command == "check" and stale:
            print("not as data/manual.toml makes them (tools/manual.py write): " + ", ".join(stale))
            return 1
        print(("written: " if command == "write" else "current: ") +
              (", ".join(stale) if command == "write" else "every block of README.md and docs/*.md"))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
