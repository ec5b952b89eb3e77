#include "platform/key_mapping.h"

#include <array>

#include "display/host.h"
#include "output/cp437.h"

namespace vizer {
namespace {

std::string extended(int scan_code) {
  return std::string{'\0', static_cast<char>(scan_code)};
}

// Scan codes of the grey cursor keys and the function keys, plain and with
// Shift, Ctrl and Alt held (Alt wins over Ctrl, Ctrl over Shift).
struct ExtendedKey {
  SDL_Keycode key;
  int plain, shift, ctrl, alt;
};

constexpr std::array<ExtendedKey, 20> extended_keys = {{
    {SDLK_UP, 72, 72, 141, 152},     {SDLK_DOWN, 80, 80, 145, 160},
    {SDLK_LEFT, 75, 75, 115, 155},   {SDLK_RIGHT, 77, 77, 116, 157},
    {SDLK_HOME, 71, 71, 119, 151},   {SDLK_END, 79, 79, 117, 159},
    {SDLK_PAGEUP, 73, 73, 132, 153}, {SDLK_PAGEDOWN, 81, 81, 118, 161},
    {SDLK_INSERT, 82, 82, 146, 162}, {SDLK_DELETE, 83, 83, 147, 163},
    {SDLK_F1, 59, 84, 94, 104},      {SDLK_F2, 60, 85, 95, 105},
    {SDLK_F3, 61, 86, 96, 106},      {SDLK_F4, 62, 87, 97, 107},
    {SDLK_F5, 63, 88, 98, 108},      {SDLK_F6, 64, 89, 99, 109},
    {SDLK_F7, 65, 90, 100, 110},     {SDLK_F8, 66, 91, 101, 111},
    {SDLK_F9, 67, 92, 102, 112},     {SDLK_F10, 68, 93, 103, 113},
}};

struct CharacterKey {
  SDL_Keycode key;
  char character;
};

constexpr std::array<CharacterKey, 5> character_keys = {{
    {SDLK_RETURN, '\r'},
    {SDLK_KP_ENTER, '\r'},
    {SDLK_BACKSPACE, '\b'},
    {SDLK_TAB, '\t'},
    {SDLK_ESCAPE, '\x1b'},
}};

// The keypad: its character with Num Lock on, its cursor key's scan code
// with Num Lock off (0: none, as for the 5 in the middle).
struct KeypadKey {
  SDL_Scancode scancode;
  char character;
  int scan_code_without_num_lock;
};

constexpr std::array<KeypadKey, 11> keypad_keys = {{
    {SDL_SCANCODE_KP_7, '7', 71},
    {SDL_SCANCODE_KP_8, '8', 72},
    {SDL_SCANCODE_KP_9, '9', 73},
    {SDL_SCANCODE_KP_4, '4', 75},
    {SDL_SCANCODE_KP_5, '5', 0},
    {SDL_SCANCODE_KP_6, '6', 77},
    {SDL_SCANCODE_KP_1, '1', 79},
    {SDL_SCANCODE_KP_2, '2', 80},
    {SDL_SCANCODE_KP_3, '3', 81},
    {SDL_SCANCODE_KP_0, '0', 82},
    {SDL_SCANCODE_KP_PERIOD, '.', 83},
}};

// Keypad keys that are the same with Num Lock on or off.
struct KeypadSign {
  SDL_Scancode scancode;
  char character;
};

constexpr std::array<KeypadSign, 5> keypad_signs = {{
    {SDL_SCANCODE_KP_PLUS, '+'},
    {SDL_SCANCODE_KP_MINUS, '-'},
    {SDL_SCANCODE_KP_MULTIPLY, '*'},
    {SDL_SCANCODE_KP_DIVIDE, '/'},
    {SDL_SCANCODE_KP_ENTER, '\r'},
}};

// Decodes one UTF-8 character at text[i] and moves i past it; malformed
// bytes decode as U+FFFD, which no key types.
char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  return c;
}

}  // namespace

std::optional<std::string> keystroke_of_key(const SDL_Keysym& key, bool num_lock) {
  for (const auto& k : keypad_keys) {
    if (k.scancode != key.scancode) continue;
    // As on a PC, Shift turns the keypad's Num Lock round while it is held.
    const bool digits = num_lock != ((key.mod & KMOD_SHIFT) != 0);
    if (digits) return std::string(1, k.character);
    if (k.scan_code_without_num_lock == 0) return std::nullopt;
    return extended(k.scan_code_without_num_lock);
  }
  for (const auto& k : keypad_signs) {
    if (k.scancode == key.scancode) return std::string(1, k.character);
  }
  for (const auto& k : extended_keys) {
    if (k.key != key.sym) continue;
    if ((key.mod & KMOD_ALT) != 0) return extended(k.alt);
    if ((key.mod & KMOD_CTRL) != 0) return extended(k.ctrl);
    if ((key.mod & KMOD_SHIFT) != 0) return extended(k.shift);
    return extended(k.plain);
  }
  for (const auto& k : character_keys) {
    if (k.key == key.sym) return std::string(1, k.character);
  }
  return std::nullopt;
}

bool is_keypad_key(SDL_Scancode scancode) {
  for (const auto& k : keypad_keys) {
    if (k.scancode == scancode) return true;
  }
  for (const auto& k : keypad_signs) {
    if (k.scancode == scancode) return true;
  }
  return false;
}

std::optional<std::uint8_t> lock_bit_of_key(const SDL_Keysym& key) {
  if (key.sym == SDLK_NUMLOCKCLEAR) return lock_bit::num_lock;
  if (key.sym == SDLK_CAPSLOCK) return lock_bit::caps_lock;
  return std::nullopt;
}

std::vector<std::string> keystrokes_of_text(std::string_view utf8, std::uint16_t modifiers) {
  std::vector<std::string> keystrokes;
  // Only the left Alt: the right one is AltGr on many layouts, which types.
  if ((modifiers & KMOD_LALT) != 0) return keystrokes;
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (auto code = cp437_of_typed(next_code_point(utf8, i))) {
      keystrokes.emplace_back(1, static_cast<char>(*code));
    }
  }
  return keystrokes;
}

}  // namespace vizer
