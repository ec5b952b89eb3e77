/*
 * Decides at construction whether the stored journal is replayed, then runs the game and clears
 * the journal if the game ended by itself. The progress file is digested first; prepare compares
 * that binding with the journal's and sets the writer, and the waits it returns go to the host the
 * runner plays on.
 */
#include "journal/journaled_game.h"

#include <utility>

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

// Members are built in the order the class declares them, which must stay: prepare needs progress_
// and writer_ ready, and host_ takes the waits out of start_. writer_ and host_ keep the address
// of tell_.
JournaledGame::JournaledGame(Host& host, FileSystem& files, JournalStorage& storage,
                             std::uint8_t lock_flags, Tell tell)
    : tell_(std::move(tell)),
      progress_(files),
      writer_(storage, JournalHeader{lock_flags, progress_.binding()}, &tell_),
      start_(prepare(progress_.binding(), storage, lock_flags, tell_, writer_)),
      host_(host, writer_, std::move(start_.restore), start_.lock_flags, &tell_),
      runner_(host_, progress_, start_.lock_flags) {}

JournaledGame::Start JournaledGame::prepare(const ProgressBinding& progress,
                                            JournalStorage& storage, std::uint8_t lock_flags,
                                            const Tell& tell, JournalWriter& writer) {
  const JournalStorage::Contents found = storage.read(longest_journal);
  if (!found.found) return {{}, lock_flags};

  // Stands when the storage reports a failure, as the bytes are then not looked at.
  journal_note::Refusal refusal = journal_note::Refusal::unreadable;
  if (found.failure == 0) {
    Journal journal;
    if (const auto fault = read_journal(found.bytes, journal)) {
      refusal = journal_note::refusal_of(*fault);
    } else if (journal.waits.empty()) {
      // A journal of no waits holds nothing to bring back, whatever it belongs to.
      storage.remove();
      return {{}, lock_flags};
    } else if (journal.header.progress == progress) {
      // New records chain on from the last stored check. The journal's own shift-state byte is
      // returned, because its toggles were recorded from that start.
      writer.go_on_after(journal.chain);
      return {std::move(journal.waits), journal.header.lock_flags};
    } else {
      refusal = journal_note::Refusal::progress_changed;
    }
  }
  int keep_failure = 0;
  const auto kept = storage.keep_aside(keep_failure);
  if (kept) {
    if (tell) tell(journal_note::not_restored(refusal, *kept, found.failure));
  } else {
    // A journal that cannot be moved is never written over.
    writer.keep_off();
    if (tell) tell(journal_note::not_restored_and_kept(refusal, keep_failure, found.failure));
  }
  return {{}, lock_flags};
}

ProgramEnd JournaledGame::run() {
  ProgramEnd end = runner_.run();
  host_.finish();
  // After a restore the writer counts as begun, so this removes the journal even when the game
  // ended without a new wait.
  if (game_ended_itself(end.reason)) writer_.end();
  return end;
}

}  // namespace vizer
