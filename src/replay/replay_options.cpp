#include "replay/replay_options.h"

namespace vizer {

std::variant<ReplayOptions, UsageError> parse_replay_options(
    const std::vector<std::string_view>& args) {
  ReplayOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool has_value = i + 1 < args.size();
    auto value = [&]() { return std::string(args[++i]); };
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--dump-puzzle") {
      options.dump_puzzle = true;
    } else if ((arg == "--dir" || arg == "--out" || arg == "--state" || arg == "--numlock" ||
                arg == "-e") &&
               !has_value) {
      return UsageError{std::string(arg) + " needs a value"};
    } else if (arg == "--dir") {
      options.dir = value();
    } else if (arg == "--out") {
      options.out = value();
    } else if (arg == "--state") {
      options.state_file = value();
    } else if (arg == "--numlock") {
      const std::string state = value();
      if (state != "on" && state != "off") return UsageError{"--numlock takes on or off"};
      options.num_lock = state == "on";
    } else if (arg == "-e") {
      if (options.script_text || options.script_file) return UsageError{"more than one script"};
      options.script_text = value();
    } else if (arg.starts_with("-")) {
      return UsageError{"unknown option " + std::string(arg)};
    } else {
      if (options.script_text || options.script_file) return UsageError{"more than one script"};
      options.script_file = std::string(arg);
    }
  }
  if (!options.help && !options.dump_puzzle && !options.script_text && !options.script_file) {
    return UsageError{"no script"};
  }
  return options;
}

}  // namespace vizer
