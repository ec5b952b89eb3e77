#include "driver/quit_sequence.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/game_runner.h"
#include "output/text_dump.h"
#include "posix/posix_file_system.h"
#include "support/golden_text.h"
#include "support/test_game.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::TestGame;

const std::string esc = "\x1b";

TEST(QuitSequence, AsksWhetherToSaveInTheClearedPanel) {
  TestGame t;
  bool asked = false;
  t.host.type(" " + esc);
  t.host.then_check([&] {
    asked = true;
    const Screen& s = t.screen();
    EXPECT_EQ(t.host.waits.back(), WaitFor::key);
    const std::array<std::string_view, 6> lines = {"         ", " Want To ", "  Save?  ",
                                                   "         ", "   Y/N   ", "         "};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(testing::cells_show(s, 11 + static_cast<int>(i), 54, lines[i], 14));
    }
    // The notice is gone: beside the prompt the panel is plain green.
    for (int x = 354; x <= 628; ++x) {
      EXPECT_EQ(s.pixel(x, 100), 2) << x;
      EXPECT_EQ(s.pixel(x, 330), 2) << x;
    }
  });
  t.play();
  EXPECT_TRUE(asked);
}

// Only Y or N, in either case, answers; Esc, Enter and the rest are ignored,
// and there is no way back to play.
TEST(QuitSequence, OnlyYesOrNoAnswers) {
  for (const std::string answer : {"n", "N", "y", "Y"}) {
    SCOPED_TRACE(answer);
    TestGame t;
    t.host.type(" " + esc + esc + "\r\tq1 " + esc);
    t.host.then_check([&] {
      EXPECT_EQ(t.screen().mode(), Mode::graphics);
      EXPECT_FALSE(t.dir.exists("vizer5.sav"));
    });
    t.host.type(answer);
    const auto end = t.play();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->reason, EndReason::quit);
    EXPECT_TRUE(end->message.empty());
    EXPECT_EQ(t.screen().mode(), Mode::text);
    EXPECT_EQ(t.dir.exists("vizer5.sav"), answer == "y" || answer == "Y");
  }
}

struct LockCase {
  const char* name;
  std::uint8_t at_start;
  bool toggled_in_play;  // the player presses Num Lock during play
  std::uint8_t during_play;
  std::uint8_t at_end;
  std::size_t writes;  // by the game
};

// Quitting flips Num Lock back only when start-up switched it off, whatever
// the player did meanwhile; Caps Lock (0x40) is never touched.
TEST(QuitSequence, RestoresNumLockByFlippingIt) {
  const std::array<LockCase, 5> cases = {{
      {"on at start: off in play, on after", 0x20, false, 0x00, 0x20, 2},
      {"with Caps Lock on", 0x60, false, 0x40, 0x60, 2},
      {"off at start: never touched", 0x40, false, 0x40, 0x40, 0},
      {"switched on again in play: off after", 0x20, true, 0x20, 0x00, 2},
      {"off at start, on in play: left on", 0x00, true, 0x20, 0x20, 0},
  }};
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t{c.at_start};
    t.host.type(" ");
    if (c.toggled_in_play) t.host.press_lock(lock_bit::num_lock);
    t.host.type("a");
    t.host.then_check([&] { EXPECT_EQ(t.screen().lock_flags(), c.during_play); });
    t.host.type(esc + "n");
    ASSERT_TRUE(t.play().has_value());
    EXPECT_EQ(t.screen().lock_flags(), c.at_end);
    EXPECT_EQ(t.host.lock_writes.size(), c.writes);
  }
}

// A directory whose saves succeed and then report what a test gives them.
class ReportingFiles : public FileSystem {
 public:
  ReportingFiles(const std::string& directory, CommitReport report)
      : real_(directory), report_(std::move(report)) {}
  std::unique_ptr<InputFile> open_input(std::string_view name) override {
    return real_.open_input(name);
  }
  std::unique_ptr<OutputFile> open_output(std::string_view name) override {
    return std::make_unique<Output>(real_.open_output(name), report_);
  }

