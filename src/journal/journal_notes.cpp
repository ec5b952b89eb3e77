#include "journal/journal_notes.h"

#include "host/failure.h"
#include "progress/progress_file.h"

namespace vizer::journal_note {
namespace {

std::string reason(Refusal why, int failure) {
  switch (why) {
    case Refusal::progress_changed:
      return std::string(progress_file_name) + " changed since it began";
    case Refusal::unreadable:
      return "its journal cannot be read: " + std::string(failure_message(failure));
    case Refusal::foreign:
      return "its journal is not one this game wrote";
    case Refusal::damaged:
      return "its journal is damaged";
    case Refusal::truncated:
      return "its journal is cut short";
    case Refusal::too_long:
      return "its journal is too long";
  }
  return {};
}

constexpr std::string_view not_back = "Your last game was not brought back: ";

}  // namespace

Refusal refusal_of(JournalFault fault) {
  switch (fault) {
    case JournalFault::foreign:
      return Refusal::foreign;
    case JournalFault::damaged:
      return Refusal::damaged;
    case JournalFault::truncated:
      return Refusal::truncated;
    case JournalFault::too_long:
      break;
  }
  return Refusal::too_long;
}

std::string not_restored(Refusal why, std::string_view kept_as, int failure) {
  return std::string(not_back) + reason(why, failure) + "; its journal is kept as " +
         std::string(kept_as);
}

std::string not_restored_and_kept(Refusal why, int keep_failure, int failure) {
  return std::string(not_back) + reason(why, failure) +
         "; its journal stays where it is (moving it aside failed: " +
         std::string(failure_message(keep_failure)) +
         "), and this game cannot be brought back if it ends unexpectedly";
}

std::string storage_failed(int failure) {
  return "This game cannot be brought back if it ends unexpectedly: " +
         std::string(failure_message(failure));
}

}  // namespace vizer::journal_note
