/*
 * Decides which file names are acceptable and builds the names for files kept aside.
 */
#include "host/file_system.h"

#include "host/failure.h"
#include "host/journal_storage.h"

namespace vizer {

void check_plain_file_name(std::string_view name) {
  constexpr std::size_t longest_name = 255;
  // The length 2 is spelled out because a plain literal would end at its zero byte, and names
  // holding one would pass.
  if (name.empty() || name.size() > longest_name || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    raise_failure(failure::bad_file_name);
  }
}

namespace {

std::string numbered_name(std::string_view name, std::string_view ending, int attempt) {
  std::string numbered(name);
  numbered += ending;
  // Attempt 0 gets no number: A.unreadable comes first, then A.unreadable.1 for attempt 1.
  if (attempt > 0) {
    numbered += '.';
    numbered += std::to_string(attempt);
  }
  return numbered;
}

}  // namespace

std::string kept_aside_name(std::string_view name, int attempt) {
  return numbered_name(name, ".unreadable", attempt);
}

std::string kept_journal_name(int attempt) {
  return numbered_name(journal_file_name, ".kept", attempt);
}

}  // namespace vizer
