#include "replay/replay_options.h"

#include <array>

namespace vizer {
namespace {

constexpr std::array<KnownOption, 7> replay_known_options = {{
    {"dir", true},
    {"out", true},
    {"numlock", true},
    {"state", true},
    {"", true, 'e'},
    {"dump-puzzle", false},
    {"help", false},
}};

}  // namespace

const std::string_view replay_option_list =
    "Plays vizer headless from a script of keys and saves pictures of the screen.\n"
    "  --dir DIR          where the game runs, with its vizer5.sav (default: .)\n"
    "  --out DIR          where the pictures go (default: .)\n"
    "  --numlock on|off   the keyboard's Num Lock at the start (default: off)\n"
    "  --state FILE       at the end, write the play state to FILE\n"
    "  -e SCRIPT          the script itself, instead of a SCRIPT-FILE\n"
    "  --dump-puzzle      print the built-in puzzle's solution and clues, and exit\n"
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
    const std::string_view name = known == nullptr ? "" : known->long_name;
    const bool is_script = known == nullptr || known->short_name == 'e';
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
    } else if (name == "numlock") {
      if (value != "on" && value != "off") return UsageError{"--numlock takes on or off"};
      options.num_lock = value == "on";
    } else if (name == "dump-puzzle") {
      options.dump_puzzle = true;
    } else if (name == "help") {
      options.help = true;
    }
  }
  if (!options.help && !options.dump_puzzle && !options.script_text && !options.script_file) {
    return UsageError{"no script"};
  }
  return options;
}

}  // namespace vizer
