#include "board/letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/cursor.h"
#include "board/grid.h"
#include "board/letter_glyphs.h"
#include "puzzle/square_numbers.h"
#include "support/board_fixture.h"
#include "support/board_pixels.h"

namespace vizer {
namespace {

using testing::BoardGame;

// A letter drawn by draw_letter from screen pixel (100,100) on a black
// screen with no window; the start is plotted black so that any ink on it
// shows.
struct LooseLetter {
  testing::TestGame test;
  explicit LooseLetter(char letter, std::int16_t colour = 1) {
    test.screen().set_mode(Mode::graphics);
    test.screen().plot({100, 100}, 0);
    test.state().letter_colour = colour;
    test.state().letter_to_draw = std::string(1, letter);
    draw_letter(test.game);
  }
  int at(int x, int y) { return test.screen().pixel(x, y); }
};

TEST(LetterGlyphs, TheADrawsFromItsFeetToItsApex) {
  LooseLetter a('A');
  EXPECT_EQ(a.at(102, 100), 1);
  EXPECT_EQ(a.at(106, 88), 1);
  EXPECT_EQ(a.at(110, 100), 1);
  EXPECT_EQ(a.at(105, 95), 1);  // the crossbar, 5 up
  EXPECT_EQ(a.at(101, 100), 0);
  EXPECT_EQ(a.test.screen().pen_x(), 110);
  EXPECT_EQ(a.test.screen().pen_y(), 100);
}

TEST(LetterGlyphs, TheColourIsReadFromTheVariableWhenTheLetterIsDrawn) {
  LooseLetter a('A', 4);
  EXPECT_EQ(a.at(106, 88), 4);
}

TEST(LetterGlyphs, EveryGlyphFitsItsSquareAndInksEachOfItsThirteenRows) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    LooseLetter glyph(letter);
    std::array<bool, 13> row_inked{};
    for (int y = 80; y <= 110; ++y) {
      for (int x = 90; x <= 120; ++x) {
        if (glyph.at(x, y) == 0) continue;
        ASSERT_EQ(glyph.at(x, y), 1) << letter;
        ASSERT_TRUE(x >= 100 && x <= 111 && y >= 88 && y <= 100)
            << letter << " inks " << x << "," << y;
        row_inked[static_cast<std::size_t>(100 - y)] = true;
      }
    }
    EXPECT_EQ(glyph.at(100, 100), 0) << letter << " marks its start point";
    EXPECT_TRUE(std::ranges::all_of(row_inked, [](bool inked) { return inked; })) << letter;
  }
}

TEST(Letters, AnEmptyLetterDrawsNothing) {
  BoardGame test;
  const auto before = testing::snapshot(test.screen());
  test.state().letter_to_draw.clear();
  draw_letter(test.game);
  EXPECT_TRUE(testing::changed_pixels(before, test.screen()).empty());
}

TEST(Letters, TheLetterKeyEntersAndDrawsTheLetterInBlueAndTheSpaceKeyClearsIt) {
  BoardGame test;
  const auto board = testing::snapshot(test.screen());
  letter_key(test.game, 'E');
  EXPECT_EQ(test.state().entries[1], "E");
  EXPECT_EQ(test.state().current_square, 1);
  // E's stem: 2 right of the start (70,33), from the start row 12 up.
  EXPECT_EQ(test.screen().pixel(72, testing::screen_row(33)), 1);
  EXPECT_EQ(test.screen().pixel(72, testing::screen_row(33) - 12), 1);

  space_key(test.game);
  EXPECT_EQ(test.state().entries[1], "");
  EXPECT_TRUE(testing::changed_pixels(board, test.screen()).empty());
  space_key(test.game);  // on an empty square too
  EXPECT_TRUE(testing::changed_pixels(board, test.screen()).empty());
}

// Typing a letter over another must leave exactly the screen of the new
// letter typed into the empty square: no pixel of the old one, and the
// cursor whole.
TEST(Letters, TypingOverALetterLeavesNoPixelOfTheOldOne) {
  BoardGame test;
  const auto board = testing::snapshot(test.screen());
  std::array<std::vector<std::uint8_t>, 26> typed_alone;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    letter_key(test.game, letter);
    typed_alone[static_cast<std::size_t>(letter - 'A')] = testing::snapshot(test.screen());
    space_key(test.game);
  }
  for (char old_letter = 'A'; old_letter <= 'Z'; ++old_letter) {
    for (char new_letter = 'A'; new_letter <= 'Z'; ++new_letter) {
      letter_key(test.game, old_letter);
      letter_key(test.game, new_letter);
      ASSERT_TRUE(testing::changed_pixels(typed_alone[static_cast<std::size_t>(new_letter - 'A')],
                                          test.screen())
                      .empty())
          << new_letter << " over " << old_letter;
      ASSERT_EQ(test.state().entries[1], std::string(1, new_letter));
      space_key(test.game);
      ASSERT_TRUE(testing::changed_pixels(board, test.screen()).empty())
          << "space after " << new_letter << " over " << old_letter;
    }
  }
}

// Only G reaches the column where the longest numbers end, and only in
// these squares (by their number) does it cover any of the number's pixels.
TEST(Letters, OnlyAGCoversNumberPixelsAndOnlyInSevenNumberedSquares) {
  const std::array<int, 7> covered_by_g{24, 28, 34, 35, 40, 43, 44};
  BoardGame test;
  Screen& screen = test.screen();
  erase_cursor(test.game);
  for (int number = 1; number <= square_number_count; ++number) {
    const int square = square_numbers[static_cast<std::size_t>(number - 1)].square;
    const testing::CellInside inside = testing::square_inside(square);
    std::vector<std::pair<int, int>> number_pixels;
    for (int y = inside.top; y <= inside.bottom; ++y) {
      for (int x = inside.left; x <= inside.right; ++x) {
        if (screen.pixel(x, y) == 0) number_pixels.emplace_back(x, y);
      }
    }
    ASSERT_FALSE(number_pixels.empty()) << number;
    test.state().current_square = static_cast<std::int16_t>(square);
    locate_square(test.game);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      letter_key(test.game, letter);
      const auto covered = std::ranges::count_if(
          number_pixels, [&](const auto& p) { return screen.pixel(p.first, p.second) == 1; });
      space_key(test.game);
      erase_cursor(test.game);
      const auto lost = std::ranges::count_if(
          number_pixels, [&](const auto& p) { return screen.pixel(p.first, p.second) == 7; });
      const bool expected =
          letter == 'G' && std::ranges::find(covered_by_g, number) != covered_by_g.end();
      if (expected) {
        EXPECT_TRUE(covered == 1 || covered == 2) << "G over " << number << ": " << covered;
        EXPECT_EQ(lost, covered) << "G over " << number;
      } else {
        EXPECT_EQ(covered, 0) << letter << " over " << number;
        EXPECT_EQ(lost, 0) << letter << " over " << number;
      }
      // What a G took stays grey: the number is never redrawn.
      std::erase_if(number_pixels,
                    [&](const auto& p) { return screen.pixel(p.first, p.second) == 7; });
    }
  }
}

}  // namespace
}  // namespace vizer
