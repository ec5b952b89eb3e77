// vizer-replay: plays the game headless from a script of keys and saves what
// the screen shows; see README.md for the script language.

#include <signal.h>

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "replay/dump_puzzle.h"
#include "replay/replay.h"
#include "replay/replay_options.h"
#include "replay/token_list.h"

namespace {

int replay_main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = vizer::parse_replay_options(args);
  if (const auto* error = std::get_if<vizer::UsageError>(&parsed)) {
    std::cerr << "vizer-replay: " << error->message << "\n" << vizer::replay_usage << "\n";
    return vizer::replay_status::bad_script;
  }
  const auto& options = std::get<vizer::ReplayOptions>(parsed);
  if (options.help) {
    std::cout << vizer::replay_usage << "\n" << vizer::replay_option_list;
    return 0;
  }
  if (options.dump_puzzle) {
    vizer::dump_puzzle(std::cout);
    return 0;
  }
  if (options.list_tokens) {
    vizer::list_tokens(std::cout);
    return 0;
  }
  return vizer::run_replay(options, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the size the process may write fails like a full disk and
  // is reported, rather than end the tool without a word.
  ::signal(SIGXFSZ, SIG_IGN);
  try {
    return replay_main(argc, argv);
  } catch (const std::exception& error) {
    // Out of memory or a broken standard stream: say so rather than abort.
    std::cerr << "vizer-replay: " << error.what() << "\n";
    return 1;
  }
}
