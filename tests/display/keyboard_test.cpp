/*
 * Checks how Screen turns what a host's waits bring into the keys and clicks the game reads. The
 * inputs of one wait are kept in Screen and handed out in order by poll_key, wait_key and
 * poll_input, which share that store, so a read by one changes what the next one sees. The host is
 * asked again only once the store has nothing the read can use. A wait can also flip lock bits or
 * say that the game must end, which reaches the caller as a ProgramEnd exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screen.h"
#include "support/native_file_system.h"
#include "support/scripted_host.h"

namespace vizer {
namespace {

using testing::ScriptedHost;

// The braces build a string of exactly two characters, so a leading zero is kept. Built from a C
// string, it would end at that zero and come out empty.
std::string key(int first, int second) {
  return {static_cast<char>(first), static_cast<char>(second)};
}

// The fields are std::string and not const char* because many of these keys begin with a zero
// character.
struct KeyCase {
  const char* name;
  std::string keystroke;
  std::string polled;
  std::string waited;
};

class KeyCodes : public ::testing::TestWithParam<KeyCase> {};

// Each read takes the key away, so polling and waiting get a host and a screen of their own.
TEST_P(KeyCodes, PollGivesTheWholeKeyAndWaitItsFirstCharacterOnly) {
  const KeyCase& c = GetParam();
  {
    ScriptedHost keyboard;
    NativeFileSystem files("/nonexistent");
    Screen screen(keyboard, files);
    keyboard.press(c.keystroke);
    EXPECT_EQ(screen.poll_key(), c.polled);
  }
  ScriptedHost host;
  NativeFileSystem files("/nonexistent");
  Screen screen(host, files);
  host.press(c.keystroke);
  EXPECT_EQ(screen.wait_key(), c.waited);
  // The scan code of a two-character key is not left waiting.
  EXPECT_EQ(screen.inputs_waiting(), 0u);
}

// Keys with a leading zero lose their second character in wait_key: Up polls as 0, 72 but waits as
// a lone zero. One-character keys, up to character 255, are the same both ways.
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

// The screen goes on using the host after its construction, and members are built in the order
// they are declared, so the host and the files must stay ahead of it.
class Keyboard : public ::testing::Test {
 protected:
  ScriptedHost host;
  NativeFileSystem files{"/nonexistent"};
  Screen screen{host, files};
};

// A host whose every wait brings the same result.
struct FixedHost : Host {
  explicit FixedHost(WaitResult r) : result(std::move(r)) {}
  void present(const Screen&, std::span<const FrameRect>) override {}
  // Gives a copy, so a second wait brings the whole burst again. The recorded reasons let a test
  // count how often the host was asked, and for what.
  WaitResult wait(WaitFor why) override {
    waits.push_back(why);
    return result;
  }
  WaitResult result;
  std::vector<WaitFor> waits;
};

TEST_F(Keyboard, PollWithNoKeyAsksTheDeviceOnceAndReturnsEmptyText) {
  // A host that has nothing to give.
  FixedHost idle(WaitResult{});
  Screen idle_screen(idle, files);
  EXPECT_EQ(idle_screen.poll_key(), "");
  EXPECT_EQ(idle.waits, std::vector{WaitFor::poll});
}

// One wait serves all four reads. The wait_key in the middle drops the 77 of its key; if it stayed
// behind, the next poll would give "M" instead of "b".
TEST_F(Keyboard, KeysTypedWhileBusyComeInTypingOrderWithoutAskingTheHostAgain) {
  FixedHost burst(WaitResult{WaitResult::Kind::keys, {"a", key(0, 77), "b", "\x1b"}, 0, 0});
  Screen burst_screen(burst, files);
  EXPECT_EQ(burst_screen.poll_key(), "a");
  EXPECT_EQ(burst_screen.wait_key(), std::string(1, '\0'));
  EXPECT_EQ(burst_screen.poll_key(), "b");
  EXPECT_EQ(burst_screen.wait_key(), "\x1b");
  EXPECT_EQ(burst.waits, std::vector{WaitFor::poll});
}

// The first two waits bring nothing and the third brings "y", so wait_key has to loop, asking for
// a key each time.
TEST_F(Keyboard, WaitKeyAsksUntilAKeyArrives) {
  struct Slow : Host {
    int calls = 0;
    void present(const Screen&, std::span<const FrameRect>) override {}
    WaitResult wait(WaitFor why) override {
      EXPECT_EQ(why, WaitFor::key);
      WaitResult result;
      if (++calls == 3) result.inputs.push_back("y");
      return result;
    }
  } slow;
  Screen slow_screen(slow, files);
  EXPECT_EQ(slow_screen.wait_key(), "y");
  EXPECT_EQ(slow.calls, 3);
}

TEST_F(Keyboard, UnknownKeystrokesAreDropped) {
  // None of these is a key: empty, two characters without a leading zero, a lone zero, and three
  // characters. The length 3 is spelled out because the text starts with a zero, which would
  // otherwise end it at once.
  const std::vector<std::string> unknown = {"", "ab", key(128, 72), std::string(1, '\0'),
                                            std::string("\0HX", 3)};
  for (const auto& k : unknown) host.press(k);
  host.press("x");
  for (const auto& k : unknown) host.press(k);
  host.press(key(0, 80));
  for (const auto& k : unknown) host.press(k);
  host.press("z");

  std::vector<std::string> polled;
  // A poll may come back empty when only dropped keystrokes were there, so empty answers are
  // skipped until both keys are in.
  while (polled.size() < 2) {
    if (auto k = screen.poll_key(); !k.empty()) polled.push_back(k);
  }
  EXPECT_EQ(polled, (std::vector<std::string>{"x", key(0, 80)}));
  EXPECT_EQ(screen.wait_key(), "z");
}

// Only the key loop's read gives a click a meaning; the keyboard's reads,
// which the prompts use, pass over it.
TEST_F(Keyboard, PollInputGivesClicksAmongTheKeysAndTheKeyReadsPassOverThem) {
  // The unknown "ab" is dropped by poll_input as well, so the click at 3, 4 follows "a" directly.
  // wait_key then passes two clicks to reach "b", leaving the one at 9, 9.
  FixedHost burst(WaitResult{
      WaitResult::Kind::keys,
      {Click{1, 2}, "a", "ab", Click{3, 4}, key(0, 77), Click{5, 6}, Click{7, 8}, "b", Click{9, 9}},
      0,
      0});
  Screen burst_screen(burst, files);
  EXPECT_EQ(burst_screen.poll_input(), Input(Click{1, 2}));
  EXPECT_EQ(burst_screen.poll_input(), Input("a"));
  EXPECT_EQ(burst_screen.poll_input(), Input(Click{3, 4}));
  EXPECT_EQ(burst_screen.poll_key(), key(0, 77));
  EXPECT_EQ(burst_screen.wait_key(), "b");
  EXPECT_EQ(burst.waits, std::vector{WaitFor::poll});
  // The click left over, and the first of the next burst, are passed over too.
  EXPECT_EQ(burst_screen.inputs_waiting(), 1u);
  // This passes the click at 9, 9, runs out, waits a second time, and passes the click at 1, 2 of
  // the repeated burst before it gives "a".
  EXPECT_EQ(burst_screen.poll_key(), "a");
  EXPECT_EQ(burst.waits, (std::vector{WaitFor::poll, WaitFor::poll}));
}

// A key that came with the one a prompt read is typed ahead: still waiting,
// and told apart from a click, or a key the game does not know, left over.
TEST_F(Keyboard, AKeyTypedAheadOfThePromptIsStillWaiting) {
  FixedHost answer(WaitResult{WaitResult::Kind::keys, {"y", Click{1, 2}, "ab", " "}, 0, 0});
  Screen answer_screen(answer, files);
  // False although the host has a "y" ready: the question looks only at what has already been
  // brought in, and asks for nothing.
  EXPECT_FALSE(answer_screen.keystroke_waiting());
  EXPECT_EQ(answer_screen.wait_key(), "y");
  EXPECT_TRUE(answer_screen.keystroke_waiting());
  EXPECT_EQ(answer_screen.wait_key(), " ");
  EXPECT_FALSE(answer_screen.keystroke_waiting());

  FixedHost clicked(WaitResult{WaitResult::Kind::keys, {"n", Click{1, 2}, "ab"}, 0, 0});
  Screen clicked_screen(clicked, files);
  EXPECT_EQ(clicked_screen.wait_key(), "n");
  EXPECT_FALSE(clicked_screen.keystroke_waiting());
}

TEST_F(Keyboard, PollInputWithNothingWaitingGivesAnEmptyKeystroke) {
  FixedHost idle(WaitResult{});
  Screen idle_screen(idle, files);
  EXPECT_EQ(idle_screen.poll_input(), Input(""));
  EXPECT_EQ(idle.waits, std::vector{WaitFor::poll});
}

// Writing replaces the whole byte, so num lock goes off here. The host is told of that write, but
// not of the value the screen was built with.
TEST_F(Keyboard, LockFlagsAreTheShiftByteTheHostSeedsAndSeesWritten) {
  Screen seeded(host, files, lock_bit::num_lock | lock_bit::caps_lock);
  EXPECT_EQ(seeded.lock_flags(), lock_bit::num_lock | lock_bit::caps_lock);

  seeded.write_lock_flags(lock_bit::caps_lock);
  EXPECT_EQ(seeded.lock_flags(), lock_bit::caps_lock);
  EXPECT_EQ(host.lock_writes, std::vector<std::uint8_t>{lock_bit::caps_lock});
}

// The third field of a WaitResult holds the bits to flip, not the new state: num and caps lock
// with num lock flipped leaves caps lock. A second wait on this host would flip it back.
TEST_F(Keyboard, LockKeysPressedDuringAWaitFlipTheirBits) {
  FixedHost pressed(WaitResult{WaitResult::Kind::keys, {"x"}, lock_bit::num_lock, 0});
  Screen toggled(pressed, files, lock_bit::num_lock | lock_bit::caps_lock);
  EXPECT_EQ(toggled.poll_key(), "x");
  EXPECT_EQ(toggled.lock_flags(), lock_bit::caps_lock);
}

struct EndCase {
  const char* name;
  WaitResult result;
  EndReason reason;
  int signal;
};

class WaitEnds : public ::testing::TestWithParam<EndCase> {};

// Both kinds of wait must throw at the first such result. A read that returns reaches FAIL, and
// the recorded waits show that the host was not asked again.
TEST_P(WaitEnds, AWaitThatSaysTheGameMustEndEndsItWithThatReason) {
  NativeFileSystem files{"/nonexistent"};
  for (const WaitFor why : {WaitFor::poll, WaitFor::key}) {
    FixedHost ending(GetParam().result);
    Screen screen(ending, files);
    try {
      why == WaitFor::poll ? screen.poll_key() : screen.wait_key();
      FAIL() << "the game went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.reason, GetParam().reason);
      EXPECT_EQ(end.signal, GetParam().signal);
    }
    EXPECT_EQ(ending.waits, std::vector{why});
  }
}

// The signal row also brings an "x", which must not be handed out as a key first: the end takes
// precedence. Its number arrives unchanged in ProgramEnd.
INSTANTIATE_TEST_SUITE_P(
    Reasons, WaitEnds,
    ::testing::Values(
        EndCase{"Closed", WaitResult{WaitResult::Kind::closed, {}, 0, 0}, EndReason::closed, 0},
        EndCase{"Signal", WaitResult{WaitResult::Kind::signal, {"x"}, 0, 15}, EndReason::signal,
                15},
        EndCase{"ScriptUsedUp", WaitResult{WaitResult::Kind::script_used_up, {}, 0, 0},
                EndReason::script_used_up, 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vizer
