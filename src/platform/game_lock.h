#pragma once
// One game per progress file. A second game on the same file (the same
// folder, or a link to the same file) would save over the first one's work
// without a word, so it refuses to start instead; so does a game whose lock
// the system could not take, since it could not tell.

#include <memory>
#include <string>

namespace vizer {

// Held for as long as the object lives. The system lets go of it when the
// process ends, however it ends, so a game that was killed leaves no lock
// behind to clean up.
class GameLock {
 public:
  virtual ~GameLock() = default;
};

// The lock on the file a game plays on, or why the game may not have it.
struct GameLockClaim {
  std::unique_ptr<GameLock> held;  // null when refused
  // Why the system could not take it; empty when another game holds it.
  std::string failure;
};

}  // namespace vizer
