#pragma once
// A journal storage that keeps nothing and finds nothing, for a game that
// must neither leave a journal nor depend on one an earlier game left.

#include "host/journal_storage.h"

namespace vizer {

class NoJournal : public JournalStorage {
 public:
  Contents read(std::size_t) override { return {}; }
  int begin(std::string_view) override { return 0; }
  int append(std::string_view) override { return 0; }
  int cut_to(std::size_t) override { return 0; }
  bool keeps() const override { return false; }
  std::optional<std::string> keep_aside(int&) override { return std::nullopt; }
  void remove() override {}
};

}  // namespace vizer
