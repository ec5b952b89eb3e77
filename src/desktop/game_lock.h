#pragma once
// One game per progress file. A second game on the same vizer5.sav (the same
// folder, or a link to the same file) would save over the first one's work
// without a word, so it refuses to start instead.

namespace vizer {

// Held for as long as the object lives. The system lets go of it when the
// process ends, however it ends, so a game that was killed leaves no lock
// behind to clean up.
class GameLock {
 public:
  virtual ~GameLock() = default;
};

}  // namespace vizer
