// vizer: the crossword in a window. Its options say where its files go and
// how the window opens; --help lists them.

#include <exception>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "desktop/desktop_start.h"
#include "platform/system.h"
#include "window/front_end.h"
#include "window/not_started.h"

namespace {

int vizer_main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto begun =
      vizer::DesktopStart::begin(args, VIZER_VERSION, vizer::system_services(), std::cerr);
  if (const auto* end = std::get_if<vizer::EarlyEnd>(&begun)) return vizer::end_early(*end);
  return vizer::run_front_end(std::get<vizer::DesktopStart>(begun));
}

}  // namespace

int main(int argc, char** argv) {
  vizer::join_the_terminal();
  try {
    return vizer_main(argc, argv);
  } catch (const std::exception& error) {
    // Out of memory or a broken standard stream: say so rather than abort.
    std::cerr << "vizer: " << error.what() << "\n";
    return 1;
  }
}
