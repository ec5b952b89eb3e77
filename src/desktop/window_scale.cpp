/*
 * Works out the whole scale factors for a given area.
 */
#include "desktop/window_scale.h"

#include <algorithm>

#include "display/screen.h"

namespace vizer {
namespace {

constexpr int default_scale = 2;

}  // namespace

int fitting_scale(std::optional<int> wanted, int usable_w, int usable_h) {
  return std::clamp(wanted.value_or(default_scale), 1, scale_shown(usable_w, usable_h));
}

int scale_shown(int w, int h) {
  // 1920 x 1080 gives min(3, 2) = 2; the floor of 1 keeps fitting_scale's clamp bounds in order.
  return std::max(1, std::min(w / Screen::width, h / Screen::height));
}

}  // namespace vizer
