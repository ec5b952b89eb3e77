/*
 * Checks how SDL keyboard input becomes the keystrokes of a PC: a character, or an extended code
 * for keys that have none. Input takes two paths. keystroke_of_key handles keys such as the
 * arrows, the function keys and the keypad, and gives nothing for letters and the space bar, whose
 * characters arrive as text and go through keystrokes_of_text. Apart from these, lock_bit_of_key
 * turns the lock keys into shift-state bits. The cases for both paths sit in tables, each run by
 * one parameterised test.
 */
#include "window/key_mapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/keystroke.h"

namespace vizer {
namespace {

using keystroke::extended;

// num_lock is the game's own lock state, kept apart from the KMOD_NUM bit that mod may carry. An
// empty expected means that the key types nothing by this path.
struct KeyCase {
  const char* what;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  Uint16 mod;
  bool num_lock;
  std::optional<std::string> expected;
};

SDL_Keysym keysym(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  SDL_Keysym key{};
  key.sym = sym;
  key.scancode = scancode;
  key.mod = mod;
  return key;
}

// Function keys count up from a base for each shift state: F1 is 59 alone, 84 with Shift, 94 with
// Ctrl and 104 with Alt. Alt outranks the others, so Alt+Ctrl+Shift+F6 is 104 + 5 = 109. A keypad
// digit key types its digit when exactly one of num_lock and Shift is on: key 8 gives "8" with the
// lock alone, and 72, the code of the Up key, with both or neither.
const std::vector<KeyCase> key_cases = {
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, false, "\r"},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, false, "\b"},
    {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, false, "\t"},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, false, "\x1b"},
    {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, false, extended(72)},
    {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, true, extended(80)},
    {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, false, extended(75)},
    {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_LSHIFT, false, extended(77)},
    {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, false, extended(71)},
    {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, false, extended(79)},
    {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, false, extended(73)},
    {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, false, extended(81)},
    {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, false, extended(82)},
    {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, false, extended(83)},
    {"Ctrl+Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL, false, extended(115)},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, false, extended(59)},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, false, extended(68)},
    {"Shift+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT, false, extended(84)},
    {"Shift+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RSHIFT, false, extended(93)},
    {"Ctrl+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LCTRL, false, extended(94)},
    {"Ctrl+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RCTRL, false, extended(103)},
    {"Alt+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LALT, false, extended(104)},
    {"Alt+F9", SDLK_F9, SDL_SCANCODE_F9, KMOD_LALT, false, extended(112)},
    {"Alt+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RALT, false, extended(113)},
    {"Alt wins over Ctrl and Shift", SDLK_F6, SDL_SCANCODE_F6,
     static_cast<Uint16>(KMOD_LALT | KMOD_LCTRL | KMOD_LSHIFT), false, extended(109)},
    {"Keypad 8, Num Lock on", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, true, "8"},
    {"Keypad 8, Num Lock off", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, false, extended(72)},
    // The game's Num Lock bit decides, not the real lock SDL reports.
    {"Keypad 8, real lock on, game's off", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, false,
     extended(72)},
    {"Keypad 7 off", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, false, extended(71)},
    {"Keypad 9 off", SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NONE, false, extended(73)},
    {"Keypad 4 off", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NONE, false, extended(75)},
    {"Keypad 6 off", SDLK_KP_6, SDL_SCANCODE_KP_6, KMOD_NONE, false, extended(77)},
    {"Keypad 1 off", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NONE, false, extended(79)},
    {"Keypad 2 off", SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_NONE, false, extended(80)},
    {"Keypad 3 off", SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NONE, false, extended(81)},
    {"Keypad 0 off", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NONE, false, extended(82)},
    {"Keypad . off", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, false, extended(83)},
    {"Keypad 5 off types nothing", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE, false, std::nullopt},
    {"Keypad 0 on", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NONE, true, "0"},
    {"Keypad . on", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, true, "."},
    {"Shift turns Num Lock round", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_LSHIFT, true, extended(72)},
    {"Shift with Num Lock off", SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_LSHIFT, false, "2"},
    {"Keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, false, "+"},
    {"Keypad -", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, KMOD_NONE, true, "-"},
    {"Keypad /", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, KMOD_NONE, false, "/"},
    {"Keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, false, "\r"},
    {"Letters come as text", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, false, std::nullopt},
    {"Space comes as text", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, false, std::nullopt},
    {"Unknown key", SDLK_F13, SDL_SCANCODE_F13, KMOD_NONE, false, std::nullopt},
};

class KeyMapping : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapping, GivesThePcKeystroke) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(keystroke_of_key(keysym(c.sym, c.scancode, c.mod), c.num_lock), c.expected) << c.what;
}

// The cases get numbers for names, so c.what in the failure message tells which one failed.
INSTANTIATE_TEST_SUITE_P(Keys, KeyMapping, ::testing::ValuesIn(key_cases));

// The keypad's characters already come from keystroke_of_key, so text for the same key press would
// type them twice. The 8 of the main row has another scancode and keeps its text.
TEST(KeyMapping, KeypadKeysAreTheOnesWhoseTextIsDropped) {
  EXPECT_TRUE(is_keypad_key(SDL_SCANCODE_KP_8));
  EXPECT_TRUE(is_keypad_key(SDL_SCANCODE_KP_PLUS));
  EXPECT_FALSE(is_keypad_key(SDL_SCANCODE_8));
  EXPECT_FALSE(is_keypad_key(SDL_SCANCODE_EQUALS));
}

// A key that is no lock gives an empty result, not 0.
TEST(KeyMapping, LockKeysFlipTheirShiftStateBits) {
  EXPECT_EQ(lock_bit_of_key(keysym(SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 0)), 0x20);
  EXPECT_EQ(lock_bit_of_key(keysym(SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0)), 0x40);
  EXPECT_EQ(lock_bit_of_key(keysym(SDLK_a, SDL_SCANCODE_A, 0)), std::nullopt);
}

struct TextCase {
  const char* utf8;
  Uint16 mod;
  // One string for each keystroke, so the text "+-" expects two.
  std::vector<std::string> expected;
};

class TextInput : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextInput, TypesCodePage437Characters) {
  const TextCase& c = GetParam();
  EXPECT_EQ(keystrokes_of_text(c.utf8, c.mod), c.expected) << c.utf8;
}

// é is the UTF-8 pair C3 A9 and comes out as the single byte 82 of code page 437, while € gives no
// keystroke at all rather than a substitute. The stray-byte literal is split in two because a hex
// escape runs on through every hex digit, and the "a" would become part of it. Right Alt is AltGr
// on many layouts and is needed there for characters such as @, so it does not suppress text as
// left Alt does.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextInput,
    ::testing::Values(TextCase{"a", KMOD_NONE, {"a"}}, TextCase{"A", KMOD_LSHIFT, {"A"}},
                      TextCase{" ", KMOD_NONE, {" "}}, TextCase{"+-", KMOD_NONE, {"+", "-"}},
                      TextCase{"\xC3\xA9", KMOD_NONE, {"\x82"}},  // é
                      TextCase{"\xC3\xBF", KMOD_NONE, {"\x98"}},  // ÿ
                      TextCase{"\xE2\x82\xAC", KMOD_NONE, {}},    // € is not in the code page
                      TextCase{"\xFF"
                               "a",
                               KMOD_NONE,
                               {"a"}},                    // a stray byte is skipped
                      TextCase{"x", KMOD_LALT, {}},       // Alt+letter types nothing
                      TextCase{"@", KMOD_RALT, {"@"}}));  // AltGr types

}  // namespace
}  // namespace vizer
