// --dump-puzzle lists the solution rows and both clue lists, one item a line.

#include "replay/dump_puzzle.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "puzzle/clue_texts.h"
#include "puzzle/solution_rows.h"
#include "support/puzzle_facts.h"

namespace vizer {
namespace {

TEST(DumpPuzzle, ListsRowsThenAcrossThenDownWithPositionAndNumber) {
  std::ostringstream out;
  dump_puzzle(out);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // 13 solution rows and 29 clues each way make 71 lines. This has to be an ASSERT, because the
  // cases below index up to lines[70].
  ASSERT_EQ(lines.size(), 13u + 29u + 29u);
  // getline yields the same last line with or without a closing newline, so the newline is checked
  // on the raw output.
  EXPECT_TRUE(out.str().ends_with("\n"));

  struct Case {
    std::size_t line;
    std::string text;
  };
  // Across position p is at index 12 + p and down position p at 41 + p: down 20, clue number 29,
  // is at 61. The cases take both ends of each section, where a shifted boundary would show.
  const std::vector<Case> cases{
      {0, "solution 1 " + std::string(testing::first_solution_row)},
      {12, "solution 13 " + std::string(solution_rows[12])},
      {13, "across 1 1 " + std::string(testing::across_1_clue)},
      {20, "across 8 16 " + across_clues()[8]},
      {41, "across 29 50 " + across_clues()[29]},
      {42, "down 1 1 " + down_clues()[1]},
      {46, "down 5 5 " + std::string(testing::down_5_clue)},
      {61, "down 20 29 " + down_clues()[20]},
      {70, "down 29 46 " + std::string(testing::down_29_clue)},
  };
  for (const Case& c : cases) EXPECT_EQ(lines[c.line], c.text) << "line " << c.line + 1;
}

}  // namespace
}  // namespace vizer
