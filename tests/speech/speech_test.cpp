// What the game tells a screen reader: the texts after each kind of key, the
// summary of what stands now, and the screens said in their own words.

#include "speech/speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/keystroke.h"
#include "puzzle/clue_numbers.h"
#include "puzzle/grid_words.h"
#include "screens/publisher_texts.h"
#include "support/board_fixture.h"
#include "support/test_game.h"

namespace vizer {
namespace {

using keystroke::cursor_key;
using keystroke::CursorKey;
using testing::ScriptedHost;
using testing::TestGame;

const std::string up = cursor_key(CursorKey::up), down = cursor_key(CursorKey::down),
                  left = cursor_key(CursorKey::left), right = cursor_key(CursorKey::right);

// Plays a title key, then the keys, and gives what was said since play began.
std::vector<ScriptedHost::Said> said_in_play(const std::vector<std::string>& keys) {
  TestGame t;
  t.host.type(" ");
  for (const std::string& key : keys) t.host.press(key);
  t.play();
  auto& said = t.host.said;
  EXPECT_GE(said.size(), 2u) << "the title and the start of play";
  return {said.begin() + 2, said.end()};
}

struct SaidCase {
  const char* name;
  std::vector<std::string> keys;
  Announced what;    // of the last text
  std::string text;  // the last text
};

class LastSaid : public ::testing::TestWithParam<SaidCase> {};

TEST_P(LastSaid, IsShortAndInTheGamesWords) {
  const auto said = said_in_play(GetParam().keys);
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back().what, GetParam().what);
  EXPECT_EQ(said.back().text, GetParam().text);
}

constexpr Announced cursor = Announced::cursor, square = Announced::square, clue = Announced::clue,
                    screen = Announced::screen, where = Announced::where;
const std::string f1 = keystroke::function_key(1);

// Square 1 is row 1, column 3, number 1, the first of 1 Across (columns 3
// to 6) and of 1 Down (rows 1 to 6); Right is square 2, number 2; four
// Rights cross the black cell of column 7 into 5 Across; Left comes round
// the row to square 8, the last of 5 Across; Up comes round column 3 to its
// lower word, 29 Down (rows 8 to 13). Right and four Downs reach row
// 7, column 4, the first of 26 Across, the only word of row 7 (columns 4 to
// 10). Four Downs reach row 5, column 3, beside three black cells: Right
// lands on column 7, in no Across word.
INSTANTIATE_TEST_SUITE_P(
    Keys, LastSaid,
    ::testing::Values(
        SaidCase{"EnteringAWordAcross",
                 {right, right, right, right},
                 cursor,
                 "5 Across, 4 letters: empty. Row 1, column 8, square 5, blank"},
        SaidCase{"EnteringAWordWithLettersInIt",
                 {right, right, right, right, "b", right, "o", left, left, right},
                 cursor,
                 "5 Across, 4 letters: B, O, blank, blank. Row 1, column 8, square 5, B"},
        SaidCase{"WithinAWord", {right}, cursor, "blank"},
        SaidCase{"BackToALetter", {"e", right, left}, cursor, "E"},
        SaidCase{"TurningDownEntersTheDownWord",
                 {"e", down},
                 cursor,
                 "1 Down, 6 letters: E, blank, blank, blank, blank, blank. Row 2, column 3, blank"},
        SaidCase{"WithinADownWord", {down, down}, cursor, "blank"},
        SaidCase{"RoundTheRowOverBlackCells",
                 {left},
                 cursor,
                 "5 Across, 4 letters: empty. Row 1, column 11, square 8, blank"},
        SaidCase{
            "RoundTheEdgeBackIntoTheSameWord",
            {right, down, down, down, down, "q", left},
            cursor,
            "26 Across, 7 letters: Q, blank, blank, blank, blank, blank, blank. Row 7, column 10, "
            "blank"},
        SaidCase{"RoundTheColumnIntoTheLowerWord",
                 {"e", up},
                 cursor,
                 "29 Down, 6 letters: empty. Row 13, column 3, square 49, blank"},
        SaidCase{
            "InNoWordThatWay", {down, down, down, down, right}, cursor, "Row 5, column 7, blank"},
        SaidCase{"ALetter", {"e"}, square, "E"},
        SaidCase{"ALetterOverALetter", {"e", "x"}, square, "X"},
        SaidCase{"Space", {"e", " "}, square, "blank"},
        SaidCase{"TheLetterThatFillsAWord",
                 {"g", right, "a", right, "u", right, "g"},
                 square,
                 "G. 1 Across filled"},
        SaidCase{"ALetterOverALetterOfAFilledWord",
                 {"g", right, "a", right, "u", right, "g", "e"},
                 square,
                 "E"},
        SaidCase{"TheLetterThatFillsTwoWords",
                 {right, down, "b", down, "c", up, up, left, "a", right, right, "c", right, "d",
                  left, left, "x"},
                 square,
                 "X. 1 Across filled. 2 Down filled"},
        SaidCase{"Plus", {"+"}, clue, "5 Across: Cook in hot water, 4 letters: empty"},
        SaidCase{
            "MinusComesRoundTheList", {"-"}, clue, "50 Across: Tune with words, 4 letters: empty"},
        SaidCase{"ABracket",
                 {"e", "]"},
                 clue,
                 "Down active. 1 Down: Ran off suddenly, 6 letters: E, blank, blank, blank, blank, "
                 "blank"},
        SaidCase{"TheOtherBracket",
                 {"+", "]", "+", "["},
                 clue,
                 "Across active. 5 Across: Cook in hot water, 4 letters: empty"},
        SaidCase{
            "WhereAmI",
            {"e", right, "+", f1},
            where,
            "Row 1, column 4, square 2, blank. 1 Across: Gun size, 4 letters: E, blank, blank, "
            "blank. 2 Down: Poem of praise, 3 letters: empty. 5 Across active. 1 of 125 squares "
            "filled"},
        SaidCase{"WhereAmIInOneWordOnly",
                 {down, down, down, down, right, f1},
                 where,
                 "Row 5, column 7, blank. 17 Down: Hair wash, 7 letters: empty. 1 Across active. 0 "
                 "of 125 squares filled"},
        SaidCase{"TheSolution", {"\\"}, screen, "The solution is shown. Press any key"},
        SaidCase{"LeavingTheSolution", {"/", "q"}, screen, "Row 1, column 3, square 1, blank"},
        SaidCase{"Esc", {keystroke::esc}, screen, "Want To Save? Y/N"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// The page marks letters as unsaved from the kind of announcement alone, so
// only a letter or Space may say a square changed.
TEST(Speech, OnlyLettersAndSpaceChangeASquare) {
  const auto said = said_in_play(
      {"a", right, "+", "b", "]", " ", down, keystroke::function_key(1), "\\", "x", "-", left});
  std::vector<std::string> squares;
  for (const auto& s : said) {
    if (s.what == Announced::square) squares.push_back(s.text);
  }
  EXPECT_EQ(squares, (std::vector<std::string>{"A", "B", "blank"}));
}

TEST(Speech, TheSummarySaysTheActiveClueAndTheSquare) {
  const auto said = said_in_play({"e", "]", "+", "\\"});
  ASSERT_EQ(said.size(), 4u);
  EXPECT_EQ(said[2].summary,
            "2 Down: Poem of praise, 3 letters: empty. Row 1, column 3, square 1, E");
  // While the solution is shown, the square's answer.
  EXPECT_EQ(said[3].summary,
            "The solution is shown. Press any key. Row 1, column 3, square 1, answer B");
}

TEST(Speech, PlayBeginsWithTheClueAndTheSquare) {
  TestGame t;
  t.host.type(" ");
  t.play();
  ASSERT_EQ(t.host.said.size(), 2u);
  EXPECT_EQ(t.host.said[1].what, Announced::screen);
  EXPECT_EQ(t.host.said[1].text,
            "1 Across: Gun size, 4 letters: empty. Row 1, column 3, square 1, blank");
  EXPECT_EQ(t.host.said[1].summary, t.host.said[1].text);
}

TEST(Speech, TheTitleSaysItsLinesAndItsSummaryAllOfThem) {
  TestGame t;
  t.play();
  ASSERT_EQ(t.host.said.size(), 1u);
  const auto& title = t.host.said[0];
  EXPECT_EQ(title.text, "VIZER. VOL I - 5. March 13, 1995. QUORVELLE Crossword. Press Any Key...");
  EXPECT_EQ(title.summary.rfind("VIZER. VOL I - 5. March 13, 1995. QUORVELLE Crossword. ", 0), 0u);
  for (const std::string_view line :
       {publisher::title_notice, publisher::freeware_line, publisher::sharing_line}) {
    EXPECT_NE(title.summary.find(line), std::string::npos) << line;
  }
  // The reproduction notice ends in its own full stop: no second one.
  EXPECT_NE(title.summary.find("Never For Profit. Press Any Key..."), std::string::npos);
}

TEST(Speech, TheResumeQuestionInItsOwnWords) {
  TestGame t;
  t.dir.write("vizer5.sav", "A" + std::string(124, '\xff') + "\r\n 1 \r\n");
  t.play_keys("");
  ASSERT_EQ(t.host.said.size(), 2u);
  EXPECT_EQ(t.host.said[1].text, "Want To Continue OR Renew C/R");
}

TEST(Speech, TheEndScreenSaysItsTextWithoutTheShadeOrTheBox) {
  TestGame t;
  t.play_keys("\x1bn");
  ASSERT_FALSE(t.host.said.empty());
  const auto& end = t.host.said.back();
  EXPECT_EQ(end.what, Announced::screen);
  EXPECT_EQ(end.text.rfind("The QUORVELLE Crossword. Published Every Monday. by. ", 0), 0u)
      << end.text;
  EXPECT_NE(end.text.find(std::string("e-Mail: ") + std::string(publisher::mail_address)),
            std::string::npos);
  EXPECT_EQ(end.text.substr(end.text.size() - 25), "Your Comments Are Welcome");
  EXPECT_EQ(end.text.find("  "), std::string::npos);
  for (const char c : end.text) EXPECT_TRUE(c >= ' ' && c < 0x7F) << int(c);
}

}  // namespace
}  // namespace vizer

namespace vizer {
namespace {

// Another white cell of the square's row (Across) or column (Down).
int other_square_in_line(int index, bool in_column) {
  const GridCell cell = square_cells[static_cast<std::size_t>(index)];
  for (int i = 1; i <= grid_size; ++i) {
    const int other = in_column ? square_index_at(i, cell.column) : square_index_at(cell.row, i);
    if (other != 0 && other != index) return other;
  }
  return 0;
}

// The longest text that a move into a word, a clue key and F1 bring, over
// every square and clue of the grid, with one letter in the word (or words)
// said and every other square blank: a blank takes longer to say than a
// letter, and a word with no letter at all is only "empty".
TEST(Speech, TheTextsOfPlayStayShortOnEverySquareAndClue) {
  testing::BoardGame t;
  std::string entering, clue_key, where_am_i;
  auto keep_longest = [&t](std::string& longest) {
    if (t.host.said.back().text.size() > longest.size()) longest = t.host.said.back().text;
  };
  for (int index = 1; index <= square_count; ++index) {
    t.state().entries = {};
    t.state().entries[static_cast<std::size_t>(index)] = "E";
    t.state().current_square = static_cast<std::int16_t>(index);
    for (const bool in_column : {false, true}) {
      t.state().moved_down = !in_column;
      say_cursor_moved(t.game, other_square_in_line(index, in_column));
      keep_longest(entering);
    }
    say_where_am_i(t.game);
    keep_longest(where_am_i);
  }
  for (const bool in_column : {false, true}) {
    t.state().across_active = !in_column;
    t.state().down_active = in_column;
    for (int position = 1; position <= clues_per_direction; ++position) {
      t.state().across_index = t.state().down_index = static_cast<std::int16_t>(position);
      t.state().across_number = across_clue_numbers[static_cast<std::size_t>(position)];
      t.state().down_number = down_clue_numbers[static_cast<std::size_t>(position)];
      t.state().entries = {};
      const int number = in_column ? t.state().down_number : t.state().across_number;
      t.state().entries[static_cast<std::size_t>(word_numbered(number, in_column).square(0))] = "E";
      say_clue(t.game, true);
      keep_longest(clue_key);
    }
  }
  // Today 96, 98 and 232 characters.
  EXPECT_LE(entering.size(), 100u) << entering;
  EXPECT_LE(clue_key.size(), 100u) << clue_key;
  EXPECT_LE(where_am_i.size(), 240u) << where_am_i;
}

}  // namespace
}  // namespace vizer
