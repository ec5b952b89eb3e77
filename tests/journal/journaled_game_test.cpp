#include "journal/journaled_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/keystroke.h"
#include "journal/journal_notes.h"
#include "output/frame.h"
#include "posix/posix_file_system.h"
#include "posix/posix_journal_storage.h"
#include "support/memory_journal_storage.h"
#include "support/shadow_host.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using keystroke::cursor_key;
using keystroke::CursorKey;

const std::string right = cursor_key(CursorKey::right);
const std::string down = cursor_key(CursorKey::down);
const std::string esc = keystroke::esc;
// A key that flips Num Lock, for the lists of keys below.
const std::string num_lock_key = "<NumLock>";

// What one run of a game left to look at.
struct GameRun {
  ProgramEnd end;
  std::vector<std::string> notes;
  std::vector<std::vector<FrameRect>> presents;
  std::vector<std::uint8_t> lock_writes;
  Frame shown;   // the host's copy of the picture, from what it was presented
  Frame screen;  // the game's own screen at the end
  PlayState state;
  std::size_t restored_waits = 0;
  std::uint8_t lock_flags = 0;  // the game's shift-state byte at the end
  std::vector<testing::ScriptedHost::Said> said;
};

class JournaledGames : public ::testing::Test {
 protected:
  GameRun play(const std::vector<std::string>& keys, std::uint8_t lock_flags = 0) {
    testing::ShadowHost host;
    for (const std::string& key : keys) {
      if (key == num_lock_key) {
        host.press_lock(lock_bit::num_lock);
      } else {
        host.press(key);
      }
    }
    GameRun run;
    JournaledGame game(host, files, storage, lock_flags,
                       [&run](std::string_view note) { run.notes.emplace_back(note); });
    run.end = game.run();
    run.presents = host.presents;
    run.lock_writes = host.lock_writes;
    run.shown = host.shadow.frame();
    run.screen = frame_of(game.game().screen);
    run.state = game.game().state;
    run.restored_waits = game.restored_waits();
    run.lock_flags = game.game().screen.lock_flags();
    run.said = host.said;
    return run;
  }
  bool journal_exists() const { return dir.exists(std::string(journal_file_name)); }

  testing::TempDir dir;
  PosixFileSystem files{dir.path().string()};
  PosixJournalStorage storage{dir.path().string()};
};

// The progress file of a game with HI in squares 1 and 2, the cursor on 2.
std::string progress_with_hi() {
  return "HI" + std::string(123, '\xff') + "\r\n 2 \r\n";
}

bool is_whole_frame(const std::vector<FrameRect>& areas) {
  return areas.size() == 1 && areas[0].x == 0 && areas[0].y == 0 &&
         areas[0].width == Screen::width &&
         (areas[0].height == Screen::height ||
          areas[0].height == Screen::text_rows * Screen::cell_height);
}

struct Cut {
  const char* where;
  bool with_progress;  // a progress file with letters, so the resume prompt waits
  std::vector<std::string> keys;
};

// Cut short at each kind of wait: play, the overlay, the save prompt, the
// resume prompt, after lock keys; the next start shows the same frame as its
// first present, and the game goes on from there as if never cut.
TEST_F(JournaledGames, ACutGameComesBackToTheFrameItShowedAndPlaysOnAsIfNeverCut) {
  const std::vector<Cut> cuts = {
      {"at the title", false, {}},
      {"in play", false, {" ", "h", right, "i", down, "+", "["}},
      {"over the solution", false, {" ", "q", "\\"}},
      {"at the save prompt", false, {" ", "a", right, esc}},
      {"at the save prompt, ignoring keys", false, {" ", "a", esc, "x", esc}},
      {"at the resume prompt", true, {" "}},
      {"continued", true, {" ", "c", "z"}},
      {"after Num Lock", false, {" ", num_lock_key, "b", num_lock_key, num_lock_key}},
  };
  const std::vector<std::string> rest = {"e", down, "f", esc, "y"};
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.where);
    storage.remove();
    std::filesystem::remove(dir.path() / "vizer5.sav");
    if (cut.with_progress) dir.write("vizer5.sav", progress_with_hi());

    const GameRun first = play(cut.keys, lock_bit::num_lock);
    ASSERT_EQ(first.end.reason, EndReason::script_used_up);
    EXPECT_EQ(journal_exists(), !cut.keys.empty());

    const GameRun back = play({}, 0);
    ASSERT_EQ(back.end.reason, EndReason::script_used_up);
    if (cut.keys.empty()) {
      EXPECT_EQ(back.restored_waits, 0u);
      EXPECT_TRUE(back.notes.empty());
      continue;
    }
    ASSERT_EQ(back.presents.size(), 1u);
    EXPECT_TRUE(is_whole_frame(back.presents[0]));
    EXPECT_EQ(back.shown.pixels, first.shown.pixels);
    EXPECT_EQ(back.notes, std::vector<std::string>{std::string(journal_note::restored)});
    EXPECT_GT(back.restored_waits, 0u);
    // The keyboard follows the game's byte, as it was when cut.
    EXPECT_EQ(back.lock_flags, first.lock_flags);
    EXPECT_EQ(back.lock_writes, std::vector<std::uint8_t>{first.lock_flags});

    // Once more cut, then to the end: the same progress file as a game never cut.
    play({"c"}, 0);
    const GameRun ended = play(rest, 0);
    EXPECT_EQ(ended.end.reason, EndReason::quit);
    const std::string saved = dir.read("vizer5.sav");

    storage.remove();
    std::filesystem::remove(dir.path() / "vizer5.sav");
    if (cut.with_progress) dir.write("vizer5.sav", progress_with_hi());
    std::vector<std::string> whole = cut.keys;
    whole.push_back("c");
    whole.insert(whole.end(), rest.begin(), rest.end());
    const GameRun uncut = play(whole, lock_bit::num_lock);
    EXPECT_EQ(uncut.end.reason, EndReason::quit);
    EXPECT_EQ(dir.read("vizer5.sav"), saved);
    EXPECT_EQ(ended.screen.pixels, uncut.screen.pixels);
    EXPECT_EQ(ended.lock_writes.back(), uncut.lock_writes.back());
  }
}

