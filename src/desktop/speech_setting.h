#pragma once
// Whether the game in its window speaks the texts a screen reader is told,
// by the names the command line (--speech) and vizer.conf (speech=) use.

#include <optional>
#include <string_view>

namespace vizer {

enum class SpeechSetting {
  on,
  off,
  // When the desktop's screen reader is on (the default).
  automatic,
};

constexpr std::string_view speech_setting_name(SpeechSetting setting) {
  switch (setting) {
    case SpeechSetting::on:
      return "on";
    case SpeechSetting::off:
      return "off";
    case SpeechSetting::automatic:
      break;
  }
  return "auto";
}

// "on", "off" or "auto"; nothing for anything else.
constexpr std::optional<SpeechSetting> speech_setting_of(std::string_view name) {
  for (const SpeechSetting setting :
       {SpeechSetting::on, SpeechSetting::off, SpeechSetting::automatic}) {
    if (name == speech_setting_name(setting)) return setting;
  }
  return std::nullopt;
}

}  // namespace vizer
