#include "web/interim_pc_keys.h"

#include <array>

#include "output/cp437.h"

namespace vizer {
namespace {

struct Named {
  std::string_view code;
  Key key;
};
constexpr std::array<Named, 42> named = {{
    {"ArrowUp", Key::up}, {"ArrowDown", Key::down}, {"ArrowLeft", Key::left},
    {"ArrowRight", Key::right}, {"Home", Key::home}, {"End", Key::end},
    {"PageUp", Key::page_up}, {"PageDown", Key::page_down}, {"Insert", Key::insert},
    {"Delete", Key::del}, {"F1", Key::f1}, {"F2", Key::f2}, {"F3", Key::f3}, {"F4", Key::f4},
    {"F5", Key::f5}, {"F6", Key::f6}, {"F7", Key::f7}, {"F8", Key::f8}, {"F9", Key::f9},
    {"F10", Key::f10}, {"Enter", Key::enter}, {"Backspace", Key::backspace}, {"Tab", Key::tab},
    {"Escape", Key::escape}, {"Numpad0", Key::keypad_0}, {"Numpad1", Key::keypad_1},
    {"Numpad2", Key::keypad_2}, {"Numpad3", Key::keypad_3}, {"Numpad4", Key::keypad_4},
    {"Numpad5", Key::keypad_5}, {"Numpad6", Key::keypad_6}, {"Numpad7", Key::keypad_7},
    {"Numpad8", Key::keypad_8}, {"Numpad9", Key::keypad_9}, {"NumpadDecimal", Key::keypad_period},
    {"NumpadAdd", Key::keypad_plus}, {"NumpadSubtract", Key::keypad_minus},
    {"NumpadMultiply", Key::keypad_multiply}, {"NumpadDivide", Key::keypad_divide},
    {"NumpadEnter", Key::keypad_enter}, {"NumLock", Key::num_lock}, {"CapsLock", Key::caps_lock},
}};

struct Extended {
  Key key;
  int plain, shift, ctrl, alt;
};
constexpr std::array<Extended, 20> extended_keys = {{
    {Key::up, 72, 72, 141, 152},     {Key::down, 80, 80, 145, 160},
    {Key::left, 75, 75, 115, 155},   {Key::right, 77, 77, 116, 157},
    {Key::home, 71, 71, 119, 151},   {Key::end, 79, 79, 117, 159},
    {Key::page_up, 73, 73, 132, 153}, {Key::page_down, 81, 81, 118, 161},
    {Key::insert, 82, 82, 146, 162}, {Key::del, 83, 83, 147, 163},
    {Key::f1, 59, 84, 94, 104},      {Key::f2, 60, 85, 95, 105},
    {Key::f3, 61, 86, 96, 106},      {Key::f4, 62, 87, 97, 107},
    {Key::f5, 63, 88, 98, 108},      {Key::f6, 64, 89, 99, 109},
    {Key::f7, 65, 90, 100, 110},     {Key::f8, 66, 91, 101, 111},
    {Key::f9, 67, 92, 102, 112},     {Key::f10, 68, 93, 103, 113},
}};

struct Pad {
  Key key;
  char character;
  int without_num_lock;
};
constexpr std::array<Pad, 11> pad = {{
    {Key::keypad_7, '7', 71}, {Key::keypad_8, '8', 72}, {Key::keypad_9, '9', 73},
    {Key::keypad_4, '4', 75}, {Key::keypad_5, '5', 0},  {Key::keypad_6, '6', 77},
    {Key::keypad_1, '1', 79}, {Key::keypad_2, '2', 80}, {Key::keypad_3, '3', 81},
    {Key::keypad_0, '0', 82}, {Key::keypad_period, '.', 83},
}};

std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

}  // namespace

std::optional<Key> key_of_code(std::string_view dom_code) {
  for (const auto& n : named) {
    if (n.code == dom_code) return n.key;
  }
  return Key::text;
}

std::optional<std::string> keystroke_of(Key key, Modifiers modifiers, bool num_lock) {
  for (const auto& p : pad) {
    if (p.key != key) continue;
    if (num_lock != modifiers.shift) return std::string(1, p.character);
    if (p.without_num_lock == 0) return std::nullopt;
    return extended(p.without_num_lock);
  }
  for (const auto& e : extended_keys) {
    if (e.key != key) continue;
    if (modifiers.alt) return extended(e.alt);
    if (modifiers.ctrl) return extended(e.ctrl);
    if (modifiers.shift) return extended(e.shift);
    return extended(e.plain);
  }
  switch (key) {
    case Key::enter:
    case Key::keypad_enter: return std::string(1, '\r');
    case Key::backspace: return std::string(1, '\b');
    case Key::tab: return std::string(1, '\t');
    case Key::escape: return std::string(1, '\x1b');
    case Key::keypad_plus: return std::string(1, '+');
    case Key::keypad_minus: return std::string(1, '-');
    case Key::keypad_multiply: return std::string(1, '*');
    case Key::keypad_divide: return std::string(1, '/');
    default: return std::nullopt;
  }
}

bool types_text(Key key) { return key == Key::text; }

std::vector<std::string> keystrokes_of_text(std::string_view utf8, Modifiers modifiers) {
  std::vector<std::string> out;
  if (modifiers.left_alt) return out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    if (auto code = cp437_of_typed(c)) out.emplace_back(1, static_cast<char>(*code));
  }
  return out;
}

}  // namespace vizer
