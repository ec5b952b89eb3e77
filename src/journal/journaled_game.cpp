#include "journal/journaled_game.h"

#include <utility>
#include <variant>

#include "journal/journal_notes.h"

namespace vizer {
namespace {

// Ends that the game reached by itself: nothing is left to bring back.
bool game_ended_itself(EndReason reason) {
  switch (reason) {
    case EndReason::quit:
    case EndReason::failed_save:
    case EndReason::failure:
      return true;
    case EndReason::closed:
    case EndReason::signal:
    case EndReason::script_used_up:
      break;
  }
  return false;
}

}  // namespace

JournaledGame::JournaledGame(Host& host, FileSystem& files, JournalStorage& storage,
                             std::uint8_t lock_flags, Tell tell)
    : tell_(std::move(tell)),
      progress_(files),
      start_(prepare(progress_.binding(), storage, lock_flags, tell_)),
      host_(host, start_.writer, std::move(start_.restore), start_.lock_flags,
            [this] {
              if (tell_) tell_(journal_note::restored);
            }),
      runner_(host_, progress_, start_.lock_flags) {}

JournaledGame::Start JournaledGame::prepare(const ProgressBinding& progress,
                                            JournalStorage& storage, std::uint8_t lock_flags,
                                            const Tell& tell) {
  const JournalHeader fresh{lock_flags, progress};
  const JournalStorage::Contents found = storage.read(longest_journal);
  if (!found.found) return {{}, lock_flags, JournalWriter(storage, fresh, tell)};

  journal_note::Refusal refusal = journal_note::Refusal::unreadable;
  if (found.failure == 0) {
    auto read = read_journal(found.bytes);
    if (auto* journal = std::get_if<Journal>(&read)) {
      // A journal of no waits holds nothing to bring back, whatever it belongs to.
      if (journal->waits.empty()) {
        storage.remove();
        return {{}, lock_flags, JournalWriter(storage, fresh, tell)};
      }
      if (journal->header.progress == fresh.progress) {
        return {std::move(journal->waits), journal->header.lock_flags,
                JournalWriter(storage, journal->chain, tell)};
      }
      refusal = journal_note::Refusal::progress_changed;
    } else {
      refusal = journal_note::refusal_of(std::get<JournalFault>(read));
    }
  }
  int keep_failure = 0;
  if (const auto kept = storage.keep_aside(keep_failure)) {
    if (tell) tell(journal_note::not_restored(refusal, *kept, found.failure));
    return {{}, lock_flags, JournalWriter(storage, fresh, tell)};
  }
  // A journal that cannot be moved is never written over.
  if (tell) tell(journal_note::not_restored_and_kept(refusal, keep_failure, found.failure));
  return {{}, lock_flags, JournalWriter::idle(storage)};
}

ProgramEnd JournaledGame::run() {
  ProgramEnd end = runner_.run();
  host_.finish();
  if (game_ended_itself(end.reason)) start_.writer.end();
  return end;
}

}  // namespace vizer
