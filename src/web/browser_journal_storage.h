#pragma once
// The journal in the browser's storage, beside the progress file: the entry
// vizer/.vizer5.sav.journal, one character per byte. Each append adds the
// new bytes to the entry (the page keeps a copy of it, so nothing is read
// back); a store that fails is a failure of the journal, never of the game.

#include "host/journal_storage.h"

namespace vizer {

class BrowserJournalStorage : public JournalStorage {
 public:
  Contents read(std::size_t at_most) override;
  int begin(std::string_view bytes) override;
  int append(std::string_view bytes) override;
  int cut_to(std::size_t size) override;
  std::optional<std::string> keep_aside(int& failure) override;
  void remove() override;
};

}  // namespace vizer
