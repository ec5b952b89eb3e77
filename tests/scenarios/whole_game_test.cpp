// Whole games, from the title screen to the end screen, played by the replay
// tool with scripted keys in a temporary directory, and checked against what
// the screen shows and what the progress file holds. A scenario may start the
// game several times in the same directory, as a returning player does.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame_facts.h"
#include "game_runs.h"
#include "puzzle/clue_texts.h"
#include "puzzle/solution_rows.h"
#include "replay/script.h"

namespace vizer {
namespace {

using testing::cells_show;
using testing::cursor_bars_are;
using testing::end_screen_shows;
using testing::GameRuns;
using testing::pixel_of;
using testing::pixels_in_square;
using testing::shot_of_fresh_game;

constexpr int red = 4, grey = 7, blue = 1, yellow = 14, dark_grey = 8;

// A progress file as the game writes it: 125 letters (255 for a blank square)
// and the cursor's square between spaces, each line ended by CR LF.
std::string progress_bytes(const std::map<int, char>& letters, int square) {
  std::string line(125, '\xFF');
  for (const auto& [index, letter] : letters) line[static_cast<std::size_t>(index - 1)] = letter;
  return line + "\r\n " + std::to_string(square) + " \r\n";
}

// The end screen every quit leaves: shade, double box, notice band, comments line.
void expect_end_screen(const GameRuns& runs) {
  const std::string dump = runs.end_screen();
  ASSERT_EQ(dump.size(), 25u * 80 * 5);
  EXPECT_TRUE(end_screen_shows(dump, 1, 1, std::string(80, '\xB2'), 0x42));
  EXPECT_TRUE(end_screen_shows(dump, 24, 1, std::string(20, '\xB2'), 0x42));
  EXPECT_TRUE(end_screen_shows(dump, 25, 1, std::string(80, ' '), 0x07));
  EXPECT_TRUE(end_screen_shows(dump, 3, 21, " \xC9" + std::string(38, '\xCD') + "\xBB ", 0x47));
  EXPECT_TRUE(end_screen_shows(dump, 12, 21, " \xC8" + std::string(38, '\xCD') + "\xBC ", 0x47));
  EXPECT_TRUE(end_screen_shows(dump, 8, 21, " \xBA  ", 0x47));
  EXPECT_TRUE(end_screen_shows(dump, 4, 25, "      The QUORVELLE Crossword     ", 0x1C));
  EXPECT_TRUE(end_screen_shows(dump, 11, 25, "   e-Mail: ", 0x1C));
  EXPECT_TRUE(
      end_screen_shows(dump, 14, 17, "            Your Comments Are Welcome              ", 0x1F));
}

struct Scenario {
  const char* name;
  std::vector<std::string> scripts;  // played in turn, each a whole game ending in exit status 0
  std::function<void(const GameRuns&)> check;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

const std::vector<Scenario> scenarios = {
    {"EscOnTheTitleLeadsToTheBoardAndNoLeavesNoFile",
     {"<Esc> <Shot board> <Esc> <Shot save_prompt> n"},
     [](const GameRuns& runs) {
       EXPECT_TRUE(cursor_bars_are(runs.shot("board"), 1, red));
       const Frame prompt = runs.shot("save_prompt");
       EXPECT_TRUE(cells_show(prompt, 12, 54, " Want To ", yellow));
       EXPECT_TRUE(cells_show(prompt, 13, 54, "  Save?  ", yellow));
       EXPECT_TRUE(cells_show(prompt, 15, 54, "   Y/N   ", yellow));
       EXPECT_FALSE(runs.progress_file());
       expect_end_screen(runs);
     }},

    // Letters, the space bar, a letter over a letter and all four arrows;
    // keys other than Y and N leave the save prompt waiting.
    {"PlayThenSaveWritesLettersAndTheSquareAtQuit",
     {"x c <Right> a <Right> t <Left> <Space> <Left> D <Up> e <Shot played> "
      "<Esc> <Esc> q <Enter> <Key 0 72> y"},
     [](const GameRuns& runs) {
       EXPECT_EQ(runs.progress_file(), progress_bytes({{1, 'D'}, {3, 'T'}, {118, 'E'}}, 118));
       ASSERT_TRUE(runs.progress_file());
       EXPECT_EQ(runs.progress_file()->size(), 134u);
       const Frame played = runs.shot("played");
       EXPECT_TRUE(cursor_bars_are(played, 118, red));
       for (int square : {1, 2, 3}) EXPECT_TRUE(cursor_bars_are(played, square, grey));
       for (int square : {1, 3, 118}) EXPECT_GT(pixels_in_square(played, square, blue), 0);
       EXPECT_EQ(pixels_in_square(played, 2, blue), 0);
       EXPECT_EQ(runs.state("entries").substr(0, 3), "D.T");
       expect_end_screen(runs);
     }},

    // The clue lists wrap and keep their positions while the other is active.
    {"ClueKeysStepTheActiveListAndSwapDirections",
     {"x + + ] - - [ <Shot clues> <Esc> n"},
     [](const GameRuns& runs) {
       const Frame clues = runs.shot("clues");
       EXPECT_TRUE(cells_show(clues, 24, 4, " 9", yellow));
       EXPECT_TRUE(cells_show(clues, 24, 8, across_clues()[3], yellow));
       EXPECT_TRUE(cells_show(clues, 28, 4, "44", dark_grey));
       EXPECT_TRUE(cells_show(clues, 28, 8, down_clues()[28], dark_grey));
       EXPECT_TRUE(cursor_bars_are(clues, 1, red));
     }},

    // Any key ends the overlay, an arrow or Esc included, and leaves the board as it was.
    {"OverlayShowsTheSolutionAndLeavesTheBoardAsItWas",
     {"x c <Shot before> \\ <Shot overlay> <Up> <Shot after_arrow> / <Shot overlay_again> "
      "<Esc> <Shot after_esc> <Esc> n"},
     [](const GameRuns& runs) {
       const Frame before = runs.shot("before");
       EXPECT_EQ(runs.shot("after_arrow").pixels, before.pixels);
       EXPECT_EQ(runs.shot("after_esc").pixels, before.pixels);
       const Frame overlay = runs.shot("overlay");
       EXPECT_EQ(runs.shot("overlay_again").pixels, overlay.pixels);
       EXPECT_EQ(runs.state("current_square"), "1");

       // Over the 14 pixel rows that hold a glyph: letters in yellow, black
       // cells all grey. (A mask's outline or its squeezed lower edge reaches
       // into the glyph cell's last two rows, which no letter or "0" inks.)
       for (int row = 1; row <= 13; ++row) {
         for (int column = 1; column <= 13; ++column) {
           const int text_row = row + 5, text_column = 51 + 2 * column;
           if (is_black(row, column)) {
             for (int y = 0; y < 14; ++y) {
               for (int x = 0; x < 8; ++x) {
                 ASSERT_EQ(pixel_of(overlay, (text_column - 1) * 8 + x, (text_row - 1) * 16 + y),
                           grey)
                     << "black cell " << row << "," << column;
               }
             }
           } else {
             const char letter = solution_rows[static_cast<std::size_t>(row - 1)]
                                              [static_cast<std::size_t>(2 * column - 1)];
             EXPECT_TRUE(testing::cell_shows(overlay, text_row, text_column,
                                             static_cast<std::uint8_t>(letter), yellow, 14))
                 << "cell " << row << "," << column << " should show " << letter;
           }
         }
       }
       EXPECT_TRUE(cells_show(overlay, 20, 56, " Press Any Key.... ", red));
     }},

    // C: the letters and the cursor come back where they were saved, and N
    // then leaves the file as it was even though the grid changed.
    {"NextStartContinuesFromTheSavedGame",
     {"x c <Right> a <Down> <Esc> y",
      "x <Shot resume_prompt> C <Shot resumed> z <Right> <Space> <Esc> n"},
     [](const GameRuns& runs) {
       EXPECT_EQ(runs.progress_after(0), progress_bytes({{1, 'C'}, {2, 'A'}}, 11));
       EXPECT_EQ(runs.progress_after(1), runs.progress_after(0));

       const Frame prompt = runs.shot("resume_prompt");
       EXPECT_TRUE(cells_show(prompt, 12, 54, "  Want To  ", yellow));
       EXPECT_TRUE(cells_show(prompt, 13, 54, "  Continue ", yellow));
       EXPECT_TRUE(cells_show(prompt, 14, 54, "     OR    ", yellow));
       EXPECT_TRUE(cells_show(prompt, 15, 54, "    Renew  ", yellow));
       EXPECT_TRUE(cells_show(prompt, 17, 54, "    C/R    ", yellow));
       EXPECT_TRUE(cursor_bars_are(prompt, 11, red));

       const Frame resumed = runs.shot("resumed");
       EXPECT_TRUE(cursor_bars_are(resumed, 11, red));
       EXPECT_TRUE(cursor_bars_are(resumed, 1, grey));
       // The same screen as typing the letters without leaving the game.
       EXPECT_EQ(resumed.pixels,
                 shot_of_fresh_game("x c <Right> a <Down> <Shot typed> <Esc> n", "typed").pixels);
       expect_end_screen(runs);
     }},

    // R: the grid is cleared to the screen of a fresh start; saving that
    // empty grid gives a file that the third start takes for no progress.
    {"NextStartRenewsTheGrid",
     {"x c <Right> a <Up> <Esc> y", "x r <Shot renewed> <Esc> y", "x <Shot third> <Esc> n"},
     [](const GameRuns& runs) {
       EXPECT_EQ(runs.progress_after(0), progress_bytes({{1, 'C'}, {2, 'A'}}, 119));
       EXPECT_EQ(runs.progress_after(1), progress_bytes({}, 1));
       ASSERT_TRUE(runs.progress_after(1));
       EXPECT_EQ(runs.progress_after(1)->size(), 132u);
       EXPECT_EQ(runs.progress_after(2), runs.progress_after(1));

       const Frame fresh = shot_of_fresh_game("x <Shot fresh> <Esc> n", "fresh");
       const Frame renewed = runs.shot("renewed");
       EXPECT_EQ(renewed.pixels, fresh.pixels);
       EXPECT_EQ(pixels_in_square(renewed, 1, blue) + pixels_in_square(renewed, 2, blue), 0);
       EXPECT_TRUE(cursor_bars_are(renewed, 1, red));
       EXPECT_TRUE(cursor_bars_are(renewed, 119, grey));
       EXPECT_EQ(runs.shot("third").pixels, fresh.pixels);
       EXPECT_EQ(runs.state("resumed"), "0");
     }},

    // Square 1's inside is around (71, 83), square 2's (95, 83), square 3's
    // (119, 83); the black cell left of them (24, 83). The Across box holds
    // (200, 380), the Down box (200, 440).
    {"ClicksPlaceTheCursorAndStepTheCluesAsTheirKeysDo",
     {"x <Click 95 83> <Shot on_square_2> q <Click 200 380> <Shot across_box> "
      "<Click 200 440> <Shot down_box> <Click 200 440> <Shot down_box_again> <Esc> n"},
     [](const GameRuns& runs) {
       EXPECT_TRUE(cursor_bars_are(runs.shot("on_square_2"), 2, red));
       EXPECT_EQ(runs.shot("on_square_2").pixels,
                 shot_of_fresh_game("x <Right> <Shot s> <Esc> n", "s").pixels);
       EXPECT_EQ(runs.shot("across_box").pixels,
                 shot_of_fresh_game("x <Right> q + <Shot s> <Esc> n", "s").pixels);
       EXPECT_EQ(runs.shot("down_box").pixels,
                 shot_of_fresh_game("x <Right> q + [ <Shot s> <Esc> n", "s").pixels);
       EXPECT_EQ(runs.shot("down_box_again").pixels,
                 shot_of_fresh_game("x <Right> q + [ + <Shot s> <Esc> n", "s").pixels);
       EXPECT_EQ(runs.state("entries").substr(0, 2), ".Q");
     }},

    // A black cell, a grid line, the frame, the header, the message panel,
    // the help panel and the gap between the clue boxes.
    {"ClicksOnABlackCellOrOutsideTheGridChangeNothing",
     {"x <Right> <Shot before> <Click 24 83> <Click 83 83> <Click 11 200> <Click 5 5> "
      "<Click 500 200> <Click 500 380> <Click 200 405> <Shot after> <Esc> n"},
     [](const GameRuns& runs) {
       EXPECT_EQ(runs.shot("after").pixels, runs.shot("before").pixels);
       EXPECT_EQ(runs.state("current_square"), "2");
       EXPECT_EQ(runs.state("across_index"), "1");
       EXPECT_EQ(runs.state("across_active"), "1");
     }},

    // The title, the overlay, the save prompt and the resume prompt each wait
    // on through a click, and the click is not kept for play afterwards.
    {"ClicksWhileAPromptWaitsAreNotTaken",
     {"<Click 95 83> <Shot title> x <Shot board> a \\ <Click 95 83> <Click 200 380> "
      "<Shot overlay> x <Shot after_overlay> <Esc> <Click 95 83> <Shot save_prompt> y",
      "x <Click 119 83> <Shot resume_prompt> c <Shot resumed> <Esc> n"},
     [](const GameRuns& runs) {
       EXPECT_EQ(runs.shot("title").pixels, shot_of_fresh_game("<Shot t> x <Esc> n", "t").pixels);
       EXPECT_EQ(runs.shot("board").pixels, shot_of_fresh_game("x <Shot b> <Esc> n", "b").pixels);
       EXPECT_EQ(runs.shot("overlay").pixels,
                 shot_of_fresh_game("x a \\ <Shot o> x <Esc> n", "o").pixels);
       EXPECT_EQ(runs.shot("after_overlay").pixels,
                 shot_of_fresh_game("x a <Shot t> <Esc> n", "t").pixels);
       EXPECT_EQ(runs.shot("save_prompt").pixels,
                 shot_of_fresh_game("x a <Esc> <Shot p> n", "p").pixels);
       EXPECT_EQ(runs.progress_after(0), progress_bytes({{1, 'A'}}, 1));
       const Frame resume_prompt = runs.shot("resume_prompt");
       EXPECT_TRUE(cells_show(resume_prompt, 17, 54, "    C/R    ", yellow));
       EXPECT_TRUE(cursor_bars_are(resume_prompt, 1, red));
       EXPECT_TRUE(cursor_bars_are(resume_prompt, 3, grey));
       EXPECT_TRUE(cursor_bars_are(runs.shot("resumed"), 1, red));
       EXPECT_EQ(runs.state("current_square"), "1");
     }},
};

class WholeGame : public ::testing::TestWithParam<Scenario> {};

TEST_P(WholeGame, ScriptsEndWithStatusZeroAndTheExpectedFacts) {
  const Scenario& scenario = GetParam();
  GameRuns runs;
  for (const std::string& script : scenario.scripts) {
    ASSERT_EQ(runs.play(script), 0) << script << "\n" << runs.messages();
  }
  EXPECT_EQ(runs.messages(), "");
  scenario.check(runs);
}

// The steps of a script, each spelt as a script token again.
std::vector<std::string> tokens_of(const std::string& script) {
  std::istringstream in(script);
  ScriptReader reader(in);
  std::vector<std::string> tokens;
  while (const auto step = reader.next()) {
    switch (step->kind) {
      case ScriptStep::Kind::shot:
        tokens.push_back("<Shot " + step->text + ">");
        break;
      case ScriptStep::Kind::num_lock:
        tokens.emplace_back("<NumLock>");
        break;
      case ScriptStep::Kind::click:
        tokens.push_back("<Click " + std::to_string(step->click.x) + " " +
                         std::to_string(step->click.y) + ">");
        break;
      case ScriptStep::Kind::key: {
        const auto first = static_cast<unsigned char>(step->text[0]);
        tokens.push_back(step->text.size() == 2
                             ? "<Key 0 " +
                                   std::to_string(static_cast<unsigned char>(step->text[1])) + ">"
                             : "<Char " + std::to_string(first) + ">");
        break;
      }
    }
  }
  return tokens;
}

std::string script_of(const std::vector<std::string>& tokens, std::size_t from, std::size_t to) {
  std::string script;
  for (std::size_t i = from; i < to; ++i) script += tokens[i] + " ";
  return script;
}

// The names of the shots a script takes.
std::vector<std::string> shots_of(const std::vector<std::string>& tokens) {
  std::vector<std::string> names;
  for (const std::string& token : tokens) {
    if (token.starts_with("<Shot ")) names.push_back(token.substr(6, token.size() - 7));
  }
  return names;
}

// A game cut short anywhere in a scenario, as by a kill, and started again
// with its journal: the first frame of the restart is the frame it was cut
// at, and the scenario ends as it does uncut, in every shot and every
// progress file. Every step of every script is a cut point, the overlay and
// the prompts waiting included.
TEST_P(WholeGame, CutAnywhereAndStartedAgainItEndsAsIfNeverCut) {
  const Scenario& scenario = GetParam();
  GameRuns uncut;
  std::vector<std::string> shots;
  for (const std::string& script : scenario.scripts) {
    ASSERT_EQ(uncut.play(script, true), 0) << uncut.messages();
    for (const std::string& name : shots_of(tokens_of(script))) shots.push_back(name);
  }
  for (std::size_t cut_script = 0; cut_script < scenario.scripts.size(); ++cut_script) {
    const std::vector<std::string> tokens = tokens_of(scenario.scripts[cut_script]);
    for (std::size_t cut = 1; cut < tokens.size(); ++cut) {
      SCOPED_TRACE("script " + std::to_string(cut_script) + " cut before " + tokens[cut]);
      GameRuns runs;
      for (std::size_t i = 0; i < scenario.scripts.size(); ++i) {
        if (i != cut_script) {
          ASSERT_EQ(runs.play(scenario.scripts[i], true), 0) << runs.messages();
          continue;
        }
        EXPECT_EQ(runs.play(script_of(tokens, 0, cut), true), replay_status::script_ran_out);
        const Frame at_cut = runs.shot("final");
        ASSERT_EQ(runs.play("<Shot restored> " + script_of(tokens, cut, tokens.size()), true), 0)
            << runs.messages();
        EXPECT_EQ(runs.shot("restored").pixels, at_cut.pixels);
        EXPECT_NE(
            runs.messages().find("vizer-replay: Your game was brought back where you left it\n"),
            std::string::npos);
      }
      for (std::size_t i = 0; i < scenario.scripts.size(); ++i) {
        // The cut script was played in two runs.
        EXPECT_EQ(runs.progress_after(i >= cut_script ? i + 1 : i), uncut.progress_after(i));
      }
      for (const std::string& name : shots) {
        EXPECT_EQ(runs.shot(name).pixels, uncut.shot(name).pixels) << name;
      }
      EXPECT_EQ(runs.end_screen(), uncut.end_screen());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WholeGame, ::testing::ValuesIn(scenarios),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vizer
