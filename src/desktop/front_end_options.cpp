/*
 * Turns the command line into FrontEndOptions in two stages: scan_command_line matches the
 * arguments against vizer_known_options, then a loop converts each value to its own type. The
 * first error of either stage is returned in place of the options. An option not given stays
 * empty, which lets window_start fall back on the remembered settings.
 */
#include "desktop/front_end_options.h"

#include <charconv>

namespace vizer {
std::optional<int> scale_of(std::string_view text) {
  int scale = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  // from_chars stops at the first character that is no digit, so "2x" fails on the end check;
  // empty or overflowing text sets error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (scale < 1 || scale > largest_scale) return std::nullopt;
  return scale;
}

std::variant<FrontEndOptions, UsageError> parse_front_end_options(
    const std::vector<std::string_view>& args) {
  auto scanned = scan_command_line(args, vizer_known_options);
  if (auto* error = std::get_if<UsageError>(&scanned)) return std::move(*error);
  FrontEndOptions options;
  for (auto& [known, value] : std::get<std::vector<CommandLineItem>>(scanned)) {
    if (known == nullptr) return UsageError{"unexpected argument " + value};
    // An option in the table without a branch below is accepted and has no effect.
    const std::string_view name = known->long_name;
    if (name == "dir") {
      options.dir = std::move(value);
    } else if (name == "desktop") {
      options.desktop = true;
    } else if (name == "fullscreen" || name == "window") {
      options.fullscreen = name == "fullscreen";
    } else if (name == "scale") {
      options.scale = scale_of(value);
      if (!options.scale) {
        return UsageError{"--scale takes a whole number from 1 to " +
                          std::to_string(largest_scale)};
      }
    } else if (name == "scaling") {
      options.scaling = scaling_of(value);
      if (!options.scaling) return UsageError{"--scaling takes sharp or integer"};
    } else if (name == "speech") {
      options.speech = speech_setting_of(value);
      if (!options.speech) return UsageError{"--speech takes on, off or auto"};
    } else if (name == "help") {
      options.help = true;
    } else if (name == "version") {
      options.version = true;
    }
  }
  return options;
}

}  // namespace vizer
