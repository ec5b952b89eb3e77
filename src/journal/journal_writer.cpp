/*
 * Stores each wait as chained records, the first together with the header, until a failure or the
 * game's end sets stopped_; after that nothing is written or removed.
 */
#include "journal/journal_writer.h"

#include "journal/journal_notes.h"

namespace vizer {

JournalWriter::JournalWriter(JournalStorage& storage, const JournalHeader& header, const Tell* tell)
    : storage_(storage), tell_(tell) {
  header_ = encode_header(header, chain_);
}

void JournalWriter::go_on_after(std::uint32_t chain) {
  // The stored journal has its header already, so the next add appends.
  header_.clear();
  chain_ = chain;
  begun_ = true;
}

void JournalWriter::add(const WaitResult& result) {
  if (stopped_) return;
  std::string bytes = begun_ ? std::string() : std::move(header_);
  bytes += encode_wait(result, chain_);
  const int failure = begun_ ? storage_.append(bytes) : storage_.begin(bytes);
  begun_ = true;
  if (failure == 0) return;
  stopped_ = true;
  storage_.remove();
  if (tell_ != nullptr && *tell_) (*tell_)(journal_note::storage_failed(failure));
}

void JournalWriter::end() {
  // A journal left standing by keep_off is not removed here, as stopped_ is set.
  if (stopped_ || !begun_) return;
  stopped_ = true;
  storage_.remove();
}

}  // namespace vizer
