/*
 * Fixed tables tie each key to its browser code name and, for the keypad and plain character keys,
 * to what it types. keystroke_of() looks in those tables first and works out cursor and function
 * keys from their place in the enum. key_press_of() has no table of its own: it runs candidate
 * presses through keystroke_of() until one matches, so the two directions cannot drift apart.
 * Typed text takes a separate path through code page 437.
 */
#include "keymap/pc_keys.h"

#include <array>

#include "host/host.h"
#include "host/keystroke.h"
#include "output/cp437.h"
#include "output/utf8.h"

namespace vizer {
namespace {

using keystroke::CursorKey;
using keystroke::Modifier;

// Only one modifier counts when several are held: Ctrl+Shift+F1 is taken as Ctrl+F1, and Alt wins
// over both.
Modifier decisive(Modifiers held) {
  if (held.alt) return Modifier::alt;
  if (held.ctrl) return Modifier::ctrl;
  if (held.shift) return Modifier::shift;
  return Modifier::none;
}

struct CodeName {
  PcKey key;
  std::string_view code;
};

// Serves lookups both ways and is also the list of keys key_press_of() tries, so a key left out
// here has no code and is never offered as a press.
constexpr auto code_names = std::to_array<CodeName>({
    {PcKey::up, "ArrowUp"},
    {PcKey::down, "ArrowDown"},
    {PcKey::left, "ArrowLeft"},
    {PcKey::right, "ArrowRight"},
    {PcKey::home, "Home"},
    {PcKey::end, "End"},
    {PcKey::page_up, "PageUp"},
    {PcKey::page_down, "PageDown"},
    {PcKey::insert, "Insert"},
    {PcKey::del, "Delete"},
    {PcKey::f1, "F1"},
    {PcKey::f2, "F2"},
    {PcKey::f3, "F3"},
    {PcKey::f4, "F4"},
    {PcKey::f5, "F5"},
    {PcKey::f6, "F6"},
    {PcKey::f7, "F7"},
    {PcKey::f8, "F8"},
    {PcKey::f9, "F9"},
    {PcKey::f10, "F10"},
    {PcKey::enter, "Enter"},
    {PcKey::backspace, "Backspace"},
    {PcKey::tab, "Tab"},
    {PcKey::escape, "Escape"},
    {PcKey::keypad_0, "Numpad0"},
    {PcKey::keypad_1, "Numpad1"},
    {PcKey::keypad_2, "Numpad2"},
    {PcKey::keypad_3, "Numpad3"},
    {PcKey::keypad_4, "Numpad4"},
    {PcKey::keypad_5, "Numpad5"},
    {PcKey::keypad_6, "Numpad6"},
    {PcKey::keypad_7, "Numpad7"},
    {PcKey::keypad_8, "Numpad8"},
    {PcKey::keypad_9, "Numpad9"},
    {PcKey::keypad_period, "NumpadDecimal"},
    {PcKey::keypad_plus, "NumpadAdd"},
    {PcKey::keypad_minus, "NumpadSubtract"},
    {PcKey::keypad_multiply, "NumpadMultiply"},
    {PcKey::keypad_divide, "NumpadDivide"},
    {PcKey::keypad_enter, "NumpadEnter"},
    {PcKey::num_lock, "NumLock"},
    {PcKey::caps_lock, "CapsLock"},
});

// The keypad's keys that depend on Num Lock: their character with it on,
// their cursor key with it off (none for the 5 in the middle).
struct KeypadKey {
  PcKey key;
  char character;
  std::optional<CursorKey> without_num_lock;
};

constexpr auto keypad_keys = std::to_array<KeypadKey>({
    {PcKey::keypad_7, '7', CursorKey::home},
    {PcKey::keypad_8, '8', CursorKey::up},
    {PcKey::keypad_9, '9', CursorKey::page_up},
    {PcKey::keypad_4, '4', CursorKey::left},
    {PcKey::keypad_5, '5', std::nullopt},
    {PcKey::keypad_6, '6', CursorKey::right},
    {PcKey::keypad_1, '1', CursorKey::end},
    {PcKey::keypad_2, '2', CursorKey::down},
    {PcKey::keypad_3, '3', CursorKey::page_down},
    {PcKey::keypad_0, '0', CursorKey::insert},
    {PcKey::keypad_period, '.', CursorKey::del},
});

// Keys that give one character whatever is held.
struct CharacterKey {
  PcKey key;
  char character;
};

constexpr auto character_keys = std::to_array<CharacterKey>({
    {PcKey::enter, '\r'},
    {PcKey::keypad_enter, '\r'},
    {PcKey::backspace, '\b'},
    {PcKey::tab, '\t'},
    {PcKey::escape, '\x1b'},
    {PcKey::keypad_plus, '+'},
    {PcKey::keypad_minus, '-'},
    {PcKey::keypad_multiply, '*'},
    {PcKey::keypad_divide, '/'},
});

// Relies on the declaration order of PcKey: a key added inside one of the tested runs joins that
// run and shifts the offsets computed from it.
constexpr bool in_range(PcKey key, PcKey first, PcKey last) {
  return key >= first && key <= last;
}

// The cursor keys come in the order of their keystrokes' table.
static_assert(static_cast<int>(PcKey::del) - static_cast<int>(PcKey::up) ==
              static_cast<int>(CursorKey::del) - static_cast<int>(CursorKey::up));

}  // namespace

std::optional<PcKey> pc_key_of_code(std::string_view code) {
  for (const CodeName& name : code_names) {
    if (name.code == code) return name.key;
  }
  return std::nullopt;
}

std::string_view code_of(PcKey key) {
  for (const CodeName& name : code_names) {
    if (name.key == key) return name.code;
  }
  return {};
}

std::optional<std::string> keystroke_of(PcKey key, Modifiers held, bool num_lock) {
  for (const KeypadKey& k : keypad_keys) {
    if (k.key != key) continue;
    // Shift inverts Num Lock, so the character comes when exactly one of them is on: keypad 7
    // gives '7' with Num Lock alone or Shift alone, and Home with both or neither. Ctrl and Alt
    // play no part here.
    if (num_lock != held.shift) return std::string(1, k.character);
    if (!k.without_num_lock) return std::nullopt;
    return keystroke::cursor_key(*k.without_num_lock);
  }
  for (const CharacterKey& k : character_keys) {
    if (k.key == key) return std::string(1, k.character);
  }
  if (in_range(key, PcKey::up, PcKey::del)) {
    // The offset from PcKey::up is used directly as the CursorKey value, so left, two places after
    // up, becomes value 2. Both enums must keep the same order, with CursorKey::up at 0.
    const auto cursor = static_cast<CursorKey>(static_cast<int>(key) - static_cast<int>(PcKey::up));
    return keystroke::cursor_key(cursor, decisive(held));
  }
  if (in_range(key, PcKey::f1, PcKey::f10)) {
    // Function keys are numbered from 1: f5 lies 4 places after f1 and gives 5.
    const int n = static_cast<int>(key) - static_cast<int>(PcKey::f1) + 1;
    return keystroke::function_key(n, decisive(held));
  }
  return std::nullopt;
}

bool is_keypad(PcKey key) {
  return in_range(key, PcKey::keypad_0, PcKey::keypad_enter);
}

std::optional<KeyPress> key_press_of(std::string_view keystroke) {
  const auto presses = std::to_array<Modifiers>({
      {},
      {.shift = true},
      {.ctrl = true},
      {.alt = true, .left_alt = true},
  });
  // Modifiers form the outer loop so that a press with nothing held is found before any with a
  // modifier, whatever the key order. Shift+Enter also gives '\r', for instance, but plain Enter
  // is met first.
  for (const Modifiers& held : presses) {
    for (const CodeName& name : code_names) {
      // Without this, '+' would come back as the keypad's plus key; it is meant to yield nothing,
      // as typed text gives it.
      if (is_keypad(name.key)) continue;
      // A key without a keystroke, such as Caps Lock, returns an empty optional, which equals no
      // string, so it never matches.
      if (keystroke_of(name.key, held, false) == keystroke) return KeyPress{name.key, held};
    }
  }
  return std::nullopt;
}

std::optional<std::uint8_t> lock_bit_of(PcKey key) {
  if (key == PcKey::num_lock) return lock_bit::num_lock;
  if (key == PcKey::caps_lock) return lock_bit::caps_lock;
  return std::nullopt;
}

std::vector<std::string> keystrokes_of_text(std::string_view utf8, Modifiers held) {
  std::vector<std::string> keystrokes;
  // Tests left_alt rather than alt, so text typed with the right Alt as AltGr still gets through.
  if (held.left_alt) return keystrokes;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // next_code_point() moves i forward, which is what ends the loop. A character the code page
    // lacks is skipped without a keystroke: "é€" gives one string, the single byte 0x82 for é, and
    // nothing for the euro sign.
    if (auto code = cp437_of_typed(next_code_point(utf8, i))) {
      keystrokes.emplace_back(1, static_cast<char>(*code));
    }
  }
  return keystrokes;
}

}  // namespace vizer
