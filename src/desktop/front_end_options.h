#pragma once
// The game's command line: where its files go, and how its window opens.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/scaling.h"
#include "desktop/speech_setting.h"

// vizer_known_options, vizer_usage and vizer_option_list (what --help prints
// after the usage), made from data/manual.toml into the build tree.
#include "desktop/vizer_option_table.h"

namespace vizer {

// The window's scale: at most this many times the frame a side.
inline constexpr int largest_scale = 8;

// A scale written out ("2"), as the command line and vizer.conf take it;
// nothing for anything but a whole number from 1 to largest_scale.
std::optional<int> scale_of(std::string_view text);

struct FrontEndOptions {
  std::optional<std::string> dir;  // where vizer5.sav is
  bool desktop = false;            // started from the desktop's menu
  std::optional<bool> fullscreen;  // --fullscreen or --window, the last one given
  std::optional<int> scale;
  std::optional<Scaling> scaling;
  std::optional<SpeechSetting> speech;
  bool help = false;
  bool version = false;

  bool operator==(const FrontEndOptions&) const = default;
};

std::variant<FrontEndOptions, UsageError> parse_front_end_options(
    const std::vector<std::string_view>& args);

}  // namespace vizer
