#pragma once
// The play state and the shift-state byte as "name=value" lines, one field a
// line in the record's order, for tests to read after a replay.

#include <cstdint>
#include <string>

#include "game/play_state.h"

namespace vizer {

// `entries` is written as 125 characters, "." for a blank square; the lock
// byte as lock_flags, in decimal.
std::string state_dump(const PlayState& state, std::uint8_t lock_flags);

}  // namespace vizer
