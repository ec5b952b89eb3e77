// What the game tells a screen reader: the texts after each kind of key, the
// summary of what stands now, and the screens said in their own words.

#include "speech/speech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/keystroke.h"
#include "screens/publisher_texts.h"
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
                    screen = Announced::screen;

// Square 1 is row 1, column 3, number 1; Right is square 2, number 2; Down
// is row 2, column 3, with no number; Left comes round the row to square 8,
// number 8; four Rights cross the black square of column 7 to square 5; Up
// comes round the column to square 118, number 49.
INSTANTIATE_TEST_SUITE_P(
    Keys, LastSaid,
    ::testing::Values(
        SaidCase{"ANumberedSquare", {right}, cursor, "Row 1, column 4, square 2, blank"},
        SaidCase{"TheSquareBelow", {down}, cursor, "Row 2, column 3, blank"},
        SaidCase{"BackToALetter", {"e", right, left}, cursor, "Row 1, column 3, square 1, E"},
        SaidCase{"RoundTheRow", {left}, cursor, "Row 1, column 11, square 8, blank"},
        SaidCase{"RoundTheColumn", {"e", up}, cursor, "Row 13, column 3, square 49, blank"},
        SaidCase{
            "OverABlack", {right, right, right, right}, cursor, "Row 1, column 8, square 5, blank"},
        SaidCase{"AnUnnumberedSquare", {right, right, up}, cursor, "Row 13, column 5, blank"},
        SaidCase{"ALetter", {"e"}, square, "E"},
        SaidCase{"ALetterOverALetter", {"e", "x"}, square, "X"},
        SaidCase{"Space", {"e", " "}, square, "blank"},
        SaidCase{"Plus", {"+"}, clue, "5 Across: Cook in hot water"},
        SaidCase{"MinusComesRoundTheList", {"-"}, clue, "50 Across: Tune with words"},
        SaidCase{"ABracket", {"]"}, clue, "Down active. 1 Down: Ran off suddenly"},
        SaidCase{
            "Across", {"+", "]", "+", "["}, clue, "Across active. 5 Across: Cook in hot water"},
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
  EXPECT_EQ(said[2].summary, "2 Down: Poem of praise. Row 1, column 3, square 1, E");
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
  EXPECT_EQ(t.host.said[1].text, "1 Across: Gun size. Row 1, column 3, square 1, blank");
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
