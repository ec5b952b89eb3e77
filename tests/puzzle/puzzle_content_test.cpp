// The puzzle's content against itself and against the numbering counted by
// hand: the solution rows against the grid, the words they spell against
// the numbered squares, and the clues against the words they clue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "puzzle/clue_numbers.h"
#include "puzzle/clue_texts.h"
#include "puzzle/grid_map.h"
#include "puzzle/solution_rows.h"
#include "support/puzzle_facts.h"

namespace vizer {
namespace {

constexpr std::size_t clue_count = clues_per_direction;

struct Word {
  int number;
  std::string answer;
};

struct Numbering {
  std::vector<Word> across;
  std::vector<Word> down;
  int numbers = 0;
};

// The cells from (row, column) on, `length` of them, one step at a time,
// as the solution rows hold them.
std::string cells_from(int row, int column, int row_step, int column_step, int length) {
  std::string cells;
  for (int i = 0; i < length; ++i)
    cells += solution_cell(row + i * row_step, column + i * column_step);
  return cells;
}

// The words of the numbering counted by hand, each spelled from the
// solution rows.
Numbering number_the_grid() {
  Numbering numbering;
  for (const testing::NumberedSquare& start : testing::numbered_squares) {
    ++numbering.numbers;
    if (start.across_length > 0) {
      numbering.across.push_back(
          {start.number, cells_from(start.row, start.column, 0, 1, start.across_length)});
    }
    if (start.down_length > 0) {
      numbering.down.push_back(
          {start.number, cells_from(start.row, start.column, 1, 0, start.down_length)});
    }
  }
  return numbering;
}

const Numbering& numbering() {
  static const Numbering result = number_the_grid();
  return result;
}

std::string upper(std::string text) {
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return text;
}

// A word in Y and its plural in IES; other plurals spell the word inside them.
bool is_ies_plural_of(const std::string& plural, const std::string& word) {
  return word.back() == 'Y' && plural == word.substr(0, word.size() - 1) + "IES";
}

TEST(PuzzleContent, SolutionRowsFollowTheGridMap) {
  EXPECT_EQ(solution_rows[0], testing::first_solution_row);
  for (int r = 1; r <= grid_size; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const std::string_view row = solution_rows[static_cast<std::size_t>(r - 1)];
    ASSERT_EQ(row.size(), 27u);
    EXPECT_EQ(row.front(), ' ');
    EXPECT_EQ(row.back(), ' ');
    for (int c = 1; c <= grid_size; ++c) {
      const char cell = solution_cell(r, c);
      if (is_black(r, c)) {
        EXPECT_EQ(cell, '0') << "column " << c;
      } else {
        EXPECT_TRUE(cell >= 'A' && cell <= 'Z') << "column " << c;
      }
    }
    for (int c = 1; c < grid_size; ++c) {
      const bool zero_separator = (r == 1 || r == grid_size) && (c == 1 || c == grid_size - 1);
      EXPECT_EQ(row[static_cast<std::size_t>(2 * c)], zero_separator ? '0' : ' ')
          << "separator after column " << c;
    }
  }
}

// The clue lists follow the numbering counted by hand, and each of its
// words (tests/board checks their lengths against the grid) is spelled in
// letters, never running into a black cell.
TEST(PuzzleContent, NumberingGivesTheClueListsAndTheirWords) {
  const Numbering& grid = numbering();
  EXPECT_EQ(grid.numbers, 50);
  ASSERT_EQ(grid.across.size(), clue_count);
  ASSERT_EQ(grid.down.size(), clue_count);
  const auto in_letters = [](const std::string& answer) {
    return std::all_of(answer.begin(), answer.end(),
                       [](char ch) { return ch >= 'A' && ch <= 'Z'; });
  };
  for (std::size_t i = 0; i < clue_count; ++i) {
    EXPECT_EQ(across_clue_numbers[i + 1], grid.across[i].number) << "across position " << i + 1;
    EXPECT_EQ(down_clue_numbers[i + 1], grid.down[i].number) << "down position " << i + 1;
    EXPECT_TRUE(in_letters(grid.across[i].answer)) << grid.across[i].answer;
    EXPECT_TRUE(in_letters(grid.down[i].answer)) << grid.down[i].answer;
  }
}

TEST(PuzzleContent, NoAnswerRepeatsAnotherAndTheSetLettersHold) {
  const Numbering& grid = numbering();
  std::vector<std::string> answers;
  for (const Word& word : grid.across) answers.push_back(word.answer);
  for (const Word& word : grid.down) answers.push_back(word.answer);
  for (const std::string& a : answers) {
    for (const std::string& b : answers) {
      if (&a == &b) continue;
      // Covers a repeated answer and a word with its plural (END in ENDS),
      // and keeps out a word built on another (END in TEND).
      EXPECT_EQ(b.find(a), std::string::npos) << a << " is spelled inside " << b;
      EXPECT_FALSE(is_ies_plural_of(a, b)) << a << " is the plural of " << b;
    }
  }
  EXPECT_EQ(grid.across[0].answer, "BORE");
  EXPECT_EQ(grid.across[1].answer, "BOIL");
  EXPECT_EQ(grid.down[4].answer, "BOCA");
  EXPECT_EQ(grid.across[7].answer[3], 'A');  // Across 16
}

// The quoted clues sit at their list positions, not at the clue numbers of
// the same value: Down position 29 is clue 46, three squares long, while
// clue 29 (position 20) needs a clue of its own.
TEST(PuzzleContent, QuotedCluesAreVerbatimAtTheirListPositions) {
  const Numbering& grid = numbering();
  EXPECT_EQ(across_clues()[1], testing::across_1_clue);
  EXPECT_EQ(down_clues()[5], testing::down_5_clue);
  EXPECT_EQ(down_clues()[29], testing::down_29_clue);
  EXPECT_EQ(down_clue_numbers[29], 46);
  EXPECT_EQ(grid.down[28].answer, "DUN");
  EXPECT_NE(down_clues()[20], down_clues()[29]);
}

TEST(PuzzleContent, Across16QuotesAnElevenCharacterTitle) {
  const std::string& clue = across_clues()[8];
  ASSERT_EQ(clue.size(), 30u);
  EXPECT_EQ(clue[16], ' ');
  EXPECT_EQ(clue[17], '"');
  EXPECT_EQ(clue[29], '"');
  EXPECT_EQ(std::count(clue.begin(), clue.end(), '"'), 2);
}

TEST(PuzzleContent, CluesAreShortPrintableAndNeverGiveAwayTheirAnswer) {
  const Numbering& grid = numbering();
  struct List {
    const char* direction;
    const std::vector<Word>& words;
    const std::array<std::string, clue_count + 1>& clues;
  };
  std::size_t longest_plain = 0;
  for (const List& list :
       {List{"across", grid.across, across_clues()}, List{"down", grid.down, down_clues()}}) {
    for (std::size_t position = 1; position <= clue_count; ++position) {
      const std::string& clue = list.clues[position];
      const std::string& answer = list.words[position - 1].answer;
      SCOPED_TRACE(std::string(list.direction) + " " + std::to_string(position) + " " + answer +
                   ": " + clue);
      EXPECT_TRUE(
          std::all_of(clue.begin(), clue.end(), [](char ch) { return ch >= 32 && ch <= 126; }));
      const bool across_16 = list.direction == std::string("across") && position == 8;
      if (!across_16) {
        EXPECT_GE(clue.size(), 4u);
        EXPECT_LE(clue.size(), 26u);
        longest_plain = std::max(longest_plain, clue.size());
      }
      // Neither the answer nor its stem (a plural's or a past tense's) shows in the clue.
      const std::string text = upper(clue);
      std::vector<std::string> forms{answer};
      for (const std::string ending : {"S", "ES", "ED", "D"}) {
        if (answer.size() > ending.size() + 2 && answer.ends_with(ending)) {
          forms.push_back(answer.substr(0, answer.size() - ending.size()));
        }
      }
      for (const std::string& form : forms) EXPECT_EQ(text.find(form), std::string::npos) << form;
    }
  }
  EXPECT_EQ(longest_plain, down_clues()[29].size());
}

}  // namespace
}  // namespace vizer
