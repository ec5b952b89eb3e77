// The speech of a Linux desktop: speech-dispatcher, through its client
// library, the channel Orca speaks through too. The connection is made and
// used on the speech queue's thread only; each call waits for the server's
// answer (SPD_MODE_SINGLE), which is why the game never makes one itself.
// SPEECHD_ADDRESS, when set, names the server, as for every client.

#include <libspeechd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/speech_service.h"
#include "platform/system.h"

namespace vizer {
namespace {

class SpeechDispatcher final : public SpeechService {
 public:
  ~SpeechDispatcher() override {
    if (connection_ != nullptr) spd_close(connection_);
  }

  std::optional<std::string> open() override {
    char* error = nullptr;
    // With no server running, the library starts the user's, as Orca does;
    // not where SPEECHD_ADDRESS names another.
    const int autospawn = std::getenv("SPEECHD_ADDRESS") == nullptr ? 1 : 0;
    connection_ = spd_open2("vizer", "game", nullptr, SPD_MODE_SINGLE, nullptr, autospawn, &error);
    if (connection_ != nullptr) {
      std::free(error);
      return std::nullopt;
    }
    std::string why = "cannot reach speech-dispatcher";
    if (error != nullptr) why += std::string(" (") + error + ")";
    std::free(error);
    return why;
  }

  std::optional<std::string> say(std::string_view text, bool interrupt) override {
    // What this game said before, and only that, is cut short.
    if (interrupt && spd_cancel(connection_) != 0) return lost;
    if (spd_say(connection_, SPD_MESSAGE, std::string(text).c_str()) < 0) return lost;
    return std::nullopt;
  }

 private:
  static constexpr const char* lost = "speech-dispatcher stopped answering";
  SPDConnection* connection_ = nullptr;
};

}  // namespace

std::unique_ptr<SpeechService> system_speech() {
  return std::make_unique<SpeechDispatcher>();
}

}  // namespace vizer
