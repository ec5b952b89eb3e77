/*
 * Turns an SDL key event into a PC keystroke in two steps. Two tables give the key its PcKey, then
 * the shared functions of keymap/pc_keys.h turn that PcKey, with the modifiers and the Num Lock
 * bit passed in, into a keystroke or a lock bit. A key in neither table gives nullopt, which
 * leaves letters and digits to the text input path. No state is kept here: the caller supplies the
 * game's Num Lock bit with each call.
 */
#include "window/key_mapping.h"

#include <array>

#include "keymap/pc_keys.h"

namespace vizer {
namespace {

// SDL's names of the keys of the shared table. The grey keys go by their
// key code, which follows the layout as the PC's did; the keypad by its
// scan code, the same key whatever Num Lock says.
struct SdlKeyCode {
  SDL_Keycode sym;
  PcKey key;
};

constexpr auto sdl_key_codes = std::to_array<SdlKeyCode>({
    {SDLK_UP, PcKey::up},
    {SDLK_DOWN, PcKey::down},
    {SDLK_LEFT, PcKey::left},
    {SDLK_RIGHT, PcKey::right},
    {SDLK_HOME, PcKey::home},
    {SDLK_END, PcKey::end},
    {SDLK_PAGEUP, PcKey::page_up},
    {SDLK_PAGEDOWN, PcKey::page_down},
    {SDLK_INSERT, PcKey::insert},
    {SDLK_DELETE, PcKey::del},
    {SDLK_F1, PcKey::f1},
    {SDLK_F2, PcKey::f2},
    {SDLK_F3, PcKey::f3},
    {SDLK_F4, PcKey::f4},
    {SDLK_F5, PcKey::f5},
    {SDLK_F6, PcKey::f6},
    {SDLK_F7, PcKey::f7},
    {SDLK_F8, PcKey::f8},
    {SDLK_F9, PcKey::f9},
    {SDLK_F10, PcKey::f10},
    {SDLK_RETURN, PcKey::enter},
    {SDLK_BACKSPACE, PcKey::backspace},
    {SDLK_TAB, PcKey::tab},
    {SDLK_ESCAPE, PcKey::escape},
    {SDLK_NUMLOCKCLEAR, PcKey::num_lock},
    {SDLK_CAPSLOCK, PcKey::caps_lock},
});

struct SdlScanCode {
  SDL_Scancode scancode;
  PcKey key;
};

constexpr auto sdl_keypad_codes = std::to_array<SdlScanCode>({
    {SDL_SCANCODE_KP_0, PcKey::keypad_0},
    {SDL_SCANCODE_KP_1, PcKey::keypad_1},
    {SDL_SCANCODE_KP_2, PcKey::keypad_2},
    {SDL_SCANCODE_KP_3, PcKey::keypad_3},
    {SDL_SCANCODE_KP_4, PcKey::keypad_4},
    {SDL_SCANCODE_KP_5, PcKey::keypad_5},
    {SDL_SCANCODE_KP_6, PcKey::keypad_6},
    {SDL_SCANCODE_KP_7, PcKey::keypad_7},
    {SDL_SCANCODE_KP_8, PcKey::keypad_8},
    {SDL_SCANCODE_KP_9, PcKey::keypad_9},
    {SDL_SCANCODE_KP_PERIOD, PcKey::keypad_period},
    {SDL_SCANCODE_KP_PLUS, PcKey::keypad_plus},
    {SDL_SCANCODE_KP_MINUS, PcKey::keypad_minus},
    {SDL_SCANCODE_KP_MULTIPLY, PcKey::keypad_multiply},
    {SDL_SCANCODE_KP_DIVIDE, PcKey::keypad_divide},
    {SDL_SCANCODE_KP_ENTER, PcKey::keypad_enter},
});

std::optional<PcKey> keypad_key_of(SDL_Scancode scancode) {
  for (const auto& k : sdl_keypad_codes) {
    if (k.scancode == scancode) return k.key;
  }
  return std::nullopt;
}

// The keypad scan code decides before the key code is looked at, so a keypad key stays one
// whatever sym it carries. Num Lock is not in the keypad table and is found by its key code.
std::optional<PcKey> pc_key_of(const SDL_Keysym& key) {
  if (auto keypad = keypad_key_of(key.scancode)) return keypad;
  for (const auto& k : sdl_key_codes) {
    if (k.sym == key.sym) return k.key;
  }
  return std::nullopt;
}

// KMOD_ALT covers both Alt keys, so a held left Alt sets the third and the fourth flag, a right
// Alt the third alone.
Modifiers modifiers_of(std::uint16_t mod) {
  return Modifiers{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0,
                   (mod & KMOD_LALT) != 0};
}

}  // namespace

std::optional<std::string> keystroke_of_key(const SDL_Keysym& key, bool num_lock) {
  const auto pc_key = pc_key_of(key);
  if (!pc_key) return std::nullopt;
  return keystroke_of(*pc_key, modifiers_of(key.mod), num_lock);
}

bool is_keypad_key(SDL_Scancode scancode) {
  return keypad_key_of(scancode).has_value();
}

std::optional<std::uint8_t> lock_bit_of_key(const SDL_Keysym& key) {
  const auto pc_key = pc_key_of(key);
  return pc_key ? lock_bit_of(*pc_key) : std::nullopt;
}

// The Modifiers argument selects the shared overload; passing the raw SDL bits on would call this
// function again without end.
std::vector<std::string> keystrokes_of_text(std::string_view utf8, std::uint16_t modifiers) {
  return vizer::keystrokes_of_text(utf8, modifiers_of(modifiers));
}

}  // namespace vizer
