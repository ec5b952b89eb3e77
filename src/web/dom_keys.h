#pragma once
// A browser key event as the game sees it, through the shared PC key table:
// KeyboardEvent.code names the key, KeyboardEvent.key gives the character the
// player's layout types for it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/pc_keys.h"

namespace vizer {

struct DomKeyEvent {
  std::string_view code;
  std::string_view key;
  Modifiers modifiers;
};

struct KeyInput {
  std::vector<std::string> keystrokes;
  std::uint8_t lock_toggle = 0;  // the shift-state bit a lock key flips
};

// num_lock: the game's own Num Lock bit, which the keypad follows.
KeyInput input_of_key_event(const DomKeyEvent& event, bool num_lock);

// Text from the page's input field (a phone's soft keyboard): each character
// as typed.
std::vector<std::string> keystrokes_of_typed_text(std::string_view utf8);

}  // namespace vizer
