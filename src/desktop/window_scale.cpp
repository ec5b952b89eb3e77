#include "desktop/window_scale.h"

#include <algorithm>

#include "display/screen.h"

namespace vizer {
namespace {

constexpr int default_scale = 2;
// The share of the usable area a sharp window takes each way, in per cent:
// room is left for the window's frame and for the desktop around it.
constexpr int sharp_share = 90;

}  // namespace

int fitting_scale(std::optional<int> wanted, int usable_w, int usable_h) {
  return std::clamp(wanted.value_or(default_scale), 1, scale_shown(usable_w, usable_h));
}

WindowSize opening_size(Scaling scaling, std::optional<int> wanted, int usable_w, int usable_h) {
  if (scaling == Scaling::integer || wanted) {
    const int scale = fitting_scale(wanted, usable_w, usable_h);
    return {Screen::width * scale, Screen::height * scale};
  }
  // Steps of 4 x 3 pixels, so that the window is 4:3 exactly.
  const int steps = std::min(usable_w * sharp_share / 100 / 4, usable_h * sharp_share / 100 / 3);
  const int fitting = std::max(steps, Screen::width / 4);
  return {fitting * 4, fitting * 3};
}

int scale_shown(int w, int h) {
  // 1920 x 1080 gives min(3, 2) = 2; the floor of 1 keeps fitting_scale's clamp bounds in order.
  return std::max(1, std::min(w / Screen::width, h / Screen::height));
}

}  // namespace vizer
