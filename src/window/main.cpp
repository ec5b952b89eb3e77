// vizer: the crossword in a window. Its options say where its files go and
// how the window opens; --help lists them.

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/front_end_options.h"
#include "platform/system.h"
#include "window/front_end.h"
#include "window/not_started.h"

namespace {

int vizer_main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = vizer::parse_front_end_options(args);
  if (const auto* error = std::get_if<vizer::UsageError>(&parsed)) {
    // A shortcut or a launcher of the player's own may hold the bad option.
    const bool desktop =
        std::ranges::find(args, "--desktop") != args.end() || vizer::started_from_the_desktop();
    vizer::say_not_started(error->message + "\n" + std::string(vizer::vizer_usage), desktop);
    return 2;
  }
  auto options = std::get<vizer::FrontEndOptions>(parsed);
  if (options.help) {
    std::cout << vizer::vizer_usage << "\n" << vizer::vizer_option_list;
    return 0;
  }
  if (options.version) {
    std::cout << "vizer " << VIZER_VERSION << "\n";
    return 0;
  }
  if (vizer::started_from_the_desktop()) options.desktop = true;
  if (auto problem = vizer::missing_desktop()) {
    vizer::say_not_started(*problem, options.desktop);
    return 1;
  }
  return vizer::run_front_end(options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return vizer_main(argc, argv);
  } catch (const std::exception& error) {
    // Out of memory or a broken standard stream: say so rather than abort.
    std::cerr << "vizer: " << error.what() << "\n";
    return 1;
  }
}
