#include "desktop/front_end_options.h"

#include <array>
#include <charconv>

namespace vizer {
namespace {

constexpr std::array<KnownOption, 9> vizer_known_options = {{
    {"dir", true},
    {"desktop", false},
    {"fullscreen", false},
    {"window", false},
    {"scale", true},
    {"scaling", true},
    {"speech", true},
    {"help", false},
    {"version", false},
}};

}  // namespace

std::optional<int> scale_of(std::string_view text) {
  int scale = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (scale < 1 || scale > largest_scale) return std::nullopt;
  return scale;
}

// Where --desktop and vizer.conf put the files, on the system the program
// is built for.
#ifdef _WIN32
#define VIZER_DESKTOP_HELP                                                        \
  "  --desktop      as started from Explorer or a shortcut (which need not say\n" \
  "                 so): vizer5.sav in %APPDATA%\\vizer, screenshots in\n"        \
  "                 Pictures\\Vizer\n"
#define VIZER_SETTINGS_HELP "The window's settings are kept in %APPDATA%\\vizer\\vizer.conf.\n"
#define VIZER_SPEECH_HELP                                                          \
  "                 say what a screen reader is told through Windows' voice\n"     \
  "                 (SAPI): always, never, or when a screen reader is on (auto,\n" \
  "                 the default; remembered)\n"
#else
#define VIZER_DESKTOP_HELP                                                         \
  "  --desktop      as started from the desktop's menu: vizer5.sav in\n"           \
  "                 $XDG_DATA_HOME/vizer (~/.local/share/vizer), screenshots in\n" \
  "                 the Pictures folder under Vizer/\n"
#define VIZER_SETTINGS_HELP                                               \
  "The window's settings are kept in $XDG_CONFIG_HOME/vizer/vizer.conf\n" \
  "(~/.config/vizer/vizer.conf).\n"
#define VIZER_SPEECH_HELP                                                          \
  "                 say what a screen reader is told through speech-dispatcher:\n" \
  "                 always, never, or when the desktop's screen reader is on\n"    \
  "                 (auto, the default; remembered)\n"
#endif

// clang-format off
const std::string_view vizer_option_list =
    "Plays the crossword of VOL I - 5 in a window.\n"
    "  --dir DIR      keep vizer5.sav and the screenshots in DIR (default: the\n"
    "                 current directory)\n"
    VIZER_DESKTOP_HELP
    "  --fullscreen   start in full screen (remembered)\n"
    "  --window       start in a window (remembered)\n"
    "  --scale N      open the window at N times 640 x 480, 1 to 8, at most what fits\n"
    "                 the desktop (remembered)\n"
    "  --scaling sharp|integer\n"
    "                 sharp (the default): the largest whole factor that fits, then\n"
    "                 smoothly to fill the largest 4:3 area; integer: whole factors\n"
    "                 only, on black (remembered; Alt+S switches it)\n"
    "  --speech on|off|auto\n"
    VIZER_SPEECH_HELP
    "  --help         print this help, and exit\n"
    "  --version      print the version, and exit\n"
    "An option's value may also follow an = (--scale=2); -- ends the options.\n"
    VIZER_SETTINGS_HELP;
// clang-format on

#undef VIZER_DESKTOP_HELP
#undef VIZER_SETTINGS_HELP
#undef VIZER_SPEECH_HELP

std::variant<FrontEndOptions, UsageError> parse_front_end_options(
    const std::vector<std::string_view>& args) {
  auto scanned = scan_command_line(args, vizer_known_options);
  if (auto* error = std::get_if<UsageError>(&scanned)) return std::move(*error);
  FrontEndOptions options;
  for (auto& [known, value] : std::get<std::vector<CommandLineItem>>(scanned)) {
    if (known == nullptr) return UsageError{"unexpected argument " + value};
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
