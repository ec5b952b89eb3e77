#include "journal/journaled_game.h"

#include <utility>

#include "journal/journal_notes.h"

namespace vizer {
namespace {

std::size_t inputs_in(const std::vector<WaitResult>& waits) {
  std::size_t count = 0;
  for (const WaitResult& wait : waits) count += wait.inputs.size();
  return count;
}

}  // namespace

JournaledGame::JournaledGame(Host& host, FileSystem& files, JournalStorage& storage,
                             std::uint8_t lock_flags, Tell tell)
    : tell_(std::move(tell)),
      progress_(files),
      writer_(storage, JournalHeader{lock_flags, progress_.binding()}, &tell_),
      start_(prepare(progress_.binding(), storage, lock_flags, tell_, writer_)),
      host_(host, writer_, std::move(start_.restore), start_.lock_flags, &tell_,
            std::move(start_.restored_note)),
      runner_(host_, progress_, start_.lock_flags) {
  progress_.before_each_save([this](const ProgressBinding& saved) { writer_.note_save(saved); });
}

JournaledGame::Start JournaledGame::prepare(const ProgressBinding& progress,
                                            JournalStorage& storage, std::uint8_t lock_flags,
                                            const Tell& tell, JournalWriter& writer) {
  const Start afresh{{}, lock_flags, {}};
  const JournalStorage::Contents found = storage.read(longest_journal);
  if (!found.found) return afresh;

  journal_note::Refusal refusal = journal_note::Refusal::unreadable;
  Journal journal;
  std::optional<JournalFault> fault;
  if (found.failure == 0) {
    // A game ended between making its journal and writing to it left none.
    if (found.bytes.empty()) {
      storage.remove();
      return afresh;
    }
    fault = read_journal(found.bytes, journal);
    if (fault && journal.whole == 0) {
      refusal = journal_note::refusal_of(*fault);
    } else if (journal.header.progress != progress) {
      // A save that put its file in place ended before its journal went:
      // the game is in the file.
      if (const ProgressBinding* saved = journal.last_save(); saved && *saved == progress) {
        storage.remove();
        return afresh;
      }
      refusal = journal_note::Refusal::progress_changed;
    } else if (!journal.waits.empty() || !fault) {
      if (!fault) {
        // A journal of no waits holds nothing to bring back.
        if (journal.waits.empty()) {
          storage.remove();
          return afresh;
        }
        writer.go_on_after(journal.whole, journal.chain, journal.last_wait);
        return {std::move(journal.waits), journal.header.lock_flags,
                std::string(journal_note::restored)};
      }
      return restore_up_to_fault(found.bytes, journal, *fault, storage, writer);
    } else {
      refusal = journal_note::refusal_of(*fault);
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
  return afresh;
}

JournaledGame::Start JournaledGame::restore_up_to_fault(std::string_view bytes, Journal& journal,
                                                        JournalFault fault, JournalStorage& storage,
                                                        JournalWriter& writer) {
  const journal_note::Refusal why = journal_note::refusal_of(fault);
  const std::size_t keys = inputs_in(journal.waits);
  int keep_failure = 0;
  std::string note;
  if (const auto kept = storage.keep_aside(keep_failure)) {
    // The whole records begin the new journal, which goes on after them.
    writer.begin_with(std::string(bytes.substr(0, journal.whole)), journal.chain,
                      journal.last_wait);
    note = journal_note::restored_up_to(why, keys, *kept);
  } else {
    writer.keep_off();
    note = journal_note::restored_up_to_and_kept(why, keys, keep_failure);
  }
  return {std::move(journal.waits), journal.header.lock_flags, std::move(note)};
}

ProgramEnd JournaledGame::run() {
  ProgramEnd end = runner_.run();
  host_.finish();
  // Only a game whose progress is safe in its file, or whose player chose
  // not to keep it, leaves nothing to bring back.
  if (end.reason == EndReason::quit) writer_.end();
  return end;
}

}  // namespace vizer
