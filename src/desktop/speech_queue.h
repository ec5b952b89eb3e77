#pragma once
// The texts the game says, handed to the system's speech on a thread of
// their own, so that a slow speech service, or one that hangs, never holds
// up the game: say() only queues. The thread first asks whether to speak at
// all (for --speech auto: whether the desktop's screen reader is on), then
// opens the service. Where it cannot be opened, or fails later, the game
// plays on without speech, and `told` hears why, once, on that thread.

#include <functional>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/speech_service.h"

namespace vizer {

class SpeechQueue {
 public:
  SpeechQueue(std::unique_ptr<SpeechService> service, std::function<bool()> wanted,
              std::function<void(std::string_view)> told);
  // Waits a second at most for the thread to close the service; a thread
  // that the service holds longer is left to end with the program.
  ~SpeechQueue();
  SpeechQueue(const SpeechQueue&) = delete;
  SpeechQueue& operator=(const SpeechQueue&) = delete;

  // Says `text` after what was queued before, or, when `interrupt`, instead
  // of what was queued and not yet said, and of what is being said.
  void say(std::string_view text, bool interrupt);

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::thread thread_;
};

}  // namespace vizer
