#pragma once
// What the journal tells the player, in one place.

#include <cstddef>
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

// A journal whole up to a fault (damaged or truncated) brought the game back
// as far as its first `keys` keys and clicks, and was kept aside as
// `kept_as`; or, where moving it failed with `keep_failure`, it stays where
// it is and this game keeps none.
std::string restored_up_to(Refusal why, std::size_t keys, std::string_view kept_as);
std::string restored_up_to_and_kept(Refusal why, std::size_t keys, int keep_failure);

// The storage failed: a game that ends unexpectedly from here on is lost.
std::string storage_failed(int failure);

}  // namespace vizer::journal_note
