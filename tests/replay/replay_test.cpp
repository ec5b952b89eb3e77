#include "replay/replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "output/palette.h"
#include "support/png_file.h"
#include "support/puzzle_facts.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::read_png_file;
using testing::TempDir;

struct Replay {
  TempDir dir;
  std::ostringstream err;
  int status = -1;

  int run(const std::string& script, bool num_lock = false) {
    ReplayOptions options;
    options.dir = dir.path().string();
    options.out = (dir.path() / "out").string();
    options.state_file = (dir.path() / "state.txt").string();
    options.script_text = script;
    options.num_lock = num_lock;
    status = run_replay(options, err);
    return status;
  }
  std::string out(const std::string& name) const { return (dir.path() / "out" / name).string(); }
  // With a line end in front, so that every field can be looked up as "\nname=".
  std::string state() const { return "\n" + dir.read("state.txt"); }
};

TEST(Replay, ScriptRunningOutInPlayGivesThreeAndTheFinalFrame) {
  Replay replay;
  EXPECT_EQ(replay.run("x"), replay_status::script_ran_out);
  EXPECT_NE(replay.err.str().find("ran out"), std::string::npos);

  const auto png = read_png_file(replay.out("final.png"));
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(png.palette.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(png.palette[i][0], pc_palette[i].r);
    EXPECT_EQ(png.palette[i][1], pc_palette[i].g);
    EXPECT_EQ(png.palette[i][2], pc_palette[i].b);
  }
  // The board screen: white header band above the grey board area.
  EXPECT_EQ(png.pixel(2, 2), 15);
  EXPECT_EQ(png.pixel(5, 470), 7);
  EXPECT_FALSE(replay.dir.exists("out/final.txt"));
}

TEST(Replay, ShotIsTakenWhenTheGameNextAsksForAKey) {
  Replay replay;
  EXPECT_EQ(replay.run("<Shot title> x <Shot board>"), replay_status::script_ran_out);
  const auto title = read_png_file(replay.out("title.png"));
  const auto board = read_png_file(replay.out("board.png"));
  const auto final_frame = read_png_file(replay.out("final.png"));
  ASSERT_TRUE(title.ok && board.ok && final_frame.ok);
  EXPECT_NE(title.pixels, board.pixels);  // taken before x reached the title screen
  EXPECT_EQ(board.pixels, final_frame.pixels);
}

TEST(Replay, QuittingEndsWithStatusZeroOnTheTextModeEndScreen) {
  Replay replay;
  EXPECT_EQ(replay.run("x <Esc> n"), 0) << replay.err.str();
  const auto png = read_png_file(replay.out("final.png"));
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 400);

  std::istringstream dump(replay.dir.read("out/final.txt"));
  std::string line;
  int lines = 0;
  while (std::getline(dump, line)) {
    ++lines;
    EXPECT_EQ(line.size(), 80u * 5 - 1);
    if (lines == 1) {
      EXPECT_EQ(line.substr(0, 4), "B242");  // shade, green on red
    }
    if (lines == 25) {
      EXPECT_EQ(line.substr(0, 4), "2007");  // row 25 is not written
    }
  }
  EXPECT_EQ(lines, 25);
  EXPECT_FALSE(replay.dir.exists("vizer5.sav"));
}

TEST(Replay, ShotsAfterTheLastKeyShowTheScreenTheGameEndedWith) {
  Replay replay;
  EXPECT_EQ(replay.run("x <Esc> n <Shot end> y"), 0);
  EXPECT_NE(replay.err.str().find("1 keys of the script unused"), std::string::npos);
  const auto end = read_png_file(replay.out("end.png"));
  ASSERT_TRUE(end.ok);
  EXPECT_EQ(end.height, 400);
  EXPECT_EQ(replay.dir.read("out/end.txt"), replay.dir.read("out/final.txt"));
}

struct NumLockCase {
  const char* script;
  bool on_at_start;
  const char* num_lock_changed;
  const char* lock_flags_at_end;
};

class ReplayNumLock : public ::testing::TestWithParam<NumLockCase> {};

TEST_P(ReplayNumLock, StateFileShowsTheShiftByte) {
  const NumLockCase& c = GetParam();
  Replay replay;
  EXPECT_EQ(replay.run(c.script, c.on_at_start), 0) << replay.err.str();
  const std::string state = replay.state();
  EXPECT_NE(state.find(std::string("\nnum_lock_changed=") + c.num_lock_changed + "\n"),
            std::string::npos)
      << state;
  EXPECT_NE(state.find(std::string("\nlock_flags=") + c.lock_flags_at_end + "\n"),
            std::string::npos)
      << state;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayNumLock,
                         ::testing::Values(NumLockCase{"x <Esc> n", true, "1", "32"},
                                           NumLockCase{"x <Esc> n", false, "0", "0"},
                                           // Switched on again in play: quitting flips it off.
                                           NumLockCase{"x <NumLock> <Esc> n", true, "1", "0"}));

