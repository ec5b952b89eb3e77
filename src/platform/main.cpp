// vizer: the crossword in a window. The game takes no options; --help and
// --version say what it is.

#include <iostream>
#include <string_view>

#include "platform/front_end.h"

namespace {

constexpr std::string_view usage = "usage: vizer [--help | --version]";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << usage << " (the crossword of VOL I - 5, played in a window)\n";
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "vizer " << VIZER_VERSION << "\n";
    return 0;
  }
  if (argc > 1) {
    std::cerr << "vizer: unknown argument " << argv[1] << "\n" << usage << "\n";
    return 2;
  }
  return vizer::run_front_end();
}