// A screen reader is not told the restore key by key, only where the game
// stands: the last change of a square, and the last announcement.
TEST_F(JournaledGames, ARestoreTellsAScreenReaderOnlyWhereTheGameStands) {
  const GameRun first = play({" ", "h", right, "i", down});
  ASSERT_GE(first.said.size(), 2u);
  const GameRun back = play({});
  ASSERT_EQ(back.said.size(), 2u);
  auto last_square = std::find_if(first.said.rbegin(), first.said.rend(),
                                  [](const auto& said) { return said.what == Announced::square; });
  ASSERT_NE(last_square, first.said.rend());
  EXPECT_EQ(back.said[0].text, last_square->text);
  EXPECT_EQ(back.said[0].what, Announced::square);
  EXPECT_EQ(back.said[1].text, first.said.back().text);
  EXPECT_EQ(back.said[1].summary, first.said.back().summary);
}

// Num Lock was on when the game began, so the game switched it off and puts
// it back at its end; a game brought back by a start that found it off still
// does, since it starts from the journal's byte.
TEST_F(JournaledGames, ARestoredGameStartsFromTheShiftStateItBeganWith) {
  const GameRun first = play({" ", "a"}, lock_bit::num_lock);
  EXPECT_EQ(first.lock_writes, std::vector<std::uint8_t>{0});
  const GameRun back = play({esc, "n"}, 0);
  EXPECT_EQ(back.end.reason, EndReason::quit);
  EXPECT_TRUE(back.state.num_lock_changed);
  EXPECT_EQ(back.lock_writes, (std::vector<std::uint8_t>{0, lock_bit::num_lock}));
}

// The end screen, with or without saving, clears the journal: the next start
// is the original's, the title, and then no resume prompt after N.
TEST_F(JournaledGames, TheGamesOwnEndClearsTheJournal) {
  const GameRun fresh = play({});
  for (const char* answer : {"n", "y"}) {
    SCOPED_TRACE(answer);
    std::filesystem::remove(dir.path() / "vizer5.sav");
    const GameRun ended = play({" ", "h", esc, answer});
    EXPECT_EQ(ended.end.reason, EndReason::quit);
    EXPECT_FALSE(journal_exists());
    const GameRun next = play({});
    EXPECT_TRUE(next.notes.empty());
    EXPECT_EQ(next.restored_waits, 0u);
    EXPECT_EQ(next.shown.pixels, fresh.shown.pixels);
  }
  std::filesystem::remove(dir.path() / "vizer5.sav");
  play({" ", "h", esc, "n"});
  const GameRun after_no = play({" "});
  EXPECT_FALSE(after_no.state.resumed);
  EXPECT_EQ(after_no.state.entries[1], "");
}

std::string flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
  return bytes;
}

