/*
 * Writes a frame under the first free name counting up from vizer-0001.png; a gap is filled first,
 * so with 0001 and 0003 present the picture becomes 0002.
 */
#include "platform/screenshot.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "png/png_writer.h"

namespace vizer {

std::string save_screenshot(const Frame& frame) {
  for (int number = 1; number <= 9999; ++number) {
    char name[16];
    std::snprintf(name, sizeof name, "vizer-%04d.png", number);
    if (!std::filesystem::exists(name)) {
      write_png(name, frame);
      return name;
    }
  }
  throw std::runtime_error("no free screenshot name left (vizer-0001.png to vizer-9999.png)");
}

}  // namespace vizer
