/*
 * Keeps the journal as one entry in the page's storage, turning each journal operation into page
 * calls on journal_file_name and handing failure numbers back to the caller.
 */
#include "web/browser_journal_storage.h"

#include "host/failure.h"
#include "host/file_system.h"
#include "web/page_calls.h"

namespace vizer {

JournalStorage::Contents BrowserJournalStorage::read(std::size_t at_most) {
  Contents contents;
  int failure = 0;
  auto bytes = page::stored_file(journal_file_name, failure);
  if (!bytes) {
    if (failure != failure::file_not_found) contents = {true, {}, failure};
    return contents;
  }
  // One byte past at_most is kept, so an oversized journal still shows: with at_most 100, a
  // 500-byte entry comes back as 101 bytes.
  if (bytes->size() > at_most + 1) bytes->resize(at_most + 1);
  return {true, std::move(*bytes), 0};
}

int BrowserJournalStorage::begin(std::string_view bytes) {
  return page::store_file(journal_file_name, bytes);
}

int BrowserJournalStorage::append(std::string_view bytes) {
  return page::append_to_file(journal_file_name, bytes);
}

int BrowserJournalStorage::cut_to(std::size_t size) {
  return page::cut_file(journal_file_name, size);
}

std::optional<std::string> BrowserJournalStorage::keep_aside(int& failure) {
  for (int attempt = 0; attempt < kept_name_attempts; ++attempt) {
    const std::string kept = kept_journal_name(attempt);
    const int result = page::copy_stored(journal_file_name, kept);
    if (result == 0) {
      // The original goes only once its copy is stored; a failed copy leaves the journal in place.
      page::remove_file(journal_file_name);
      return kept;
    }
    // A taken name moves on to the next attempt; any other failure ends the search.
    if (result != failure::path_file_access_error) {
      failure = result;
      return std::nullopt;
    }
  }
  failure = failure::path_file_access_error;
  return std::nullopt;
}

void BrowserJournalStorage::remove() {
  page::remove_file(journal_file_name);
}

}  // namespace vizer
