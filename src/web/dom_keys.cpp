#include "web/dom_keys.h"

#include "output/utf8.h"

namespace vizer {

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
  // Any other key types what the layout gives it, if anything: its
  // KeyboardEvent.key is then one character, where a named key ("Shift",
  // "Dead", "Unidentified") is longer.
  if (is_one_code_point(event.key))
    input.keystrokes = keystrokes_of_text(event.key, event.modifiers);
  return input;
}

std::vector<std::string> keystrokes_of_typed_text(std::string_view utf8) {
  return keystrokes_of_text(utf8, Modifiers{});
}

}  // namespace vizer
