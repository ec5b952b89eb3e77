#pragma once
// One game with its journal, run the same way by every host. A journal left
// by a game that did not end by itself (a closed tab, a signal, a crash, a
// power cut, a save that failed) is replayed first when it belongs to the
// progress file as it stands now, so the player is back where they were;
// one damaged or cut at its end is replayed up to there, and kept aside. One
// that does not belong, or whose header is damaged, is kept aside with a
// note and the game starts afresh, unless it ended with a save that put
// exactly today's progress file in place. Only the end screen after a save
// that kept the progress, or after N, clears the journal, so that the next
// start is the original's.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/game_runner.h"
#include "host/journal_storage.h"
#include "journal/journal_writer.h"
#include "journal/journaling_host.h"
#include "journal/progress_snapshot.h"

namespace vizer {

class JournaledGame {
 public:
  using Tell = std::function<void(std::string_view)>;

  // lock_flags: the shift-state byte as the host found the keyboard; a game
  // brought back starts from its journal's. tell: the journal's notes for
  // the player (a restore, a journal kept aside, a storage that failed).
  JournaledGame(Host& host, FileSystem& files, JournalStorage& storage, std::uint8_t lock_flags,
                Tell tell);

  // As GameRunner::run; never throws.
  ProgramEnd run();

  Game& game() { return runner_.game(); }
  const Game& game() const { return runner_.game(); }
  // How many waits of a journal were replayed: 0 for a fresh start.
  std::size_t restored_waits() const { return host_.restored_waits(); }

 private:
  struct Start {
    std::vector<WaitResult> restore;
    std::uint8_t lock_flags = 0;
    std::string restored_note;  // told once the restore is over
  };
  // What the journal found brings: the waits to restore and the shift-state
  // byte to start from; the writer is set to go on after them, or to keep
  // off a journal that must stay.
  static Start prepare(const ProgressBinding& progress, JournalStorage& storage,
                       std::uint8_t lock_flags, const Tell& tell, JournalWriter& writer);
  // A journal whose records are whole up to `fault`: those are replayed and
  // begin the journal anew, the file is kept aside.
  static Start restore_up_to_fault(std::string_view bytes, Journal& journal, JournalFault fault,
                                   JournalStorage& storage, JournalWriter& writer);

  Tell tell_;
  ProgressSnapshot progress_;
  JournalWriter writer_;
  Start start_;
  JournalingHost host_;
  GameRunner runner_;
};

}  // namespace vizer
