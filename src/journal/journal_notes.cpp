/*
 * Builds the sentences told to the player when a journal is restored, refused or cannot be
 * written. The public functions put them together from shared pieces: an opening, a reason, and
 * where the journal now lies. They only return text; showing it is left to the caller.
 */
#include "journal/journal_notes.h"

#include "host/failure.h"
#include "progress/progress_file.h"

namespace vizer::journal_note {
namespace {

constexpr std::string_view not_back = "Your last game was not brought back: ";
// Starts in lower case because stays_where_it_is puts it after "and".
constexpr std::string_view lost_if_cut = "this game cannot be brought back if it ends unexpectedly";

// Why the journal was not replayed, after not_back.
void add_reason(std::string& note, Refusal why, int failure) {
  // `failure` is used only for an unreadable journal; with the other reasons it can stay 0.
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

// How far a journal whole up to a fault brought the game back.
std::string brought_back_up_to(Refusal why, std::size_t keys) {
  std::string note =
      "Your game was brought back up to key " + std::to_string(keys) + " of its journal, which is ";
  // Any reason but truncated reads as damaged; read_journal reports only these two once the header
  // was whole.
  note += why == Refusal::truncated ? "cut short" : "damaged";
  note += " after it";
  return note;
}

std::string stays_where_it_is(int keep_failure) {
  std::string note = "its journal stays where it is (moving it aside failed: ";
  note += failure_message(keep_failure);
  note += "), and ";
  note += lost_if_cut;
  return note;
}

}  // namespace

Refusal refusal_of(JournalFault fault) {
  switch (fault) {
    case JournalFault::foreign:
      return Refusal::foreign;
    case JournalFault::damaged:
      return Refusal::damaged;
    case JournalFault::truncated:
      return Refusal::truncated;
    // Left to the return after the switch, so that every path gives a value.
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

// Two failures can meet in one note: `keep_failure` from moving the journal, `failure` from
// reading it. Both are plain ints, so swapping them would still compile.
std::string not_restored_and_kept(Refusal why, int keep_failure, int failure) {
  std::string note(not_back);
  add_reason(note, why, failure);
  return note + "; " + stays_where_it_is(keep_failure);
}

std::string restored_up_to(Refusal why, std::size_t keys, std::string_view kept_as) {
  return brought_back_up_to(why, keys) + "; the journal is kept as " + std::string(kept_as);
}

std::string restored_up_to_and_kept(Refusal why, std::size_t keys, int keep_failure) {
  return brought_back_up_to(why, keys) + "; " + stays_where_it_is(keep_failure);
}

// JournalWriter tells this at the first failed write, and not again until a write has succeeded.
std::string storage_failed(int failure) {
  std::string note = "This game cannot be brought back if it ends unexpectedly: ";
  note += failure_message(failure);
  return note;
}

}  // namespace vizer::journal_note
