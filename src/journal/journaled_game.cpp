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
  const JournalStorage::Contents found = storage.read(longest_journal);
  if (!found.found) return {{}, lock_flags, {}};

  journal_note::Refusal refusal = journal_note::Refusal::unreadable;
  bool nothing_to_bring_back = false;
  if (found.failure == 0) {
    Journal journal;
    const auto fault = read_journal(found.bytes, journal);
    const bool header_whole = !fault || journal.whole != 0;
    const ProgressBinding* saved = journal.last_save();
    if (found.bytes.empty()) {
      // A game ended between making its journal and writing to it left none.
      nothing_to_bring_back = true;
    } else if (!header_whole) {
      refusal = journal_note::refusal_of(*fault);
    } else if (journal.header.progress != progress) {
      // A save that put its file in place ended before its journal went:
      // the game is in the file.
      nothing_to_bring_back = saved != nullptr && *saved == progress;
      refusal = journal_note::Refusal::progress_changed;
    } else if (journal.waits.empty()) {
      // A journal of no waits holds nothing to bring back.
      nothing_to_bring_back = !fault;
      if (fault) refusal = journal_note::refusal_of(*fault);
    } else if (fault) {
      return restore_up_to_fault(found.bytes, journal, *fault, storage, writer);
    } else {
      writer.go_on_after(journal.whole, journal.chain, journal.last_wait);
      return {std::move(journal.waits), journal.header.lock_flags,
              std::string(journal_note::restored)};
    }
  }
  if (nothing_to_bring_back) {
    storage.remove();
    return {{}, lock_flags, {}};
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
  return {{}, lock_flags, {}};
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
