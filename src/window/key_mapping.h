#pragma once
// From SDL's keyboard events to the keystrokes of a PC keyboard, through the
// key table that every front-end shares (keymap/pc_keys.h): this file only
// names SDL's keys in it. Printable characters arrive as SDL text input, so
// that the player's own layout, Shift and Caps Lock decide them; every other
// key is mapped from its key event. The keypad is mapped from its key events
// too, by the game's own Num Lock bit, which may differ from the real one.

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vizer {

// The keystroke of a key press, or nothing for a key that types text (its
// text input follows) or that the PC keyboard does not report.
std::optional<std::string> keystroke_of_key(const SDL_Keysym& key, bool num_lock);

// Keypad keys are mapped from their key events; the text input that SDL may
// send after one must be dropped, or the key would arrive twice.
bool is_keypad_key(SDL_Scancode scancode);

// The shift-state bit that a lock key flips (Num Lock 0x20, Caps Lock 0x40).
std::optional<std::uint8_t> lock_bit_of_key(const SDL_Keysym& key);

// The keystrokes of a piece of SDL text input (UTF-8): one per character that
// code page 437 has. With the left Alt held nothing is typed, as a PC types
// no character for Alt and a letter.
std::vector<std::string> keystrokes_of_text(std::string_view utf8, std::uint16_t modifiers);

}  // namespace vizer
