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
  std::optional<std::string> expected;
};

class KeysByCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(KeysByCode, GiveThePcKeystroke) {
  const CodeCase& c = GetParam();
  const auto key = pc_key_of_code(c.code);
  ASSERT_TRUE(key.has_value()) << c.code;
  EXPECT_EQ(keystroke_of(*key, c.held, c.num_lock), c.expected);
}

const Modifiers none{};
const Modifiers shift{true, false, false, false};
const Modifiers ctrl{false, true, false, false};
const Modifiers alt{false, false, true, true};
const Modifiers everything{true, true, true, true};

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
  EXPECT_EQ(lock_bit_of(PcKey::f1), std::nullopt);
}

TEST(TypedText, CodePage437CharactersUnlessTheLeftAltIsHeld) {
  EXPECT_EQ(keystrokes_of_text("a+\xC3\xA9", none), (std::vector<std::string>{"a", "+", "\x82"}));
  EXPECT_TRUE(keystrokes_of_text("x", alt).empty());
  const Modifiers alt_gr{false, false, true, false};
  EXPECT_EQ(keystrokes_of_text("@", alt_gr), std::vector<std::string>{"@"});
}

}  // namespace
}  // namespace vizer
