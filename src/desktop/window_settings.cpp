/*
 * Reads and writes the settings text, and settles how command line and remembered settings
 * combine. At the start window_start and speech_start take the option first, then the remembered
 * value, then a default. At the end remembered_after works out window_start again from the same
 * two inputs, so it must be given the values the run started with to tell a player's change from
 * an unchanged state.
 */
#include "desktop/window_settings.h"

namespace vizer {
namespace {

// Taking off '\r' as well lets a file with Windows line ends parse.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// One key=value line into settings, or why it is not one.
std::optional<std::string> read_line(std::string_view line, WindowSettings& settings) {
  // The first '=' splits the line, so a later one belongs to the value. A key given twice keeps
  // its last value.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "not a key=value line";
  const std::string_view key = trimmed(line.substr(0, equals));
  const std::string_view value = trimmed(line.substr(equals + 1));
  if (key == "fullscreen") {
    if (value != "yes" && value != "no") return "fullscreen takes yes or no";
    settings.fullscreen = value == "yes";
  } else if (key == "scale") {
    settings.scale = scale_of(value);
    if (!settings.scale) {
      return "scale takes a whole number from 1 to " + std::to_string(largest_scale);
    }
  } else if (key == "scaling") {
    settings.scaling = scaling_of(value);
    if (!settings.scaling) return "scaling takes sharp or integer";
  } else if (key == "speech") {
    settings.speech = speech_setting_of(value);
    if (!settings.speech) return "speech takes on, off or auto";
  } else {
    return "unknown setting " + std::string(key);
  }
  return std::nullopt;
}

}  // namespace

std::variant<WindowSettings, std::string> parse_window_settings(std::string_view text) {
  WindowSettings settings;
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    // On a last line without a newline, end is npos and substr takes all that is left.
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.starts_with('#')) continue;
    if (auto problem = read_line(line, settings)) {
      // Skipped lines count too, so the number matches what an editor shows.
      return "line " + std::to_string(line_number) + ": " + *problem;
    }
  }
  return settings;
}

std::string format_window_settings(const WindowSettings& settings) {
  std::string text = "# vizer's window, as the player last chose it\n";
  // Settings without a value are left out, so reading the text back leaves them empty and the
  // defaults still apply.
  if (settings.fullscreen) text += *settings.fullscreen ? "fullscreen=yes\n" : "fullscreen=no\n";
  if (settings.scale) text += "scale=" + std::to_string(*settings.scale) + "\n";
  if (settings.scaling) text += "scaling=" + std::string(scaling_name(*settings.scaling)) + "\n";
  if (settings.speech)
    text += "speech=" + std::string(speech_setting_name(*settings.speech)) + "\n";
  return text;
}

WindowStart window_start(const WindowSettings& remembered, const FrontEndOptions& options) {
  // The scale stays optional, since opening_size treats having none as a case of its own.
  return WindowStart{options.fullscreen.value_or(remembered.fullscreen.value_or(false)),
                     options.scale ? options.scale : remembered.scale,
                     options.scaling.value_or(remembered.scaling.value_or(Scaling::sharp))};
}

SpeechSetting speech_start(const WindowSettings& remembered, const FrontEndOptions& options) {
  return options.speech.value_or(remembered.speech.value_or(SpeechSetting::automatic));
}

WindowSettings remembered_after(const WindowSettings& remembered, const FrontEndOptions& options,
                                int opened_scale, const WindowEnd& end) {
  WindowSettings after = remembered;
  const WindowStart start = window_start(remembered, options);
  // An option given is remembered by its state at the end: after --fullscreen and a switch back,
  // that is no full screen. Without the option, switching twice ends where it started and changes
  // nothing.
  if (options.fullscreen || end.fullscreen != start.fullscreen) after.fullscreen = end.fullscreen;
  if (options.scaling || end.scaling != start.scaling) after.scaling = end.scaling;
  if (options.scale) after.scale = options.scale;
  if (options.speech) after.speech = options.speech;
  // Compared with the scale the window really opened at, not the one asked for. With --scale 4 on
  // a desktop that fits 2, the window opens and ends at 2, and 4 is remembered; resized to 1, it
  // is 1. This comes after the option so that a resize wins.
  if (end.scale != opened_scale) after.scale = end.scale;
  return after;
}

}  // namespace vizer
