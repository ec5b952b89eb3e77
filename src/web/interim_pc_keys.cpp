/*
 * Turns browser key names and typed text into the keystroke strings the game reads: one character
 * for a typing key, or NUL plus a scan code for a cursor or function key. pc_key_of_code names the
 * key, and the caller then asks lock_bit_of and keystroke_of about it. Keys without a name here go
 * through keystrokes_of_text, which relies on the character the layout gives.
 */
#include "web/interim_pc_keys.h"

#include <array>

#include "output/cp437.h"

namespace vizer {
namespace {

struct Named {
  std::string_view code;
  PcKey key;
};
// The size must match the rows: a spare element would have an empty code and make an empty string
// find PcKey::up.
constexpr std::array<Named, 42> named = {{
    {"ArrowUp", PcKey::up},
    {"ArrowDown", PcKey::down},
    {"ArrowLeft", PcKey::left},
    {"ArrowRight", PcKey::right},
    {"Home", PcKey::home},
    {"End", PcKey::end},
    {"PageUp", PcKey::page_up},
    {"PageDown", PcKey::page_down},
    {"Insert", PcKey::insert},
    {"Delete", PcKey::del},
    {"F1", PcKey::f1},
    {"F2", PcKey::f2},
    {"F3", PcKey::f3},
    {"F4", PcKey::f4},
    {"F5", PcKey::f5},
    {"F6", PcKey::f6},
    {"F7", PcKey::f7},
    {"F8", PcKey::f8},
    {"F9", PcKey::f9},
    {"F10", PcKey::f10},
    {"Enter", PcKey::enter},
    {"Backspace", PcKey::backspace},
    {"Tab", PcKey::tab},
    {"Escape", PcKey::escape},
    {"Numpad0", PcKey::keypad_0},
    {"Numpad1", PcKey::keypad_1},
    {"Numpad2", PcKey::keypad_2},
    {"Numpad3", PcKey::keypad_3},
    {"Numpad4", PcKey::keypad_4},
    {"Numpad5", PcKey::keypad_5},
    {"Numpad6", PcKey::keypad_6},
    {"Numpad7", PcKey::keypad_7},
    {"Numpad8", PcKey::keypad_8},
    {"Numpad9", PcKey::keypad_9},
    {"NumpadDecimal", PcKey::keypad_period},
    {"NumpadAdd", PcKey::keypad_plus},
    {"NumpadSubtract", PcKey::keypad_minus},
    {"NumpadMultiply", PcKey::keypad_multiply},
    {"NumpadDivide", PcKey::keypad_divide},
    {"NumpadEnter", PcKey::keypad_enter},
    {"NumLock", PcKey::num_lock},
    {"CapsLock", PcKey::caps_lock},
}};

// The scan code that follows the NUL, for each modifier. F1 gives 59 alone, 84 with Shift, 94 with
// Ctrl and 104 with Alt; the cursor keys have the same code with Shift as without.
struct Extended {
  PcKey key;
  int plain, shift, ctrl, alt;
};
constexpr std::array<Extended, 20> extended_keys = {{
    {PcKey::up, 72, 72, 141, 152},      {PcKey::down, 80, 80, 145, 160},
    {PcKey::left, 75, 75, 115, 155},    {PcKey::right, 77, 77, 116, 157},
    {PcKey::home, 71, 71, 119, 151},    {PcKey::end, 79, 79, 117, 159},
    {PcKey::page_up, 73, 73, 132, 153}, {PcKey::page_down, 81, 81, 118, 161},
    {PcKey::insert, 82, 82, 146, 162},  {PcKey::del, 83, 83, 147, 163},
    {PcKey::f1, 59, 84, 94, 104},       {PcKey::f2, 60, 85, 95, 105},
    {PcKey::f3, 61, 86, 96, 106},       {PcKey::f4, 62, 87, 97, 107},
    {PcKey::f5, 63, 88, 98, 108},       {PcKey::f6, 64, 89, 99, 109},
    {PcKey::f7, 65, 90, 100, 110},      {PcKey::f8, 66, 91, 101, 111},
    {PcKey::f9, 67, 92, 102, 112},      {PcKey::f10, 68, 93, 103, 113},
}};

struct Pad {
  PcKey key;
  char character;
  // Scan code sent when the key acts as a cursor key; 0 means it then sends nothing.
  int without_num_lock;
};
constexpr std::array<Pad, 11> pad = {{
    {PcKey::keypad_7, '7', 71},
    {PcKey::keypad_8, '8', 72},
    {PcKey::keypad_9, '9', 73},
    {PcKey::keypad_4, '4', 75},
    {PcKey::keypad_5, '5', 0},
    {PcKey::keypad_6, '6', 77},
    {PcKey::keypad_1, '1', 79},
    {PcKey::keypad_2, '2', 80},
    {PcKey::keypad_3, '3', 81},
    {PcKey::keypad_0, '0', 82},
    {PcKey::keypad_period, '.', 83},
}};

std::string extended(int scan) {
  // The braces build a string of exactly two characters, where a C string would end at the NUL.
  // Codes above 127, such as 141, keep their bits in the cast even where char is signed.
  return std::string{'\0', static_cast<char>(scan)};
}

}  // namespace

std::optional<PcKey> pc_key_of_code(std::string_view code) {
  for (const auto& n : named) {
    if (n.code == code) return n.key;
  }
  return std::nullopt;
}

// Keypad digits and the period are settled first and ignore Ctrl and Alt. A key that gives no
// keystroke returns nullopt.
std::optional<std::string> keystroke_of(PcKey key, Modifiers modifiers, bool num_lock) {
  for (const auto& p : pad) {
    if (p.key != key) continue;
    // Shift reverses Num Lock: keypad_8 types "8" when just one of them is on, and sends scan code
    // 72, the same as Up, when both or neither are.
    if (num_lock != modifiers.shift) return std::string(1, p.character);
    if (p.without_num_lock == 0) return std::nullopt;
    return extended(p.without_num_lock);
  }
  for (const auto& e : extended_keys) {
    if (e.key != key) continue;
    // With several modifiers held, Alt wins over Ctrl, and Ctrl over Shift.
    if (modifiers.alt) return extended(e.alt);
    if (modifiers.ctrl) return extended(e.ctrl);
    if (modifiers.shift) return extended(e.shift);
    return extended(e.plain);
  }
  switch (key) {
    case PcKey::enter:
    case PcKey::keypad_enter:
      return std::string(1, '\r');
    case PcKey::backspace:
      return std::string(1, '\b');
    case PcKey::tab:
      return std::string(1, '\t');
    case PcKey::escape:
      return std::string(1, '\x1b');
    case PcKey::keypad_plus:
      return std::string(1, '+');
    case PcKey::keypad_minus:
      return std::string(1, '-');
    case PcKey::keypad_multiply:
      return std::string(1, '*');
    case PcKey::keypad_divide:
      return std::string(1, '/');
    // Only the two lock keys get here; they change state instead of typing.
    default:
      return std::nullopt;
  }
}

// The bit's position in the keyboard buffer's shift_state, ready to be XORed in.
std::optional<std::uint8_t> lock_bit_of(PcKey key) {
  if (key == PcKey::num_lock) return std::uint8_t{0x20};
  if (key == PcKey::caps_lock) return std::uint8_t{0x40};
  return std::nullopt;
}

std::vector<std::string> keystrokes_of_text(std::string_view utf8, Modifiers modifiers) {
  std::vector<std::string> out;
  // Text with the left Alt held is dropped; the other modifiers are not looked at, since the
  // layout has already applied them.
  if (modifiers.left_alt) return out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the sequence length, and the mask below strips them. For C3
    // A9, C3 >> 5 is 6, so the length is 2; C3 & 1F is 3, and 3 << 6 joined with 29 hex gives 233,
    // "é".
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // The bound keeps a sequence cut off at the end of the text from being read past it.
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    // Characters for which cp437_of_typed has no code are skipped, so the result can be shorter
    // than the text, or empty.
    if (auto code = cp437_of_typed(c)) out.emplace_back(1, static_cast<char>(*code));
  }
  return out;
}

}  // namespace vizer
