#include "web/dom_keys.h"

namespace vizer {
namespace {

// True when the UTF-8 text is one code point, as KeyboardEvent.key is for a
// key that types; named keys ("Shift", "Dead", "Unidentified") are longer.
bool is_one_character(std::string_view utf8) {
  if (utf8.empty()) return false;
  std::size_t lead_bytes = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++lead_bytes;
  }
  return lead_bytes == 1;
}

}  // namespace

KeyInput input_of_key_event(const DomKeyEvent& event, bool num_lock) {
  KeyInput input;
  if (const std::optional<PcKey> key = pc_key_of_code(event.code)) {
    if (const auto bit = lock_bit_of(*key)) {
      input.lock_toggle = *bit;
    } else if (auto keystroke = keystroke_of(*key, event.modifiers, num_lock)) {
      input.keystrokes.push_back(std::move(*keystroke));
    }
    return input;
  }
  // Any other key types what the layout gives it, if anything.
  if (is_one_character(event.key))
    input.keystrokes = keystrokes_of_text(event.key, event.modifiers);
  return input;
}

std::vector<std::string> keystrokes_of_typed_text(std::string_view utf8) {
  return keystrokes_of_text(utf8, Modifiers{});
}

}  // namespace vizer
