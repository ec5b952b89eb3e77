/*
 * Checks the translation between browser key codes, PC keys and the keystroke strings the game
 * reads, in both directions. Going forward, pc_key_of_code finds the key, and keystroke_of
 * combines it with the held modifiers and Num Lock into a string, or into nothing. Going back,
 * key_press_of picks one press for a keystroke, and the test feeds that press to keystroke_of to
 * get the same string again. Typed text takes a separate path through keystrokes_of_text, which
 * turns UTF-8 into code page 437.
 */
#include "keymap/pc_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/keystroke.h"

namespace vizer {
namespace {

using keystroke::cursor_key;
using keystroke::CursorKey;
using keystroke::function_key;
using keystroke::Modifier;

struct CodeCase {
  const char* name;
  const char* code;  // KeyboardEvent.code
  Modifiers held;
  bool num_lock;
  // Nothing here means a key that is known but types nothing, which differs from a code that finds
  // no key.
  std::optional<std::string> expected;
};

class KeysByCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(KeysByCode, GiveThePcKeystroke) {
  const CodeCase& c = GetParam();
  const auto key = pc_key_of_code(c.code);
  // Has to stop the test, since the next line dereferences the key.
  ASSERT_TRUE(key.has_value()) << c.code;
  EXPECT_EQ(keystroke_of(*key, c.held, c.num_lock), c.expected);
}

const Modifiers none{};
const Modifiers shift{true, false, false, false};
const Modifiers ctrl{false, true, false, false};
// The third flag says that an Alt is down, the fourth that it is the left one; alt_gr further down
// sets the third alone.
const Modifiers alt{false, false, true, true};
const Modifiers everything{true, true, true, true};

// Shift reverses Num Lock on the keypad: Numpad8 with both is Up, and Numpad2 with Shift alone is
// the digit 2. With all modifiers held, Alt decides, so F6 gives 109. The names become part of the
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Codes, KeysByCode,
    ::testing::Values(
        CodeCase{"Up", "ArrowUp", none, false, cursor_key(CursorKey::up)},
        CodeCase{"ShiftRight", "ArrowRight", shift, false, cursor_key(CursorKey::right)},
        CodeCase{"CtrlLeft", "ArrowLeft", ctrl, false, keystroke::extended(115)},
        CodeCase{"AltDelete", "Delete", alt, false, keystroke::extended(163)},
        CodeCase{"PageDown", "PageDown", none, true, keystroke::extended(81)},
        CodeCase{"F1", "F1", none, false, keystroke::extended(59)},
        CodeCase{"ShiftF10", "F10", shift, false, keystroke::extended(93)},
        CodeCase{"CtrlF5", "F5", ctrl, false, keystroke::extended(98)},
        CodeCase{"AltWinsF6", "F6", everything, false, keystroke::extended(109)},
        CodeCase{"Escape", "Escape", none, false, keystroke::esc},
        CodeCase{"Enter", "Enter", ctrl, false, keystroke::enter},
        CodeCase{"Backspace", "Backspace", none, false, keystroke::backspace},
        CodeCase{"Tab", "Tab", none, false, keystroke::tab},
        CodeCase{"Keypad8On", "Numpad8", none, true, "8"},
        CodeCase{"Keypad8Off", "Numpad8", none, false, cursor_key(CursorKey::up)},
        CodeCase{"ShiftTurnsNumLockRound", "Numpad8", shift, true, cursor_key(CursorKey::up)},
        CodeCase{"ShiftWithNumLockOff", "Numpad2", shift, false, "2"},
        CodeCase{"Keypad5OffIsNothing", "Numpad5", none, false, std::nullopt},
        CodeCase{"KeypadDecimalOff", "NumpadDecimal", none, false, cursor_key(CursorKey::del)},
        CodeCase{"KeypadPlus", "NumpadAdd", none, false, "+"},
        CodeCase{"KeypadDivide", "NumpadDivide", none, true, "/"},
        CodeCase{"KeypadEnter", "NumpadEnter", none, false, keystroke::enter},
        CodeCase{"NumLockTypesNothing", "NumLock", none, false, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

// The lookup is exact, case included, so "arrowup" does not find ArrowUp. This plain TEST can
// share the name KeysByCode because the parameterised suite runs as Codes/KeysByCode.
TEST(KeysByCode, PrintableAndUnknownKeysAreNotInTheTable) {
  for (const char* code : {"KeyA", "Space", "Digit1", "BracketLeft", "F11", "", "arrowup"}) {
    EXPECT_EQ(pc_key_of_code(code), std::nullopt) << code;
  }
}

TEST(KeysByCode, TheKeypadAndTheLockKeys) {
  EXPECT_TRUE(is_keypad(PcKey::keypad_7));
  EXPECT_TRUE(is_keypad(PcKey::keypad_enter));
  EXPECT_FALSE(is_keypad(PcKey::enter));
  EXPECT_EQ(lock_bit_of(PcKey::num_lock), 0x20);
  EXPECT_EQ(lock_bit_of(PcKey::caps_lock), 0x40);
  // A key that is no lock gives nothing rather than an empty mask.
  EXPECT_EQ(lock_bit_of(PcKey::f1), std::nullopt);
}

TEST(KeysByCode, EachKeyHasTheCodeItIsFoundBy) {
  for (const char* code : {"ArrowUp", "Delete", "F10", "Escape", "Numpad7", "NumLock"}) {
    const auto key = pc_key_of_code(code);
    ASSERT_TRUE(key.has_value()) << code;
    EXPECT_EQ(code_of(*key), code);
  }
}

struct PressCase {
  std::string keystroke;
  std::optional<PcKey> key;  // nothing: only typed text gives it
  Modifiers held;
};

// The plainest press: Up for 0 72 although Shift+Up gives it too, the grey
// Enter rather than the keypad's, F1 under Alt for the 0 104 that also
// stands for a lower-case h in the second character.
TEST(KeyPresses, ThePlainestPressThatGivesAKeystroke) {
  // "+" expects no press although NumpadAdd gives it in the table above: a character is left to
  // typed text.
  const PressCase cases[] = {
      {cursor_key(CursorKey::up), PcKey::up, none},
      {keystroke::extended(115), PcKey::left, ctrl},
      {function_key(1, Modifier::shift), PcKey::f1, shift},
      {function_key(1, Modifier::alt), PcKey::f1, alt},
      {keystroke::enter, PcKey::enter, none},
      {keystroke::esc, PcKey::escape, none},
      {" ", std::nullopt, none},
      {"+", std::nullopt, none},
      {"a", std::nullopt, none},
      {keystroke::extended(1), std::nullopt, none},
  };
  for (const PressCase& c : cases) {
    const auto press = key_press_of(c.keystroke);
    ASSERT_EQ(press.has_value(), c.key.has_value()) << testing::PrintToString(c.keystroke);
    // Both sides agree that there is no press, so there is nothing to dereference.
    if (!press) continue;
    EXPECT_EQ(press->key, *c.key) << testing::PrintToString(c.keystroke);
    EXPECT_EQ(press->held.shift, c.held.shift);
    EXPECT_EQ(press->held.ctrl, c.held.ctrl);
    EXPECT_EQ(press->held.alt, c.held.alt);
    // The way back must close the circle: 0 115 gives Ctrl+Left, and Ctrl+Left gives 0 115 again.
    EXPECT_EQ(keystroke_of(press->key, press->held, false), c.keystroke);
  }
}

TEST(TypedText, CodePage437CharactersUnlessTheLeftAltIsHeld) {
  // The two UTF-8 bytes C3 A9 are one character and become the single byte 82, so four bytes of
  // text give three keystrokes.
  EXPECT_EQ(keystrokes_of_text("a+\xC3\xA9", none), (std::vector<std::string>{"a", "+", "\x82"}));
  EXPECT_TRUE(keystrokes_of_text("x", alt).empty());
  // Many keyboard layouts need AltGr to type characters such as @, so this Alt must not swallow
  // the text.
  const Modifiers alt_gr{false, false, true, false};
  EXPECT_EQ(keystrokes_of_text("@", alt_gr), std::vector<std::string>{"@"});
}

}  // namespace
}  // namespace vizer
