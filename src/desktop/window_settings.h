#pragma once
// What the game remembers of its window between runs: full screen or not,
// the window's scale, how it scales the frame and whether it speaks. They
// live in vizer.conf as key=value lines:
//
//   fullscreen=yes        yes or no
//   scale=2               the window at 2 times 640 x 480, 1 to 8
//   scaling=integer       sharp or integer
//   speech=on             on, off or auto
//
// Only what the player chose is remembered: an option given (--fullscreen,
// --window, --scale, --scaling, --speech), full screen switched with
// Alt+Enter, the scaling switched with Alt+S, the window resized to another
// whole factor. A run in which the player chose nothing leaves the file as
// it was.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "desktop/front_end_options.h"

namespace vizer {

struct WindowSettings {
  std::optional<bool> fullscreen;
  std::optional<int> scale;
  std::optional<Scaling> scaling{};
  std::optional<SpeechSetting> speech{};

  bool operator==(const WindowSettings&) const = default;
};

// How the window opens; no scale: as opening_size decides by the scaling.
struct WindowStart {
  bool fullscreen = false;
  std::optional<int> scale;
  Scaling scaling = Scaling::sharp;
};

// The window as it was at the end: whether it was in full screen, the
// whole factor that its size showed (the one it opened at, when it ended in
// full screen), and its scaling.
struct WindowEnd {
  bool fullscreen = false;
  int scale = 1;
  Scaling scaling = Scaling::sharp;
};

// Blank lines and lines starting with # are skipped; anything else that is
// not a known key=value line makes the whole file count as damaged, and the
// message says where.
std::variant<WindowSettings, std::string> parse_window_settings(std::string_view text);
std::string format_window_settings(const WindowSettings& settings);

// The options win over what was remembered.
WindowStart window_start(const WindowSettings& remembered, const FrontEndOptions& options);
SpeechSetting speech_start(const WindowSettings& remembered, const FrontEndOptions& options);

// What to remember after a run that started with `remembered` and these
// options, whose window opened at opened_scale and ended as `end`.
WindowSettings remembered_after(const WindowSettings& remembered, const FrontEndOptions& options,
                                int opened_scale, const WindowEnd& end);

}  // namespace vizer
