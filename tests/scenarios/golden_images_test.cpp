// The screens of one scripted game against their committed reference
// pictures: title, board at start, board after play, solution overlay and the
// text-mode end screen. See tests/golden/README.md for updating them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game_runs.h"
#include "support/golden_image.h"

namespace vizer {
namespace {

using testing::GameRuns;
using testing::matches_golden;

// Row 1 across with wraparound back to square 1, letters down column 3, a
// letter typed over, a square erased, both clue lists stepped, Down active.
constexpr const char* golden_script =
    "<Shot title> x <Shot board-start> "
    "b <Right> o <Right> r <Right> e <Right> b <Right> o <Right> i <Right> l <Right> "
    "<Down> q <Down> u <Down> z <Left> w <Left> w <Space> <Up> a a + + ] - <Shot board-played> "
    "\\ <Shot overlay> x <Esc> y";

// The game is played once for all the pictures.
const GameRuns& golden_game() {
  static GameRuns runs;
  static const int status = runs.play(golden_script);
  EXPECT_EQ(status, 0) << runs.messages();
  return runs;
}

struct Picture {
  const char* reference;
  const char* shot;
};

void PrintTo(const Picture& picture, std::ostream* out) {
  *out << picture.reference;
}

class GoldenImages : public ::testing::TestWithParam<Picture> {};

TEST_P(GoldenImages, ScreenMatchesItsReference) {
  EXPECT_TRUE(matches_golden(GetParam().reference, golden_game().shot(GetParam().shot)));
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenImages,
                         ::testing::Values(Picture{"title", "title"},
                                           Picture{"board-start", "board-start"},
                                           Picture{"board-played", "board-played"},
                                           Picture{"overlay", "overlay"},
                                           Picture{"end-screen", "final"}),
                         [](const auto& test) {
                           std::string name = test.param.reference;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace vizer
