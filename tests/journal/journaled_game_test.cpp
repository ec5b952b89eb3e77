#include "journal/journaled_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/failure.h"
#include "host/keystroke.h"
#include "journal/journal_notes.h"
#include "journal/progress_snapshot.h"
#include "output/frame.h"
#include "support/memory_journal_storage.h"
#include "support/native_file_system.h"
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

// The game's files, whose saves fail with `refusal` while it is set, as on
// a full disk: each fails as it puts its file in place.
class RefusingSaves : public FileSystem {
 public:
  explicit RefusingSaves(FileSystem& files) : files_(files) {}
  std::unique_ptr<InputFile> open_input(std::string_view name) override {
    return files_.open_input(name);
  }
  std::unique_ptr<OutputFile> open_output(std::string_view name) override {
    struct Refused : OutputFile {
      explicit Refused(int number) : failure(number) {}
      void write(std::string_view) override {}
      CommitReport commit() override { raise_failure(failure); }
      int failure;
    };
    if (refusal != 0) return std::make_unique<Refused>(refusal);
    return files_.open_output(name);
  }
  int refusal = 0;

 private:
  FileSystem& files_;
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
    // Each run a start of its own, with a storage of its own: what the last
    // one held open is let go, as when its process ended.
    NativeJournalStorage this_start(dir.path().string());
    JournaledGame game(host, saves, this_start, lock_flags,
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
  // Puts other bytes in the journal's place, as a fault or another program
  // might. The old file goes first: a hidden file is no file that Windows
  // lets a program write over.
  void replace_journal(const std::string& bytes) const {
    std::filesystem::remove(dir.path() / journal_file_name);
    dir.write(std::string(journal_file_name), bytes);
  }

  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  RefusingSaves saves{files};
  NativeJournalStorage storage{dir.path().string()};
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

// A save that failed keeps the journal, without the answer that asked for
// the save: the next start brings the game back to the question, whatever
// failed, and row 25 says so. Saved then, the progress is the uncut game's.
TEST_F(JournaledGames, AFailedSaveComesBackAtTheQuestion) {
  const std::vector<std::string> keys = {" ", "c", down, "q", right, "z", esc};
  for (const int refusal : {failure::disk_full, failure::path_file_access_error}) {
    SCOPED_TRACE(refusal);
    storage.remove();
    std::filesystem::remove(dir.path() / "vizer5.sav");
    const GameRun asked = play(keys);
    std::vector<std::string> answered = keys;
    answered.push_back("y");
    saves.refusal = refusal;
    const GameRun failed = play({"y"});
    saves.refusal = 0;
    EXPECT_EQ(failed.end.reason, EndReason::failed_save);
    const std::string message =
        "NOT saved to vizer5.sav: " + std::string(failure_message(refusal)) +
        "; the next start brings it back";
    EXPECT_EQ(failed.end.message, message);
    EXPECT_LE(message.size(), std::size_t{Screen::columns});
    EXPECT_TRUE(journal_exists());
    EXPECT_FALSE(dir.exists("vizer5.sav"));

    const GameRun back = play({});
    EXPECT_EQ(back.notes, std::vector<std::string>{std::string(journal_note::restored)});
    EXPECT_EQ(back.shown.pixels, asked.shown.pixels);
    const GameRun saved = play({"y"});
    EXPECT_EQ(saved.end.reason, EndReason::quit);
    EXPECT_FALSE(journal_exists());
    const std::string progress = dir.read("vizer5.sav");
    std::filesystem::remove(dir.path() / "vizer5.sav");
    play(answered);
    EXPECT_EQ(dir.read("vizer5.sav"), progress);
  }
}

// A kill after the save put its file in place but before the journal went:
// the next start finds the file the journal's save wrote, and drops the
// journal without a word. A file changed in any other way still refuses it.
TEST_F(JournaledGames, AJournalWhoseSaveIsInTheFileGoesQuietly) {
  play({" ", "h", esc});
  const std::string asked = dir.read(std::string(journal_file_name));
  play({"y"});
  const std::string saved = dir.read("vizer5.sav");
  // What the save's note added to the journal, before it put the file in place.
  const ProgressBinding binding = ProgressSnapshot(files).binding();
  Journal journal;
  ASSERT_FALSE(read_journal(asked, journal));
  std::uint32_t chain = journal.chain;
  WaitResult answer;
  answer.inputs.emplace_back("y");
  std::string left = asked + encode_wait(answer, chain);
  left += encode_save(binding, chain);
  replace_journal(left);
  GameRun next = play({});
  EXPECT_TRUE(next.notes.empty());
  EXPECT_FALSE(journal_exists());
  EXPECT_EQ(dir.read("vizer5.sav"), saved);

  replace_journal(left);
  dir.write("vizer5.sav", progress_with_hi());
  next = play({});
  ASSERT_EQ(next.notes.size(), 1u);
  EXPECT_TRUE(next.notes[0].starts_with(
      "Your last game was not brought back: vizer5.sav changed since it began"));
}

// An empty journal, as a game ended between making it and writing to it
// leaves, is no journal.
TEST_F(JournaledGames, AnEmptyJournalIsNoJournal) {
  replace_journal("");
  const GameRun next = play({" "});
  EXPECT_TRUE(next.notes.empty());
  EXPECT_FALSE(dir.exists(kept_journal_name(0)));
}

std::string flipped(std::string bytes, std::size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
  return bytes;
}

// A journal that does not belong to the progress file as it stands, or whose
// header is damaged, cut or foreign, is kept aside as it was, with a note;
// the game starts afresh and journals anew.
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
      {"a damaged header", [](std::string& j) { j = flipped(j, 20); }, "its journal is damaged"},
      {"cut short in its header", [](std::string& j) { j.resize(30); }, "its journal is cut short"},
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
    replace_journal(journal);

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

// A journal cut, damaged or followed by garbage at any byte, as a power cut
// or a failing disk leaves one: each start brings back exactly the game of
// the whole records before the fault (never another), says how far, keeps
// the file aside and journals on after those records. A fault in the header
// refuses the whole journal.
TEST_F(JournaledGames, AJournalSpoiledAtAnyByteBringsBackExactlyItsWholeRecords) {
  const std::vector<std::string> keys = {" ", "h", right, "i", down, "q", esc};
  std::vector<PlayState> after;  // the game after each number of keys
  for (std::size_t n = 0; n <= keys.size(); ++n) {
    storage.remove();
    after.push_back(play({keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(n)}).state);
  }
  const std::string journal = dir.read(std::string(journal_file_name));
  // Where the header and each record end.
  std::uint32_t chain = 0;
  std::vector<std::size_t> ends = {encode_header({}, chain).size()};
  for (const std::string& key : keys) {
    WaitResult wait;
    wait.inputs.emplace_back(key);
    ends.push_back(ends.back() + encode_wait(wait, chain).size());
  }
  ASSERT_EQ(ends.back(), journal.size());

  struct Spoil {
    const char* what;
    std::function<std::string(std::size_t at)> bytes;
  };
  const std::vector<Spoil> spoils = {
      {"cut", [&](std::size_t at) { return journal.substr(0, at); }},
      {"zeroed from there",
       [&](std::size_t at) {
         return journal.substr(0, at) + std::string(journal.size() - at, '\0');
       }},
      {"a byte changed", [&](std::size_t at) { return flipped(journal, at); }},
      {"garbage after", [&](std::size_t at) { return journal.substr(0, at) + "\x05garbage!"; }},
      {"a record repeated",
       [&](std::size_t at) {
         // The record that ends first after `at`, written twice.
         const auto end = std::upper_bound(ends.begin() + 1, ends.end(), at);
         return end == ends.end()
                    ? journal + "\0"
                    : journal.substr(0, *end) + journal.substr(*(end - 1), *end - *(end - 1));
       }},
  };
  const std::string kept = (dir.path() / kept_journal_name(0)).string();
  for (const Spoil& spoil : spoils) {
    for (std::size_t at = 0; at < journal.size(); ++at) {
      SCOPED_TRACE(std::string(spoil.what) + " at " + std::to_string(at));
      const std::string spoiled = spoil.bytes(at);
      std::filesystem::remove(kept);
      replace_journal(spoiled);
      const bool whole_journal = std::string_view(spoil.what) == "cut" &&
                                 std::find(ends.begin(), ends.end(), at) != ends.end();
      // The whole records before the fault.
      std::size_t waits = static_cast<std::size_t>(
          std::upper_bound(ends.begin() + 1, ends.end(), at) - (ends.begin() + 1));
      if (std::string_view(spoil.what) == "a record repeated")
        waits = std::min(waits + 1, keys.size());

      const GameRun back = play({});
      EXPECT_EQ(back.restored_waits, waits);
      EXPECT_EQ(back.state.entries, after[waits].entries);
      EXPECT_EQ(back.state.current_square, after[waits].current_square);
      EXPECT_EQ(back.state.across_active, after[waits].across_active);
      if (at == 0 && spoiled.empty()) {
        EXPECT_TRUE(back.notes.empty());
        EXPECT_FALSE(journal_exists());
      } else if (at < ends[0] && std::string_view(spoil.what) != "a record repeated") {
        ASSERT_EQ(back.notes.size(), 1u);
        EXPECT_TRUE(back.notes[0].starts_with("Your last game was not brought back: its journal "));
        EXPECT_EQ(dir.read(kept_journal_name(0)), spoiled);
        EXPECT_FALSE(journal_exists());
      } else if (whole_journal) {
        EXPECT_EQ(back.notes, waits == 0
                                  ? std::vector<std::string>{}
                                  : std::vector<std::string>{std::string(journal_note::restored)});
        EXPECT_FALSE(dir.exists(kept_journal_name(0)));
      } else if (waits == 0) {
        ASSERT_EQ(back.notes.size(), 1u);
        EXPECT_TRUE(
            back.notes[0].starts_with("Your last game was not brought back: its journal is "));
        EXPECT_EQ(dir.read(kept_journal_name(0)), spoiled);
      } else {
        ASSERT_EQ(back.notes.size(), 1u);
        const std::string how_far = "Your game was brought back up to key " +
                                    std::to_string(waits) + " of its journal, which is ";
        EXPECT_TRUE(back.notes[0].starts_with(how_far)) << back.notes[0];
        EXPECT_TRUE(back.notes[0].ends_with(" after it; the journal is kept as " + kept))
            << back.notes[0];
        EXPECT_EQ(dir.read(kept_journal_name(0)), spoiled);
        EXPECT_EQ(dir.read(std::string(journal_file_name)), journal.substr(0, ends[waits]));
      }
    }
  }
  // The journal begun again from the whole records goes on from them.
  replace_journal(journal.substr(0, ends[3]) + std::string(9, '\0'));
  play({});
  play({"i"});
  EXPECT_EQ(play({}).state.entries, after[4].entries);
}

TEST_F(JournaledGames, AJournalOfNoWaitsGoesQuietly) {
  play({" ", "h"});
  std::string journal = dir.read(std::string(journal_file_name));
  std::uint32_t chain = 0;
  journal.resize(encode_header({}, chain).size());
  replace_journal(journal);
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
  NativeFileSystem files{dir.path().string()};
  testing::MemoryJournalStorage storage;
};

// A storage that fails says so once and keeps what it holds; a write it took
// in part is cut back to the whole records, and those not written go with
// the next write that succeeds. The game plays on throughout.
TEST_F(MemoryGames, AFailingStorageKeepsWhatItHoldsAndCatchesUp) {
  struct Case {
    const char* what;
    bool writes_part;  // each failing write adds some of its bytes
    bool recovers;     // the storage works again before the last key
  };
  for (const Case& c : std::vector<Case>{{"refused", false, true},
                                         {"written in part", true, true},
                                         {"never again", true, false}}) {
    SCOPED_TRACE(c.what);
    storage = {};
    testing::ShadowHost host;
    host.press(" ");
    host.press("a");
    host.press(right);
    host.then_check([&] {
      storage.write_failure = failure::disk_full;
      storage.writes_part = c.writes_part;
    });
    std::optional<std::string> before;
    host.then_check([&] { before = storage.bytes; });
    host.press("b");
    host.press(right);
    host.then_check([&] {
      EXPECT_EQ(storage.bytes, before);
      if (c.recovers) storage.write_failure = 0;
    });
    host.press("c");
    std::vector<std::string> notes;
    JournaledGame game(host, files, storage, 0,
                       [&](std::string_view note) { notes.emplace_back(note); });
    EXPECT_EQ(game.run().reason, EndReason::script_used_up);
    EXPECT_EQ(notes, std::vector<std::string>{journal_note::storage_failed(failure::disk_full)});

    storage.write_failure = 0;
    const GameRun back = play({});
    EXPECT_EQ(back.state.entries[1], "A");
    EXPECT_EQ(back.state.entries[2], c.recovers ? "B" : "");
    EXPECT_EQ(back.state.entries[3], c.recovers ? "C" : "");
    EXPECT_EQ(back.restored_waits, c.recovers ? 6u : 3u);
  }
}

// Where the storage cannot cut back a part write either, the journal stays
// as it is, a part record at its end, and brings back the whole ones.
TEST_F(MemoryGames, APartRecordThatCannotBeCutBackEndsTheJournal) {
  play({" ", "a"});
  storage.write_failure = failure::disk_full;
  storage.writes_part = true;
  storage.cut_failure = failure::device_io_error;
  play({"b"});
  storage.write_failure = 0;
  storage.cut_failure = 0;
  const GameRun back = play({"c"});
  EXPECT_EQ(back.restored_waits, 2u);
  ASSERT_EQ(back.notes.size(), 1u);
  EXPECT_TRUE(back.notes[0].starts_with("Your game was brought back up to key 2 of its journal"));
  EXPECT_EQ(play({}).state.entries[1], "C");
}

// A save that failed with the answer in the same wait as keys before it and
// after it: the journal keeps those before, and drops the answer and those
// after, which the game never read.
TEST_F(MemoryGames, AFailedSaveKeepsTheKeysBeforeTheAnswerInItsWait) {
  struct Batches : testing::ScriptedHost {
    std::vector<std::vector<Input>> batches;
    WaitResult wait(WaitFor) override {
      WaitResult result;
      if (batches.empty()) {
        result.kind = WaitResult::Kind::script_used_up;
        return result;
      }
      result.inputs = batches.front();
      batches.erase(batches.begin());
      return result;
    }
  } host;
  host.batches = {{" "}, {"a", esc, "k", "y", "b", "c"}};
  RefusingSaves refusing(files);
  refusing.refusal = failure::disk_full;
  JournaledGame game(host, refusing, storage, 0, {});
  EXPECT_EQ(game.run().reason, EndReason::failed_save);
  Journal journal;
  ASSERT_FALSE(read_journal(*storage.bytes, journal));
  ASSERT_EQ(journal.waits.size(), 2u);
  EXPECT_EQ(journal.waits[1].inputs, (std::vector<Input>{"a", esc, "k"}));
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
