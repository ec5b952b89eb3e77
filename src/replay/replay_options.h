#pragma once
// The replay tool's command line.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "desktop/command_line.h"
// replay_known_options, replay_usage and replay_option_list (what --help
// prints after the usage), made from data/manual.toml into the build tree.
#include "replay/replay_option_table.h"

namespace vizer {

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
