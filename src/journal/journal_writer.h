#pragma once
// Writes one game's journal: a record for each wait that brought anything,
// appended as it comes. The header goes with the first record, so that a game
// that ends before any key leaves nothing behind. When the storage fails, the
// journal goes (what it held would bring back an older game than the
// player's) and the player is told once; the game goes on.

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
  // Goes on after the records already stored instead, the last of which
  // left `chain`.
  void go_on_after(std::uint32_t chain);
  // Writes nothing: a journal stands that must be kept as it is.
  void keep_off() { stopped_ = true; }

  void add(const WaitResult& result);
  // The game ended by itself: nothing is left to bring back.
  void end();

 private:
  JournalStorage& storage_;
  const Tell* tell_;
  std::string header_;  // still to be written, with the first record
  std::uint32_t chain_ = 0;
  bool begun_ = false;
  bool stopped_ = false;
};

}  // namespace vizer
