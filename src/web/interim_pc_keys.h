/*
 * Declares the key names and modifiers shared by the lookups, which give nullopt or an empty
 * vector for input that yields nothing.
 */
#pragma once
// Stand-in for the shared key table until it lands in the core (same names).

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
  // alt selects the Alt scan codes in keystroke_of, while left_alt alone suppresses typed text, so
  // characters typed with alt set but not left_alt still come through.
  bool shift = false, ctrl = false, alt = false, left_alt = false;
};

std::optional<PcKey> pc_key_of_code(std::string_view code);
std::optional<std::string> keystroke_of(PcKey key, Modifiers held, bool num_lock);
std::optional<std::uint8_t> lock_bit_of(PcKey key);
std::vector<std::string> keystrokes_of_text(std::string_view utf8, Modifiers modifiers);

}  // namespace vizer
