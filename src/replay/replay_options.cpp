/*
 * Turns the command line into a ReplayOptions or a UsageError. scan_command_line first matches the
 * arguments against the table of known options, then parse_replay_options walks the resulting
 * items in order and stores each value. What concerns the line as a whole, such as a script being
 * needed, is checked after the walk.
 */
#include "replay/replay_options.h"

#include <array>

namespace vizer {
namespace {

// The script option has an empty long name, so it is told by its letter. A name added here also
// needs a branch in parse_replay_options, or it is accepted and then has no effect.
constexpr auto replay_known_options = std::to_array<KnownOption>({
    {"dir", true},
    {"out", true},
    {"numlock", true},
    {"state", true},
    {"announcements", true},
    {"journal", false},
    {"", true, 'e'},
    {"dump-puzzle", false},
    {"list-tokens", false},
    {"help", false},
});

}  // namespace

// Nothing ties this text to the table above, so a change to one has to be made in the other by
// hand.
const std::string_view replay_option_list =
    "Plays vizer headless from a script of keys and saves pictures of the screen.\n"
    "  --dir DIR          where the game runs, with its vizer5.sav (default: .)\n"
    "  --out DIR          where the pictures go (default: .)\n"
    "  --numlock on|off   the keyboard's Num Lock at the start (default: off)\n"
    "  --state FILE       at the end, write the play state to FILE\n"
    "  --announcements FILE\n"
    "                     write what a screen reader is told to FILE (- for\n"
    "                     standard output), one text a line, as the game says it\n"
    "  --journal          journal the keys beside vizer5.sav, as the window does,\n"
    "                     and first bring back a game that its journal shows was\n"
    "                     cut short\n"
    "  -e SCRIPT          the script itself, instead of a SCRIPT-FILE\n"
    "  --dump-puzzle      print the built-in puzzle's solution and clues, and exit\n"
    "  --list-tokens      print the script's named tokens, each with its keystroke\n"
    "                     and the key that types it, and exit\n"
    "  --help             print this help, and exit\n"
    "An option's value may also follow an = (--dir=DIR); -- ends the options.\n"
    "A script types its printable characters; <Esc>, <Up>, <F1>, <Key A B>, <Char N>\n"
    "and the other tokens of vizer-replay(1) type keys, <Click X Y> clicks the\n"
    "frame's pixel X, Y (0-639, 0-479), <NumLock> presses Num Lock and\n"
    "<Shot NAME> saves NAME.png.\n";

std::variant<ReplayOptions, UsageError> parse_replay_options(
    const std::vector<std::string_view>& args) {
  auto scanned = scan_command_line(args, replay_known_options);
  if (auto* error = std::get_if<UsageError>(&scanned)) return std::move(*error);
  ReplayOptions options;
  for (auto& [known, value] : std::get<std::vector<CommandLineItem>>(scanned)) {
    // A null `known` marks an argument that belongs to no option: the script file.
    const std::string_view name = known == nullptr ? "" : known->long_name;
    const bool is_script = known == nullptr || known->short_name == 'e';
    // Covers two files, two -e texts or one of each: with "keys.txt -e abc" the second item is
    // refused.
    if (is_script && (options.script_text || options.script_file)) {
      return UsageError{"more than one script"};
    }
    if (known == nullptr) {
      options.script_file = std::move(value);
    } else if (known->short_name == 'e') {
      options.script_text = std::move(value);
    } else if (name == "dir") {
      options.dir = std::move(value);
    } else if (name == "out") {
      options.out = std::move(value);
    } else if (name == "state") {
      options.state_file = std::move(value);
    } else if (name == "announcements") {
      options.announcements_file = std::move(value);
    } else if (name == "numlock") {
      // The match is exact, so "ON" is refused. Such an error returns at once, even when --help is
      // on the line too.
      if (value != "on" && value != "off") return UsageError{"--numlock takes on or off"};
      options.num_lock = value == "on";
    } else if (name == "journal") {
      options.journal = true;
    } else if (name == "dump-puzzle") {
      options.dump_puzzle = true;
    } else if (name == "list-tokens") {
      options.list_tokens = true;
    } else if (name == "help") {
      options.help = true;
    }
  }
  // These three print something and exit without a game, so "--help" alone passes, while
  // "--journal" alone ends in "no script".
  const bool lists = options.help || options.dump_puzzle || options.list_tokens;
  if (!lists && !options.script_text && !options.script_file) {
    return UsageError{"no script"};
  }
  return options;
}

}  // namespace vizer
