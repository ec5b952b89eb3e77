/*
 * Builds the dump in one string, passing number and flag fields through a small helper and writing
 * the two text fields by hand.
 */
#include "replay/state_dump.h"

namespace vizer {
namespace {

// A bool argument converts to int, so a flag prints as 0 or 1.
void line(std::string& out, std::string_view name, int value) {
  out.append(name).append("=").append(std::to_string(value)).append("\n");
}

}  // namespace

std::string state_dump(const PlayState& state, std::uint8_t lock_flags) {
  std::string out;
  line(out, "num_lock_changed", state.num_lock_changed);
  line(out, "anchor_x", state.anchor_x);
  line(out, "anchor_y", state.anchor_y);
  line(out, "current_square", state.current_square);
  line(out, "across_active", state.across_active);
  line(out, "down_active", state.down_active);
  line(out, "across_index", state.across_index);
  line(out, "down_index", state.down_index);
  line(out, "last_error", state.last_error);
  line(out, "saved_square", state.saved_square);
  line(out, "resumed", state.resumed);
  line(out, "file_had_letters", state.file_had_letters);
  line(out, "letter_colour", state.letter_colour);
  out.append("letter_to_draw=").append(state.letter_to_draw).append("\n");
  line(out, "down_number", state.down_number);
  line(out, "across_number", state.across_number);
  std::string entries;
  // Squares count from 1, so slot 0 of entries is skipped and the first character stands for
  // square 1.
  for (int square = 1; square <= square_count; ++square) {
    const std::string& entry = state.entries[static_cast<std::size_t>(square)];
    // Only an entry's first character is written, which keeps the string at one character a
    // square.
    entries += entry.empty() ? '.' : entry[0];
  }
  out.append("entries=").append(entries).append("\n");
  // Widened to int by the helper, so the byte prints as a number and not as a character.
  line(out, "lock_flags", lock_flags);
  return out;
}

}  // namespace vizer
