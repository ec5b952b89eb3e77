/*
 * Turns the command line into ReplayOptions, or into the first UsageError met. scan_command_line
 * pairs each value with its known option, then the loop stores the values one by one. Whether a
 * script is required is decided only after the loop, since an option that lifts the need may come
 * last.
 */
#include "replay/replay_options.h"

namespace vizer {
std::variant<ReplayOptions, UsageError> parse_replay_options(
    const std::vector<std::string_view>& args) {
  auto scanned = scan_command_line(args, replay_known_options);
  if (auto* error = std::get_if<UsageError>(&scanned)) return std::move(*error);
  ReplayOptions options;
  for (auto& [known, value] : std::get<std::vector<CommandLineItem>>(scanned)) {
    // A null `known` marks the script file's argument, so it must not be dereferenced for a name.
    const std::string_view name = known == nullptr ? "" : known->long_name;
    const bool is_script = known == nullptr || known->short_name == 'e';
    // Tested before storing, so a file together with -e fails in either order, as do two files.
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
  // These three print something and exit without playing, so they need no script.
  const bool lists = options.help || options.dump_puzzle || options.list_tokens;
  if (!lists && !options.script_text && !options.script_file) {
    return UsageError{"no script"};
  }
  return options;
}

}  // namespace vizer
