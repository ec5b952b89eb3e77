#pragma once
// The keystrokes of a PC keyboard as the game reads them: one character for
// an ordinary key, or character 0 followed by the key's scan code for a
// cursor or function key. Every part of the program that names a key (the
// key loop, the replay script, the front-ends' key tables, the tests) spells
// it through this one vocabulary.

#include <array>
#include <string>
#include <string_view>

#include "host/ascii.h"

namespace vizer::keystroke {

inline std::string extended(int scan_code) {
  return std::string{'\0', static_cast<char>(scan_code)};
}

inline const std::string esc = "\x1b";
inline const std::string enter = "\r";
inline const std::string tab = "\t";
inline const std::string backspace = "\b";

// The modifier that decides a cursor or function key's scan code; with more
// than one held, Alt wins over Ctrl and Ctrl over Shift.
enum class Modifier { none, shift, ctrl, alt };

// The grey cursor keys, in the order of cursor_keys.
enum class CursorKey { up, down, left, right, home, end, page_up, page_down, insert, del };

struct CursorKeyCodes {
  CursorKey key;
  std::string_view name;          // as the replay script spells it
  std::array<int, 4> scan_codes;  // by Modifier: none, Shift, Ctrl, Alt
};

inline constexpr auto cursor_keys = std::to_array<CursorKeyCodes>({
    {CursorKey::up, "Up", {72, 72, 141, 152}},
    {CursorKey::down, "Down", {80, 80, 145, 160}},
    {CursorKey::left, "Left", {75, 75, 115, 155}},
    {CursorKey::right, "Right", {77, 77, 116, 157}},
    {CursorKey::home, "Home", {71, 71, 119, 151}},
    {CursorKey::end, "End", {79, 79, 117, 159}},
    {CursorKey::page_up, "PgUp", {73, 73, 132, 153}},
    {CursorKey::page_down, "PgDn", {81, 81, 118, 161}},
    {CursorKey::insert, "Ins", {82, 82, 146, 162}},
    {CursorKey::del, "Del", {83, 83, 147, 163}},
});

constexpr bool cursor_keys_in_order() {
  for (std::size_t i = 0; i < cursor_keys.size(); ++i) {
    if (static_cast<std::size_t>(cursor_keys[i].key) != i) return false;
  }
  return true;
}
static_assert(cursor_keys_in_order());

inline std::string cursor_key(CursorKey key, Modifier held = Modifier::none) {
  const auto& codes = cursor_keys[static_cast<std::size_t>(key)];
  return extended(codes.scan_codes[static_cast<std::size_t>(held)]);
}

inline constexpr int function_key_count = 10;

// Scan codes of F1, by Modifier; F2 to F10 follow each in turn.
inline constexpr auto f1_scan_codes = std::to_array({59, 84, 94, 104});

// F1 to F10 (n = 1 to 10).
inline std::string function_key(int n, Modifier held = Modifier::none) {
  return extended(f1_scan_codes[static_cast<std::size_t>(held)] + n - 1);
}

// A key upper-cased in every character, as the game reads keys: a scan code
// from 97 to 122 becomes the one 32 below it.
inline std::string upper_case(std::string key) {
  for (char& c : key) c = ascii_upper(c);
  return key;
}

}  // namespace vizer::keystroke
