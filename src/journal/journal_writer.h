#pragma once
// Writes one game's journal: a record for each wait that brought anything,
// appended as it comes. The header goes with the first record, so that a game
// that ends before any key leaves nothing behind. When the storage fails, what
// it already holds stays (the game up to there), a write it took only in part
// is cut back to the last whole record, and the player is told; the records
// not written wait, and go with the next write that succeeds, so that the
// journal catches up once there is room again. The game goes on throughout.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/host.h"
#include "host/journal_storage.h"
#include "journal/journal_format.h"

namespace vizer {

class JournalWriter {
 public:
  using Tell = std::function<void(std::string_view)>;

  // A writer that begins a new journal with this header; `tell`, when given,
  // must outlive it.
  JournalWriter(JournalStorage& storage, const JournalHeader& header, const Tell* tell);
  // Goes on after the records the storage holds, `stored` bytes in all, the
  // last of which left `chain`; the last wait record began at `last_wait`.
  void go_on_after(std::size_t stored, std::uint32_t chain, RecordStart last_wait);
  // Begins a new journal at once with these bytes (a header and whole
  // records, the last of which left `chain`, the last wait beginning at
  // `last_wait`) and goes on after them.
  void begin_with(std::string bytes, std::uint32_t chain, RecordStart last_wait);
  // Writes nothing: a journal stands that must be kept as it is.
  void keep_off() { kept_off_ = true; }

  void add(const WaitResult& result);
  // A save is about to put this file in place of the progress file: noted,
  // so that a start that finds the journal still there after it knows that
  // the save was done.
  void note_save(const ProgressBinding& saved);
  // Takes back the last wait and everything after it, and adds `instead` in
  // its place when it brings anything; true when the storage then holds
  // every record, so that the game comes back whole.
  bool replace_last_wait(const WaitResult& instead);
  // The game's progress is safe in its file: nothing is left to bring back.
  void end();

 private:
  // Writes the records waiting; true when none is left.
  bool flush();

  JournalStorage& storage_;
  const Tell* tell_;
  std::string waiting_;  // encoded, not yet in the storage; a new journal's starts with its header
  std::size_t stored_ = 0;  // the bytes the storage holds, all whole records
  std::uint32_t chain_ = 0;
  RecordStart last_wait_;  // counted over the stored bytes and then the waiting ones
  bool begun_ = false;     // the storage holds a journal of this game
  bool stopped_ = false;   // writes no more: what the storage holds stays as it is
  bool kept_off_ = false;  // never writes, nor removes the journal that stands
  bool failing_ = false;   // the last write failed, and the player was told
};

}  // namespace vizer
