// Random journals: reading one may refuse it but never crash or hang; the
// records read, whole or up to a fault, have one spelling only (written
// again they give the same bytes); and their waits, replayed into a whole
// game, end the game's run however strange they are. Each input is tried as it comes, and again cut
// into record payloads given good lengths and checks, so that what lies
// behind the checks is explored as well.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "driver/game_runner.h"
#include "fuzz/no_devices.h"
#include "journal/crc32.h"
#include "journal/journal_format.h"
#include "journal/journaling_host.h"
#include "support/memory_journal_storage.h"

namespace {

// Has no keys of its own: the game's run ends once the journal's are played.
class AfterTheJournal : public vizer::Host {
 public:
  void present(const vizer::Screen&, std::span<const vizer::FrameRect>) override {}
  vizer::WaitResult wait(vizer::WaitFor) override {
    vizer::WaitResult result;
    result.kind = vizer::WaitResult::Kind::script_used_up;
    return result;
  }
};

void check(bool condition) {
  if (!condition) std::abort();
}

// A header, then records whose payloads are the bytes, each preceded by its
// length (one byte, below 128: a varint of one byte), with good checks.
std::string with_good_checks(std::string_view bytes) {
  std::uint32_t chain = 0;
  std::string journal = vizer::encode_header({}, chain);
  while (!bytes.empty()) {
    const std::size_t length = std::min<std::size_t>(bytes[0] & 0x7F, bytes.size() - 1);
    const std::size_t start = journal.size();
    journal.push_back(static_cast<char>(length));
    journal.append(bytes.substr(1, length));
    bytes.remove_prefix(length + 1);
    chain = vizer::crc32(std::string_view(journal).substr(start), chain);
    for (int i = 0; i < 4; ++i) journal.push_back(static_cast<char>(chain >> (8 * i)));
  }
  return journal;
}

void try_journal(std::string_view bytes) {
  vizer::Journal journal;
  const auto fault = vizer::read_journal(bytes, journal);
  if (fault && journal.whole == 0) return;

  std::uint32_t chain = 0;
  std::string again = vizer::encode_header(journal.header, chain);
  auto save = journal.saves.begin();
  for (std::size_t i = 0; i <= journal.waits.size(); ++i) {
    for (; save != journal.saves.end() && save->waits_before == i; ++save) {
      again += vizer::encode_save(save->saved, chain);
    }
    if (i < journal.waits.size()) again += vizer::encode_wait(journal.waits[i], chain);
  }
  check(again == bytes.substr(0, journal.whole));
  check(fault || journal.whole == bytes.size());
  check(chain == journal.chain);

  AfterTheJournal after;
  vizer::testing::MemoryJournalStorage storage;
  vizer::JournalWriter writer(storage, journal.header, nullptr);
  writer.go_on_after(journal.whole, chain, journal.last_wait);
  const std::uint8_t lock_flags = journal.header.lock_flags;
  vizer::JournalingHost host(after, writer, std::move(journal.waits), lock_flags, nullptr);
  vizer::fuzzing::NoFiles files;
  vizer::GameRunner runner(host, files, lock_flags);
  runner.run();
  host.finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try_journal(bytes);
  try_journal(with_good_checks(bytes));
  return 0;
}
