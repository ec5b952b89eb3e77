/*
 * Files live whole in memory here: opening for input fetches the entire entry and hands it out
 * byte by byte, while output gathers in a string that reaches the storage in one call at commit.
 * The two sides share unreadable_: a failed read adds a name, and a later commit of that name
 * copies the old entry aside before replacing it. Output files hold references to that list and to
 * the callback, so the BrowserFileSystem must outlive them.
 */
#include "web/browser_file_system.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "host/failure.h"
#include "web/page_calls.h"

namespace vizer {
namespace {

class StoredInputFile : public InputFile {
 public:
  explicit StoredInputFile(std::string bytes) : bytes_(std::move(bytes)) {}

  int read_byte() override {
    if (next_ == bytes_.size()) return -1;
    // Going through unsigned char keeps a byte 0xFF as 255, distinct from the -1 that marks the
    // end.
    return static_cast<unsigned char>(bytes_[next_++]);
  }

 private:
  std::string bytes_;
  std::size_t next_ = 0;
};

class StoredOutputFile : public OutputFile {
 public:
  StoredOutputFile(std::string name, const std::function<void()>& on_committed,
                   std::vector<std::string>& unreadable)
      : name_(std::move(name)), on_committed_(on_committed), unreadable_(unreadable) {}

  void write(std::string_view bytes) override { bytes_ += bytes; }

  CommitReport commit() override {
    // A second commit stores nothing and gives an empty report.
    if (committed_) return {};
    CommitReport report;
    std::optional<std::string> kept;
    if (std::find(unreadable_.begin(), unreadable_.end(), name_) != unreadable_.end()) {
      int failure = 0;
      kept = page::keep_aside(name_, failure);
      // Raised before the store, so the unreadable entry is not overwritten when no copy of it
      // could be made.
      if (failure != 0) raise_failure(failure);
    }
    if (const int failure = page::store_file(name_, bytes_); failure != 0) {
      // The old entry is still there, so its copy is not needed.
      if (kept) page::remove_file(*kept);
      raise_failure(failure);
    }
    committed_ = true;
    // Cleared only after the store succeeded, so a retry after a failed commit makes a copy again.
    std::erase(unreadable_, name_);
    if (kept) report.kept_unreadable_as = *kept;
    if (on_committed_) on_committed_();
    return report;
  }

 private:
  std::string name_;
  const std::function<void()>& on_committed_;
  std::vector<std::string>& unreadable_;
  std::string bytes_;
  bool committed_ = false;
};

}  // namespace

BrowserFileSystem::BrowserFileSystem(std::function<void()> on_committed)
    : on_committed_(std::move(on_committed)) {}

std::unique_ptr<InputFile> BrowserFileSystem::open_input(std::string_view name) {
  check_plain_file_name(name);
  int failure = 0;
  auto bytes = page::stored_file(name, failure);
  if (!bytes) {
    // A missing entry is not recorded, since a later commit has nothing to preserve.
    if (failure != failure::file_not_found) unreadable_.emplace_back(name);
    raise_failure(failure);
  }
  std::erase(unreadable_, name);
  return std::make_unique<StoredInputFile>(std::move(*bytes));
}

std::unique_ptr<OutputFile> BrowserFileSystem::open_output(std::string_view name) {
  check_plain_file_name(name);
  return std::make_unique<StoredOutputFile>(std::string(name), on_committed_, unreadable_);
}

}  // namespace vizer
