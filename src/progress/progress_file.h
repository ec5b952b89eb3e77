#pragma once
// The progress file: loading at start-up and saving at quit.

#include <string_view>

#include "game/game.h"

namespace vizer {

// In the current directory; existing players' files are found under this name.
inline constexpr std::string_view progress_file_name = "vizer5.sav";

// Puts the letters of a progress file back on the grid and asks whether to
// continue from them; leaves `resumed` 1 when play continues from the file.
// A file that cannot be read starts play afresh and adds a warning.
void load_progress(Game& game);

// Writes the entries and the cursor's square. Returns the failure that
// stopped the save, or 0 when the file was written; a failed save leaves any
// earlier file as it was. `last_error` is left to the failure trap, so after
// a failed save it holds the failure of the last step that failed.
[[nodiscard]] int save_progress(Game& game);

}  // namespace vizer
