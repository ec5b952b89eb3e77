#pragma once
// What a game refused its lock on the progress file says
// (platform/game_lock.h).

#include <string>

#include "platform/game_lock.h"

namespace vizer {

// The progress file of a folder as the player finds it from anywhere.
std::string progress_file_shown(const std::string& folder);

// What a game refused its lock says, for the folder's progress file.
std::string lock_refusal(const GameLockClaim& lock, const std::string& folder);

}  // namespace vizer