 private:
  struct Output : OutputFile {
    Output(std::unique_ptr<OutputFile> real, CommitReport report)
        : real_(std::move(real)), report_(std::move(report)) {}
    void write(std::string_view bytes) override { real_->write(bytes); }
    CommitReport commit() override {
      real_->commit();
      return report_;
    }
    std::unique_ptr<OutputFile> real_;
    CommitReport report_;
  };
  PosixFileSystem real_;
  CommitReport report_;
};

// A save that kept the progress but met something the player must know
// (an unreadable old file kept aside, a disk error after the file was in
// place) says so on row 25 and on standard error, and the run succeeds.
TEST(QuitSequence, ASaveWithSomethingToTellSaysSoAndSucceeds) {
  const std::string durable_error =
      "Your progress was saved to vizer5.sav, but the disk reported: Device I/O error";
  const std::string kept = "Your progress was saved. The unreadable old file is now ";
  const std::string far_away =
      "../../a/rather/long/way/to/the/players/own/saves/vizer5.sav.unreadable";
  struct NoteCase {
    const char* name;
    int durability_failure;
    std::string kept_unreadable_as;
    std::string message;                // row 25 shows its first 80 characters
    std::vector<std::string> warnings;  // more to say, on standard error only
  };
  const std::vector<NoteCase> cases = {
      {"not durable", failure::device_io_error, "", durable_error, {}},
      {"not durable, disk full",
       failure::disk_full,
       "",
       "Your progress was saved to vizer5.sav, but the disk reported: Disk full",
       {}},
      {"kept aside", 0, "vizer5.sav.unreadable", kept + "vizer5.sav.unreadable", {}},
      {"kept aside far away", 0, far_away, kept + far_away, {}},
      {"both",
       failure::device_io_error,
       "vizer5.sav.unreadable.3",
       durable_error,
       {kept + "vizer5.sav.unreadable.3"}},
  };
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScriptedHost host;
    testing::TempDir dir;
    CommitReport report;
    report.durability_failure = c.durability_failure;
    report.kept_unreadable_as = c.kept_unreadable_as;
    ReportingFiles files(dir.path().string(), report);
    GameRunner runner(host, files);
    const Game& game = runner.game();
    host.type(" " + esc + "y");
    const ProgramEnd end = runner.run();

    EXPECT_EQ(end.reason, EndReason::quit);
    EXPECT_EQ(exit_status_of(end), 0);
    EXPECT_EQ(end.message, c.message);
    EXPECT_EQ(host.warnings, c.warnings);
    EXPECT_TRUE(dir.exists("vizer5.sav"));
    const Screen& s = game.screen;
    EXPECT_EQ(s.text_cell(3, 22).character, 0xc9);  // the end screen's box
    std::string shown = c.message.substr(0, 80);
    shown.resize(80, ' ');
    EXPECT_EQ(testing::text_mode_row(s, 25), shown);
    EXPECT_EQ(testing::text_mode_row(s, 24), std::string(80, '\xb2'));  // nothing scrolled
    EXPECT_EQ(s.text_cell(25, 1).attribute, 0x0e);                      // yellow on black
    EXPECT_EQ(s.cursor_row(), 15);
    EXPECT_EQ(s.cursor_column(), 1);
    // A screen reader is told the message whole, after the end screen.
    ASSERT_FALSE(host.said.empty());
    EXPECT_EQ(host.said.back().what, Announced::outcome);
    EXPECT_EQ(host.said.back().text, c.message);
  }
}

// The end screen, cell by cell: every character code and attribute against
// the committed reference (tests/golden/end-screen.txt, in the replay tool's
// text dump: "CCAA", character and attribute in hex, 80 a row).
TEST(EndScreen, ShadeBoxBandAndComments) {
  testing::ScriptedHost host;
  testing::TempDir dir;
  PosixFileSystem files(dir.path().string());
  Game game(host, files);
  draw_end_screen(game);
  const Screen& s = game.screen;

  EXPECT_EQ(s.mode(), Mode::text);
  EXPECT_TRUE(testing::matches_golden_text("end-screen", text_dump(s.text_cells())));
  EXPECT_EQ(s.cursor_row(), 15);
  EXPECT_EQ(s.cursor_column(), 1);
}

}  // namespace
}  // namespace vizer
