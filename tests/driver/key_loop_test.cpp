/*
 * Checks what a key string does during play, from its upper-casing through dispatch to the cursor,
 * the entries, the clue direction and the save prompt. Apart from the direct calls to upper_case,
 * the tests queue keys on the scripted host, run the whole game, then read the state, pixels or
 * announcements left behind. Keys must be queued before the run. Where a test claims that nothing
 * changed, a check queued between keys takes the snapshot, so that start-up and earlier keys don't
 * count as changes.
 */
#include "driver/key_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/keystroke.h"
#include "puzzle/grid_map.h"
#include "support/puzzle_facts.h"
#include "support/test_game.h"

namespace vizer {
namespace {

using testing::TestGame;

TEST(UpperCaseKey, ReachesBothCharactersOfAKey) {
  using keystroke::upper_case;
  EXPECT_EQ(upper_case("e"), "E");
  EXPECT_EQ(upper_case("Z"), "Z");
  EXPECT_EQ(upper_case("["), "[");
  // Upper-casing subtracts 32 from the code after the prefix too: 104 ('h') becomes 72 ('H').
  EXPECT_EQ(upper_case(keystroke::extended('h')), keystroke::extended('H'));  // Alt+F1 becomes Up
  // Bytes above ASCII must come through unchanged, whatever letter a code page gives them.
  EXPECT_EQ(upper_case(std::string(1, '\xe1')), std::string(1, '\xe1'));
}

struct MoveCase {
  // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
  // underscores.
  const char* name;
  std::string key;
  int square_after;  // from square 1
};

class ArrowKeys : public ::testing::TestWithParam<MoveCase> {};

// Square 1 (row 1, column 3) moves Up to 118, Down to 10, Right to 2 and Left
// to 8; Alt+F1, F9, F6 and F4 upper-case into the arrows' codes.
TEST_P(ArrowKeys, MoveTheCursorFromSquareOne) {
  TestGame t;
  // The space comes before the key under test and leaves the cursor on square 1, where the
  // expected squares start.
  t.host.type(" ");
  t.host.press(GetParam().key);
  t.play();
  EXPECT_EQ(t.state().current_square, GetParam().square_after);
}

// The Alt rows repeat the arrow rows with codes 32 higher, in the same order: 112 - 32 = 80, so
// AltF9 must land on 10 as Down does.
INSTANTIATE_TEST_SUITE_P(Dispatch, ArrowKeys,
                         ::testing::Values(MoveCase{"Up", keystroke::extended(72), 118},
                                           MoveCase{"Down", keystroke::extended(80), 10},
                                           MoveCase{"Right", keystroke::extended(77), 2},
                                           MoveCase{"Left", keystroke::extended(75), 8},
                                           MoveCase{"AltF1", keystroke::extended(104), 118},
                                           MoveCase{"AltF9", keystroke::extended(112), 10},
                                           MoveCase{"AltF6", keystroke::extended(109), 2},
                                           MoveCase{"AltF4", keystroke::extended(107), 8}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(KeyLoop, KeysOutsideTheTableChangeNothing) {
  TestGame t;
  std::vector<std::uint8_t> before;
  PlayState state_before;
  t.host.type(" ");
  // Runs when the script gets this far, after the space and before the ignored keys. The captured
  // locals must outlive play().
  t.host.then_check([&] {
    before.assign(t.screen().pixels().begin(), t.screen().pixels().end());
    state_before = t.state();
  });
  // Codes 71, 83 and 68 are the letters G, S and D behind the extended prefix: they must not be
  // entered as letters.
  for (const std::string& key :
       {std::string("1"), std::string("\r"), std::string("\t"), std::string("\b"), std::string("!"),
        std::string("{"), std::string(1, '\xff'), keystroke::function_key(2),
        keystroke::extended(71), keystroke::extended(83), keystroke::extended(68)}) {
    t.host.press(key);
  }
  t.play();
  // An empty snapshot would mean the check never ran, and std::equal over an empty range is true,
  // so the pixel comparison would pass without comparing anything.
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), t.screen().pixels().begin()));
  EXPECT_EQ(t.state().current_square, state_before.current_square);
  EXPECT_EQ(t.state().entries, state_before.entries);
  EXPECT_EQ(t.state().across_index, state_before.across_index);
  EXPECT_EQ(t.state().down_index, state_before.down_index);
  EXPECT_EQ(t.state().across_active, state_before.across_active);
}

// F1 was a key the 1995 game ignored; it now tells a screen reader where the
// cursor is, and still changes nothing on the screen or in the play state.
TEST(KeyLoop, FOneDrawsNothingAndTellsWhereTheCursorIs) {
  TestGame t;
  std::vector<std::uint8_t> before;
  PlayState state_before;
  std::size_t presents_before = 0;
  // The e fills square 1 before the snapshot, so the announcement has a letter to report in both
  // words that cross there.
  t.host.type(" e");
  t.host.then_check([&] {
    before.assign(t.screen().pixels().begin(), t.screen().pixels().end());
    state_before = t.state();
    presents_before = t.host.presents.size();
  });
  t.host.press(keystroke::function_key(1));
  t.host.then_check([] {});
  t.play();
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), t.screen().pixels().begin()));
  // Equal pixels alone would not show this: presenting an unchanged picture would still raise the
  // count.
  EXPECT_EQ(t.host.presents.size(), presents_before) << "nothing to present";
  EXPECT_EQ(t.state().entries, state_before.entries);
  EXPECT_EQ(t.state().current_square, state_before.current_square);
  EXPECT_EQ(t.state().across_index, state_before.across_index);
  ASSERT_FALSE(t.host.said.empty());
  EXPECT_EQ(t.host.said.back().what, Announced::where);
  EXPECT_EQ(t.host.said.back().text,
            std::string(testing::square_1_named) +
                ", E. 1 Across: " + std::string(testing::across_1_clue) +
                ", 4 letters: E, blank, blank, blank. 1 Down: Ran off suddenly, 6 letters: E, "
                "blank, blank, blank, blank, blank. 1 Across active. 1 of " +
                std::to_string(square_count) + " squares filled");
}

TEST(KeyLoop, LowerCaseLettersAreEnteredAsCapitals) {
  TestGame t;
  t.play_keys("q");
  // Entries are indexed by square number from 1, and the cursor starts on square 1.
  EXPECT_EQ(t.state().entries[1], "Q");
}

TEST(KeyLoop, EscEndsPlayAndLeadsToTheSavePrompt) {
  TestGame t;
  t.play_keys("\x1b");
  // The save prompt waits for Y or N with wait_key.
  ASSERT_FALSE(t.host.waits.empty());
  // Compares just the latest wait, since earlier ones may be recorded before it.
  EXPECT_EQ(t.host.waits.back(), WaitFor::key);
}

TEST(KeyLoop, BracketsAreTheSameKeyAndSwapTheDirection) {
  for (const char* key : {"[", "]"}) {
    // A fresh game for each bracket: a second press in the same game would swap back to Across.
    TestGame t;
    t.play_keys(key);
    EXPECT_EQ(t.state().across_active, 0) << key;
    EXPECT_EQ(t.state().down_active, 1) << key;
  }
}

}  // namespace
}  // namespace vizer
