#pragma once
// A journal kept in memory, for tests, the benchmarks and the fuzz targets;
// a test can make any of its operations fail.

#include <algorithm>
#include <optional>
#include <string>

#include "host/journal_storage.h"

namespace vizer::testing {

class MemoryJournalStorage : public JournalStorage {
 public:
  Contents read(std::size_t at_most) override {
    if (!bytes) return {};
    if (read_failure != 0) return {true, {}, read_failure};
    return {true, bytes->substr(0, at_most + 1), 0};
  }
  int begin(std::string_view added) override {
    if (write_failure != 0) return write_failure;
    bytes = std::string(added);
    return 0;
  }
  int append(std::string_view added) override {
    if (!bytes) return 53;
    if (write_failure != 0) {
      if (writes_part) *bytes += added.substr(0, added.size() / 2);
      return write_failure;
    }
    *bytes += added;
    return 0;
  }
  int cut_to(std::size_t size) override {
    if (cut_failure != 0 || !bytes) return cut_failure != 0 ? cut_failure : 53;
    bytes->resize(std::min(size, bytes->size()));
    return 0;
  }
  std::optional<std::string> keep_aside(int& failure) override {
    if (keep_failure != 0) {
      failure = keep_failure;
      return std::nullopt;
    }
    kept = bytes;
    bytes.reset();
    return std::string(kept_journal_name(0));
  }
  void remove() override { bytes.reset(); }

  std::optional<std::string> bytes;  // the journal, when there is one
  std::optional<std::string> kept;   // the last one kept aside
  int read_failure = 0;
  int write_failure = 0;
  int keep_failure = 0;
  int cut_failure = 0;
  bool writes_part = false;  // a failing append adds half its bytes
};

}  // namespace vizer::testing