// A journal that does not belong to the progress file as it stands, or that
// is damaged, cut or foreign, is kept aside as it was, with a note; the game
// starts afresh and journals anew.
TEST_F(JournaledGames, AJournalThatCannotBeTrustedIsKeptAsideAndTheGameStartsAfresh) {
  const std::string kept_name = kept_journal_name(0);
  const GameRun fresh = play({});
  struct Case {
    const char* what;
    std::function<void(std::string& journal)> spoil;
    const char* note;
  };
  const std::vector<Case> cases = {
      {"the progress file changed",
       [this](std::string&) { dir.write("vizer5.sav", progress_with_hi()); },
       "vizer5.sav changed since it began"},
      {"a damaged record", [](std::string& j) { j = flipped(j, j.size() - 6); },
       "its journal is damaged"},
      {"cut short", [](std::string& j) { j.resize(j.size() - 3); }, "its journal is cut short"},
      {"foreign", [](std::string& j) { j = "PK\x03\x04 not a journal at all"; },
       "its journal is not one this game wrote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir.path() / "vizer5.sav");
    std::filesystem::remove(dir.path() / kept_name);
    play({" ", "h", right, "i"});
    std::string journal = dir.read(std::string(journal_file_name));
    c.spoil(journal);
    dir.write(std::string(journal_file_name), journal);

    const GameRun next = play({});
    EXPECT_EQ(next.restored_waits, 0u);
    EXPECT_EQ(next.shown.pixels, fresh.shown.pixels);
    ASSERT_EQ(next.notes.size(), 1u);
    EXPECT_EQ(next.notes[0], "Your last game was not brought back: " + std::string(c.note) +
                                 "; its journal is kept as " + (dir.path() / kept_name).string());
    EXPECT_EQ(dir.read(kept_name), journal);
    EXPECT_FALSE(journal_exists());
    play({" ", "x"});
    EXPECT_TRUE(journal_exists());
    storage.remove();
  }
}

TEST_F(JournaledGames, AJournalOfNoWaitsGoesQuietly) {
  play({" ", "h"});
  std::string journal = dir.read(std::string(journal_file_name));
  std::uint32_t chain = 0;
  journal.resize(encode_header({}, chain).size());
  dir.write(std::string(journal_file_name), journal);
  const GameRun next = play({});
  EXPECT_TRUE(next.notes.empty());
  EXPECT_FALSE(journal_exists());
}

struct MemoryGames : ::testing::Test {
  GameRun play(const std::vector<std::string>& keys) {
    testing::ShadowHost host;
    for (const std::string& key : keys) host.press(key);
    GameRun run;
    JournaledGame game(host, files, storage, 0,
                       [&run](std::string_view note) { run.notes.emplace_back(note); });
    run.end = game.run();
    run.state = game.game().state;
    run.restored_waits = game.restored_waits();
    return run;
  }
  testing::TempDir dir;
  PosixFileSystem files{dir.path().string()};
  testing::MemoryJournalStorage storage;
};

// A storage that fails says so once; the journal goes, since what it held
// would bring back less than the player typed, and the game plays on.
TEST_F(MemoryGames, AFailingStorageIsToldOnceAndTheGamePlaysOn) {
  play({" ", "a"});
  storage.write_failure = failure::disk_full;
  const GameRun run = play({"b", right, "c", esc, "n"});
  EXPECT_EQ(run.end.reason, EndReason::quit);
  EXPECT_EQ(run.notes,
            (std::vector<std::string>{std::string(journal_note::restored),
                                      journal_note::storage_failed(failure::disk_full)}));
  EXPECT_FALSE(storage.bytes.has_value());
}

// A journal that can be neither trusted nor moved aside is never written over.
TEST_F(MemoryGames, AJournalThatCannotBeMovedIsLeftAsItIs) {
  storage.bytes = "damaged beyond repair";
  storage.keep_failure = failure::permission_denied;
  const GameRun run = play({" ", "a", "b"});
  EXPECT_EQ(run.restored_waits, 0u);
  ASSERT_EQ(run.notes.size(), 1u);
  EXPECT_EQ(run.notes[0], journal_note::not_restored_and_kept(journal_note::Refusal::foreign,
                                                              failure::permission_denied));
  EXPECT_EQ(storage.bytes, "damaged beyond repair");
}

TEST_F(MemoryGames, AnUnreadableJournalIsKeptAside) {
  storage.bytes = "whatever it holds";
  storage.read_failure = failure::device_io_error;
  const GameRun run = play({" "});
  ASSERT_EQ(run.notes.size(), 1u);
  EXPECT_EQ(run.notes[0],
            "Your last game was not brought back: its journal cannot be read: Device I/O error; "
            "its journal is kept as " +
                kept_journal_name(0));
  EXPECT_EQ(storage.kept, "whatever it holds");
}

}  // namespace
}  // namespace vizer