TEST(Replay, StateFileHasEntriesAsOneHundredTwentyFiveCharacters) {
  Replay replay;
  replay.run("x q");
  const std::string state = replay.state();
  const std::string entries = "\nentries=Q" + std::string(124, '.') + "\n";
  EXPECT_NE(state.find(entries), std::string::npos) << state;
  EXPECT_NE(state.find("\ncurrent_square=1\n"), std::string::npos);
}

TEST(Replay, BadScriptGivesTwoAndRunsNothing) {
  Replay replay;
  EXPECT_EQ(replay.run("x <Bogus>"), replay_status::bad_script);
  EXPECT_NE(replay.err.str().find("\"<Bogus>\" at line 1, column 3"), std::string::npos);
  EXPECT_FALSE(replay.dir.exists("out/final.png"));
}

// The script is read as the game asks for keys, so a bad token is found only
// when the game reaches it: what came before has been played, nothing after
// it is, and the run leaves no final frame or state.
TEST(Replay, BadTokenStopsTheRunWhereTheGameReachesIt) {
  Replay replay;
  EXPECT_EQ(replay.run("<Shot title> x\nq <Shot typed> <Bogus> <Esc> y"),
            replay_status::bad_script);
  EXPECT_NE(replay.err.str().find("\"<Bogus>\" at line 2, column 16"), std::string::npos)
      << replay.err.str();
  EXPECT_TRUE(replay.dir.exists("out/title.png"));
  EXPECT_TRUE(replay.dir.exists("out/typed.png"));
  EXPECT_FALSE(replay.dir.exists("out/final.png"));
  EXPECT_FALSE(replay.dir.exists("state.txt"));
  EXPECT_FALSE(replay.dir.exists("vizer5.sav"));
}

// After the game has ended the rest of the script is still read, so a bad
// token anywhere gives 2, even when the game has saved by then.
TEST(Replay, BadTokenAfterTheGameEndedStillGivesTwo) {
  Replay replay;
  EXPECT_EQ(replay.run("x a <Esc> y <Shot end> <Bogus>"), replay_status::bad_script);
  EXPECT_TRUE(replay.dir.exists("vizer5.sav"));
  EXPECT_TRUE(replay.dir.exists("out/end.png"));
  EXPECT_FALSE(replay.dir.exists("out/final.png"));
}

// What a screen reader is told goes to standard output with "-", one text a
// line as the game says it, and a file that cannot be written stops the run.
TEST(Replay, AnnouncementsGoOneALineToStandardOutputOrAFile) {
  Replay replay;
  std::ostringstream said;
  std::streambuf* const standard_output = std::cout.rdbuf(said.rdbuf());
  ReplayOptions options;
  options.dir = replay.dir.path().string();
  options.out = replay.dir.path().string();
  options.script_text = "x <Right> <Esc> n";
  options.announcements_file = "-";
  const int status = run_replay(options, replay.err);
  std::cout.rdbuf(standard_output);
  EXPECT_EQ(status, 0) << replay.err.str();
  std::istringstream lines(said.str());
  std::vector<std::string> texts;
  for (std::string line; std::getline(lines, line);) texts.push_back(line);
  ASSERT_EQ(texts.size(), 5u) << said.str();
  EXPECT_EQ(texts[1], "1 Across: " + std::string(testing::across_1_clue) + ", 4 letters: empty. " +
                          std::string(testing::square_1_named) + ", blank");
  EXPECT_EQ(texts[2], "blank");
  EXPECT_EQ(texts[3], "Want To Save? Y/N");

  options.announcements_file = (replay.dir.path() / "no-such-dir" / "said.txt").string();
  std::ostringstream err;
  EXPECT_EQ(run_replay(options, err), 1);
  EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace vizer

namespace vizer {
namespace {

// A --dir that cannot be the game's directory is named with the reason.
TEST(Replay, ADirectoryThatCannotBeUsedIsNamedWithWhy) {
  TempDir dir;
  dir.write("plain", "");
  const std::string too_long = "/" + std::string(5000, 'd');
  const std::string missing = (dir.path() / "missing").string();
  const std::string plain = (dir.path() / "plain").string();
  for (const auto& [path, message] : std::vector<std::pair<std::string, std::string>>{
           {too_long, too_long + ": name too long"},
           {missing, missing + " does not exist"},
           {missing + "/below", missing + "/below does not exist"},
           {plain, plain + " is not a directory"},
       }) {
    ReplayOptions options;
    options.dir = path;
    options.out = (dir.path() / "out").string();
    options.script_text = "x";
    std::ostringstream err;
    EXPECT_EQ(run_replay(options, err), 1);
    EXPECT_EQ(err.str(), "vizer-replay: " + message + "\n");
  }
}

}  // namespace
}  // namespace vizer
