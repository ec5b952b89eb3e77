/*
 * Whole games are played through GameRunner against scripted hosts, to see what run() leaves
 * behind. One test queues its keys, each followed by a check, before run() starts, then compares
 * the host's shadow frame with the game's own screen at those checks and after the end. The other
 * makes the host's wait throw and follows the exception's text into the ProgramEnd and the exit
 * status.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "host/keystroke.h"
#include "output/frame.h"
#include "support/shadow_host.h"
#include "support/test_game.h"

namespace vizer {
namespace {

using testing::ShadowHost;

TEST(GameRunner, TheChangedAreasAloneRebuildTheScreenAtEveryWaitAndAtTheEnd) {
  ShadowHost host;
  testing::TempDir dir;
  NativeFileSystem files(dir.path().string());
  GameRunner runner(host, files);
  const Screen& screen = runner.game().screen;
  int checks = 0;
  // An ASSERT returns from this lambda alone, so a mismatch does not stop the run.
  const auto check = [&] {
    ++checks;
    const Frame now = frame_of(screen);
    ASSERT_EQ(host.shadow.frame().width, now.width);
    ASSERT_EQ(host.shadow.frame().pixels, now.pixels) << "at check " << checks;
  };
  // Title, letters, moves, clue keys, the overlay and its key, erasing, the
  // save prompt and the end screen.
  const std::string right = keystroke::cursor_key(keystroke::CursorKey::right);
  const std::string down = keystroke::cursor_key(keystroke::CursorKey::down);
  for (const std::string& key :
       {std::string(" "), std::string("h"), right, std::string("i"), down, std::string("+"),
        std::string("["), std::string("\\"), std::string("x"), std::string(" "), keystroke::esc,
        std::string("n")}) {
    host.press(key);
    host.then_check(check);
  }
  const ProgramEnd end = runner.run();
  EXPECT_EQ(end.reason, EndReason::quit);
  check();
  // Twelve checks are queued and one is called directly, so 12 still holds if the game quits on
  // "n" without another wait.
  EXPECT_GE(checks, 12);
  EXPECT_EQ(screen.mode(), Mode::text);
}

// A host whose wait fails in its own way, as a broken display connection might.
class ThrowingHost : public testing::ScriptedHost {
 public:
  WaitResult wait(WaitFor) override { throw std::runtime_error("the display went away"); }
};

TEST(GameRunner, AnythingUnforeseenEndsTheGameAsAFailureWithItsMessage) {
  ThrowingHost host;
  testing::TempDir dir;
  NativeFileSystem files(dir.path().string());
  GameRunner runner(host, files);
  const ProgramEnd end = runner.run();
  EXPECT_EQ(end.reason, EndReason::failure);
  EXPECT_EQ(end.message, "the display went away");
  EXPECT_EQ(exit_status_of(end), 1);
}

}  // namespace
}  // namespace vizer
