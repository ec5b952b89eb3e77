#include "journal/journal_writer.h"

#include "journal/journal_notes.h"

namespace vizer {

JournalWriter::JournalWriter(JournalStorage& storage, const JournalHeader& header, const Tell* tell)
    : storage_(storage), tell_(tell) {
  waiting_ = encode_header(header, chain_);
}

void JournalWriter::go_on_after(std::size_t stored, std::uint32_t chain, RecordStart last_wait) {
  waiting_.clear();
  stored_ = stored;
  chain_ = chain;
  last_wait_ = last_wait;
  begun_ = true;
}

void JournalWriter::begin_with(std::string bytes, std::uint32_t chain, RecordStart last_wait) {
  waiting_ = std::move(bytes);
  stored_ = 0;
  chain_ = chain;
  last_wait_ = last_wait;
  begun_ = false;
  flush();
}

void JournalWriter::add(const WaitResult& result) {
  if (stopped_ || kept_off_) return;
  last_wait_ = {stored_ + waiting_.size(), chain_};
  waiting_ += encode_wait(result, chain_);
  flush();
}

void JournalWriter::note_save(const ProgressBinding& saved) {
  // A game with no wait written has nothing a save could leave behind.
  if (stopped_ || kept_off_ || last_wait_.offset == 0) return;
  waiting_ += encode_save(saved, chain_);
  flush();
}

bool JournalWriter::replace_last_wait(const WaitResult& instead) {
  if (stopped_ || kept_off_ || last_wait_.offset == 0 || !storage_.keeps()) return false;
  if (last_wait_.offset >= stored_) {
    waiting_.resize(last_wait_.offset - stored_);
  } else {
    if (storage_.cut_to(last_wait_.offset) != 0) {
      // What it holds would replay the wait taken back: left as it is.
      stopped_ = true;
      return false;
    }
    stored_ = last_wait_.offset;
    waiting_.clear();
  }
  chain_ = last_wait_.chain;
  if (!instead.inputs.empty() || instead.lock_toggles != 0) {
    waiting_ += encode_wait(instead, chain_);
  }
  return flush();
}

void JournalWriter::end() {
  if (kept_off_) return;
  stopped_ = true;
  waiting_.clear();
  if (begun_) storage_.remove();
}

bool JournalWriter::flush() {
  if (waiting_.empty()) return true;
  const int failure = begun_ ? storage_.append(waiting_) : storage_.begin(waiting_);
  if (failure == 0) {
    stored_ += waiting_.size();
    waiting_.clear();
    begun_ = true;
    failing_ = false;
    return true;
  }
  if (!begun_) {
    // A journal begun only in part holds nothing of use yet.
    storage_.remove();
  } else if (storage_.cut_to(stored_) != 0) {
    // A part record stays at the end, which a restore stops before: no
    // record may follow it.
    stopped_ = true;
  }
  if (!failing_) {
    failing_ = true;
    if (tell_ != nullptr && *tell_) (*tell_)(journal_note::storage_failed(failure));
  }
  return false;
}

}  // namespace vizer
