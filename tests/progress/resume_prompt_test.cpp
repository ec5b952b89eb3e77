#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "progress_test_game.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::letters_line;
using testing::progress_file;
using testing::progress_name;
using testing::TestGame;

// The whole graphics screen when the key loop first asks for a key.
std::vector<std::uint8_t> screen_at_play(const std::optional<std::string>& file,
                                         const std::string& answer) {
  TestGame t;
  if (file) t.dir.write(progress_name, *file);
  std::vector<std::uint8_t> pixels;
  t.host.type(" ");
  t.host.then_check([&] {
    if (t.host.waits.back() == WaitFor::key) {
      t.host.type(answer);
      t.host.then_check(
          [&] { pixels.assign(t.screen().pixels().begin(), t.screen().pixels().end()); });
    } else {
      pixels.assign(t.screen().pixels().begin(), t.screen().pixels().end());
    }
  });
  t.play();
  return pixels;
}

// Pixels of the message panel, frame included (screen columns 352..630,
// rows 72..347).
std::vector<std::uint8_t> panel_of(const std::vector<std::uint8_t>& pixels) {
  std::vector<std::uint8_t> panel;
  for (int y = 72; y <= 347; ++y) {
    const auto row = pixels.begin() + y * Screen::width;
    panel.insert(panel.end(), row + 352, row + 631);
  }
  return panel;
}

const std::string letters_file = progress_file(letters_line("VIZERQ"), " 40 ");

TEST(ResumePrompt, AsksInTheClearedPanel) {
  TestGame t;
  t.dir.write(progress_name, letters_file);
  bool asked = false;
  t.host.type(" ");
  t.host.then_check([&] {
    asked = true;
    const Screen& s = t.screen();
    const std::array<std::string_view, 6> lines = {"  Want To  ", "  Continue ", "     OR    ",
                                                   "    Renew  ", "           ", "    C/R    "};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(testing::cells_show(s, 12 + static_cast<int>(i), 54, lines[i], 14));
    }
    EXPECT_TRUE(testing::cells_show(s, 11, 54, "           ", 14));
    EXPECT_TRUE(testing::cells_show(s, 18, 54, "           ", 14));
    // The notice is gone: outside the prompt the inside is plain green.
    for (int x = 354; x <= 628; ++x) {
      EXPECT_EQ(s.pixel(x, 100), 2) << x;
      EXPECT_EQ(s.pixel(x, 330), 2) << x;
    }
    EXPECT_EQ(s.pixel(352, 200), 4);
    EXPECT_EQ(s.pixel(353, 200), 4);
  });
  t.play();
  EXPECT_TRUE(asked);
}

// Renewing leaves exactly the screen of a fresh start: letters erased, square
// numbers and grid lines kept, the panel's notice back, the cursor on square 1.
TEST(ResumePrompt, RenewGivesTheScreenOfAFreshStart) {
  const auto fresh = screen_at_play(std::nullopt, "");
  const auto renewed = screen_at_play(letters_file, "r");
  ASSERT_EQ(fresh.size(), renewed.size());
  EXPECT_TRUE(fresh == renewed);
}

// Continuing keeps the letters on the grid and puts the notice back over the
// prompt, leaving no trace of it.
TEST(ResumePrompt, ContinueRedrawsThePanelAndKeepsTheLetters) {
  const auto fresh = screen_at_play(std::nullopt, "");
  const auto continued = screen_at_play(letters_file, "c");
  EXPECT_TRUE(panel_of(fresh) == panel_of(continued));
  EXPECT_FALSE(fresh == continued);
}

TEST(ResumePrompt, RenewLeavesTheFileAlone) {
  TestGame t;
  t.dir.write(progress_name, letters_file);
  testing::play_from(t, "r");
  EXPECT_EQ(t.dir.read(progress_name), letters_file);
}

}  // namespace
}  // namespace vizer
