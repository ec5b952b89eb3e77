#pragma once
// One key table for every front-end: the keys a PC keyboard reports as
// keystrokes of their own (cursor, function, keypad, Enter, Esc…) and how
// each becomes the game's keystroke under Shift, Ctrl, Alt and the game's
// Num Lock bit. The window names its keys from SDL's key events, the browser
// from KeyboardEvent.code; both then come here. Printable characters are
// typed text instead, so that the player's own layout decides them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vizer {

enum class PcKey {
  up,
  down,
  left,
  right,
  home,
  end,
  page_up,
  page_down,
  insert,
  del,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  enter,
  backspace,
  tab,
  escape,
  keypad_0,
  keypad_1,
  keypad_2,
  keypad_3,
  keypad_4,
  keypad_5,
  keypad_6,
  keypad_7,
  keypad_8,
  keypad_9,
  keypad_period,
  keypad_plus,
  keypad_minus,
  keypad_multiply,
  keypad_divide,
  keypad_enter,
  num_lock,
  caps_lock,
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // The left Alt alone: the right one is AltGr on many layouts, which types.
  bool left_alt = false;
};

// The key whose KeyboardEvent.code this is ("ArrowUp", "F5", "Numpad7"…).
std::optional<PcKey> pc_key_of_code(std::string_view code);

// The key's KeyboardEvent.code.
std::string_view code_of(PcKey key);

// The keystroke the key gives, or nothing for a key that gives none (the
// keypad's 5 with Num Lock off, the lock keys). On the keypad, Shift turns
// the game's Num Lock round while it is held, as on a PC.
std::optional<std::string> keystroke_of(PcKey key, Modifiers held, bool num_lock);

bool is_keypad(PcKey key);

struct KeyPress {
  PcKey key;
  Modifiers held;
};

// The plainest press that gives `keystroke` with Num Lock off: a key off the
// keypad, with nothing held before Shift, Shift before Ctrl and Ctrl before
// Alt. Nothing for a keystroke that only typed text gives (letters, digits,
// the space bar, punctuation).
std::optional<KeyPress> key_press_of(std::string_view keystroke);

// The shift-state bit that a lock key flips (Num Lock 0x20, Caps Lock 0x40).
std::optional<std::uint8_t> lock_bit_of(PcKey key);

// The keystrokes of typed text (UTF-8): one per character that code page 437
// has. With the left Alt held nothing is typed, as a PC types no character
// for Alt and a letter.
std::vector<std::string> keystrokes_of_text(std::string_view utf8, Modifiers held);

}  // namespace vizer
