// Random journals: reading one may refuse it but never crash or hang; a
// journal read has one spelling only (written again it gives the same
// bytes); and its waits, replayed into a whole game, end the game's run
// however strange they are.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "driver/game_runner.h"
#include "fuzz/no_devices.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto read = vizer::read_journal(bytes);
  auto* journal = std::get_if<vizer::Journal>(&read);
  if (journal == nullptr) return 0;

  std::uint32_t chain = 0;
  std::string again = vizer::encode_header(journal->header, chain);
  for (const vizer::WaitResult& wait : journal->waits) again += vizer::encode_wait(wait, chain);
  check(again == bytes);
  check(chain == journal->chain);

  AfterTheJournal after;
  vizer::testing::MemoryJournalStorage storage;
  vizer::JournalWriter writer(storage, chain, {});
  const std::uint8_t lock_flags = journal->header.lock_flags;
  vizer::JournalingHost host(after, writer, std::move(journal->waits), lock_flags, {});
  vizer::fuzzing::NoFiles files;
  vizer::GameRunner runner(host, files, lock_flags);
  runner.run();
  host.finish();
  return 0;
}
