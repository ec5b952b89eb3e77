#pragma once
// What the journal tells the player, in one place.

#include <string>
#include <string_view>

#include "journal/journal_format.h"

namespace vizer::journal_note {

inline constexpr std::string_view restored = "Your game was brought back where you left it";

// Why a journal found at the start was not replayed.
enum class Refusal { progress_changed, unreadable, foreign, damaged, truncated, too_long };

Refusal refusal_of(JournalFault fault);

// The journal was kept aside as `kept_as`; failure: why it could not be read.
std::string not_restored(Refusal why, std::string_view kept_as, int failure = 0);
// It could not be moved out of the way either, so it stays, and this game
// keeps none.
std::string not_restored_and_kept(Refusal why, int keep_failure, int failure = 0);

// The storage failed: a game that ends unexpectedly from here on is lost.
std::string storage_failed(int failure);

}  // namespace vizer::journal_note
