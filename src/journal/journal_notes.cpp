/*
 * Builds the sentences the player reads when a journal was not replayed or its storage failed. A
 * fault found while reading a journal is first turned into a refusal by refusal_of; not_restored
 * and not_restored_and_kept then put the reason between a shared opening and what became of the
 * journal. Each function works from its arguments alone and returns the finished text, so no order
 * of calls matters.
 */
#include "journal/journal_notes.h"

#include "host/failure.h"
#include "progress/progress_file.h"

namespace vizer::journal_note {
namespace {

constexpr std::string_view not_back = "Your last game was not brought back: ";
constexpr std::string_view lost_if_cut = "this game cannot be brought back if it ends unexpectedly";

// Why the journal was not replayed, after not_back.
void add_reason(std::string& note, Refusal why, int failure) {
  // The reason gets no full stop, since both callers go on with "; ". The failure number is used
  // for unreadable alone; for the other reasons it may be 0.
  switch (why) {
    case Refusal::progress_changed:
      note += progress_file_name;
      note += " changed since it began";
      return;
    case Refusal::unreadable:
      note += "its journal cannot be read: ";
      note += failure_message(failure);
      return;
    case Refusal::foreign:
      note += "its journal is not one this game wrote";
      return;
    case Refusal::damaged:
      note += "its journal is damaged";
      return;
    case Refusal::truncated:
      note += "its journal is cut short";
      return;
    case Refusal::too_long:
      note += "its journal is too long";
      return;
  }
}

}  // namespace

// Gives four of the six refusals; progress_changed and unreadable have no JournalFault and are
// chosen by the caller.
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
  std::string note(not_back);
  add_reason(note, why, failure);
  note += "; its journal is kept as ";
  note += kept_as;
  return note;
}

std::string not_restored_and_kept(Refusal why, int keep_failure, int failure) {
  std::string note(not_back);
  add_reason(note, why, failure);
  note += "; its journal stays where it is (moving it aside failed: ";
  note += failure_message(keep_failure);
  note += "), and ";
  note += lost_if_cut;
  return note;
}

std::string storage_failed(int failure) {
  // The same warning as lost_if_cut, here opening the sentence; a change of wording belongs in
  // both.
  std::string note = "This game cannot be brought back if it ends unexpectedly: ";
  note += failure_message(failure);
  return note;
}

}  // namespace vizer::journal_note
