#pragma once
// The system's speech: the service that the game in its window says the
// screen reader's texts through (speech-dispatcher, Windows' voice). Its
// calls may take their time or never return, as a service that hangs does:
// the game makes them on a thread of their own (SpeechQueue).

#include <optional>
#include <string>
#include <string_view>

namespace vizer {

class SpeechService {
 public:
  virtual ~SpeechService() = default;

  // Why there is no speech, or nothing once it is ready.
  virtual std::optional<std::string> open() = 0;

  // Says `text` (UTF-8) after what is being said, or instead of it when
  // `interrupt`; why it could not, or nothing.
  virtual std::optional<std::string> say(std::string_view text, bool interrupt) = 0;
};

}  // namespace vizer
