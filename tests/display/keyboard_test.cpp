#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screen.h"
#include "posix/posix_file_system.h"
#include "support/scripted_keyboard.h"

namespace vizer {
namespace {

using testing::ScriptedKeyboard;

std::string key(int first, int second) {
  return {static_cast<char>(first), static_cast<char>(second)};
}

struct KeyCase {
  const char* name;
  std::string keystroke;
  std::string polled;
  std::string waited;
};

class KeyCodes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodes, PollGivesTheWholeKeyAndWaitItsFirstCharacterOnly) {
  const KeyCase& c = GetParam();
  {
    ScriptedKeyboard keyboard;
    PosixFileSystem files("/nonexistent");
    Screen screen(keyboard, files);
    keyboard.press(c.keystroke);
    EXPECT_EQ(screen.poll_key(), c.polled);
  }
  ScriptedKeyboard keyboard;
  PosixFileSystem files("/nonexistent");
  Screen screen(keyboard, files);
  keyboard.press(c.keystroke);
  EXPECT_EQ(screen.wait_key(), c.waited);
  // The scan code of a two-character key is not left waiting.
  EXPECT_TRUE(screen.keyboard_buffer().keystrokes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodes,
    ::testing::Values(KeyCase{"Up", key(0, 72), key(0, 72), std::string(1, '\0')},
                      KeyCase{"Down", key(0, 80), key(0, 80), std::string(1, '\0')},
                      KeyCase{"Left", key(0, 75), key(0, 75), std::string(1, '\0')},
                      KeyCase{"Right", key(0, 77), key(0, 77), std::string(1, '\0')},
                      KeyCase{"Home", key(0, 71), key(0, 71), std::string(1, '\0')},
                      KeyCase{"F10", key(0, 68), key(0, 68), std::string(1, '\0')},
                      KeyCase{"Esc", "\x1b", "\x1b", "\x1b"}, KeyCase{"Enter", "\r", "\r", "\r"},
                      KeyCase{"Letter", "e", "e", "e"}, KeyCase{"Char255", "\xff", "\xff", "\xff"}),
    [](const auto& test) { return std::string(test.param.name); });

class Keyboard : public ::testing::Test {
 protected:
  ScriptedKeyboard keyboard;
  PosixFileSystem files{"/nonexistent"};
  Screen screen{keyboard, files};
};

TEST_F(Keyboard, PollWithNoKeyAsksTheDeviceOnceAndReturnsEmptyText) {
  // A device that has nothing to give.
  struct Idle : KeyboardDevice {
    std::vector<Wait> waits;
    void await_keystrokes(KeyboardBuffer&, Wait why) override { waits.push_back(why); }
  } idle;
  Screen idle_screen(idle, files);
  EXPECT_EQ(idle_screen.poll_key(), "");
  EXPECT_EQ(idle.waits, std::vector{KeyboardDevice::Wait::poll});
}

TEST_F(Keyboard, KeysTypedWhileBusyComeInTypingOrderWithoutAskingTheDevice) {
  auto& typed = screen.keyboard_buffer().keystrokes;
  typed = {"a", key(0, 77), "b", "\x1b"};
  EXPECT_EQ(screen.poll_key(), "a");
  EXPECT_EQ(screen.wait_key(), std::string(1, '\0'));
  EXPECT_EQ(screen.poll_key(), "b");
  EXPECT_EQ(screen.wait_key(), "\x1b");
  EXPECT_TRUE(keyboard.waits.empty());
}

TEST_F(Keyboard, WaitKeyAsksUntilAKeyArrives) {
  struct Slow : KeyboardDevice {
    int calls = 0;
    void await_keystrokes(KeyboardBuffer& buffer, Wait why) override {
      EXPECT_EQ(why, Wait::key);
      if (++calls == 3) buffer.keystrokes.push_back("y");
    }
  } slow;
  Screen slow_screen(slow, files);
  EXPECT_EQ(slow_screen.wait_key(), "y");
  EXPECT_EQ(slow.calls, 3);
}

TEST_F(Keyboard, UnknownKeystrokesAreDropped) {
  const std::vector<std::string> unknown = {"", "ab", key(128, 72), std::string(1, '\0'),
                                            std::string("\0HX", 3)};
  for (const auto& k : unknown) keyboard.press(k);
  keyboard.press("x");
  for (const auto& k : unknown) keyboard.press(k);
  keyboard.press(key(0, 80));
  for (const auto& k : unknown) keyboard.press(k);
  keyboard.press("z");

  std::vector<std::string> polled;
  while (polled.size() < 2) {
    if (auto k = screen.poll_key(); !k.empty()) polled.push_back(k);
  }
  EXPECT_EQ(polled, (std::vector<std::string>{"x", key(0, 80)}));
  EXPECT_EQ(screen.wait_key(), "z");
}

TEST_F(Keyboard, LockFlagsAreTheShiftByteTheFrontEndSeedsAndSeesWritten) {
  screen.keyboard_buffer().shift_state = lock_bit::num_lock | lock_bit::caps_lock;
  EXPECT_EQ(screen.lock_flags(), lock_bit::num_lock | lock_bit::caps_lock);

  screen.write_lock_flags(lock_bit::caps_lock);
  EXPECT_EQ(screen.lock_flags(), lock_bit::caps_lock);
  EXPECT_EQ(screen.keyboard_buffer().shift_state, lock_bit::caps_lock);
  EXPECT_EQ(keyboard.lock_writes, std::vector<std::uint8_t>{lock_bit::caps_lock});
}

}  // namespace
}  // namespace vizer
