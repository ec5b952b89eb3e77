#pragma once
// The replay tool's command line.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "desktop/command_line.h"

namespace vizer {

inline constexpr std::string_view replay_usage =
    "usage: vizer-replay [--dir DIR] [--out DIR] [--numlock on|off] [--state FILE] "
    "[--announcements FILE] [--journal] (SCRIPT-FILE | -e SCRIPT)";

// What --help prints after the usage: what the tool does and every option.
extern const std::string_view replay_option_list;

struct ReplayOptions {
  std::string dir = ".";  // where the progress file lives
  std::string out = ".";  // where screenshots go
  bool num_lock = false;  // the Num Lock state the keyboard starts with
  bool journal = false;   // keep a journal beside vizer5.sav, and restore from one
  std::optional<std::string> state_file;
  std::optional<std::string> announcements_file;  // "-": standard output
  std::optional<std::string> script_file;
  std::optional<std::string> script_text;
  bool dump_puzzle = false;
  bool list_tokens = false;
  bool help = false;

  bool operator==(const ReplayOptions&) const = default;
};

std::variant<ReplayOptions, UsageError> parse_replay_options(
    const std::vector<std::string_view>& args);

}  // namespace vizer
