#include "driver/start_up.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace vizer {
namespace {

using testing::TestGame;

struct LockCase {
  std::uint8_t at_start;
  std::uint8_t during_play;
  std::int16_t num_lock_changed;
  std::size_t writes;
};

class NumLockAtStart : public ::testing::TestWithParam<LockCase> {};

// Num Lock on at start goes off for play, and only its bit is written; off at
// start it is left alone. Caps Lock is never touched.
TEST_P(NumLockAtStart, IsSwitchedOffOnlyWhenOn) {
  TestGame t{GetParam().at_start};
  t.play_keys("");
  EXPECT_EQ(t.screen().lock_flags(), GetParam().during_play);
  EXPECT_EQ(t.state().num_lock_changed, GetParam().num_lock_changed);
  EXPECT_EQ(t.host.lock_writes.size(), GetParam().writes);
}

INSTANTIATE_TEST_SUITE_P(StartUp, NumLockAtStart,
                         ::testing::Values(LockCase{0x20, 0x00, 1, 1}, LockCase{0x60, 0x40, 1, 1},
                                           LockCase{0x00, 0x00, 0, 0}, LockCase{0x40, 0x40, 0, 0},
                                           LockCase{0x23, 0x03, 1, 1}));

TEST(StartUp, WithoutProgressPlayStartsOnSquareOneWithAcrossActive) {
  TestGame t;
  t.play_keys("");
  const PlayState& s = t.state();
  EXPECT_EQ(s.current_square, 1);
  EXPECT_EQ(s.anchor_x, 69);
  EXPECT_EQ(s.anchor_y, 35);
  EXPECT_EQ(s.across_active, 1);
  EXPECT_EQ(s.down_active, 0);
  EXPECT_EQ(s.across_index, 1);
  EXPECT_EQ(s.down_index, 1);
  EXPECT_EQ(s.resumed, 0);
  for (int i = 1; i <= square_count; ++i) EXPECT_TRUE(s.entries[i].empty()) << i;
  // The title waited for a key (or a click), then play polls.
  ASSERT_GE(t.host.waits.size(), 2u);
  EXPECT_EQ(t.host.waits.front(), WaitFor::title);
  EXPECT_EQ(t.host.waits.back(), WaitFor::poll);
}

TEST(StartUp, TheFailureTrapKeepsTheNumberAndTheProgramGoesOn) {
  TestGame t;
  on_file_error(t.game, 53);
  EXPECT_EQ(t.state().last_error, 53);
}

}  // namespace
}  // namespace vizer
