#pragma once
// The anchor of a square: the logical point in the board area from which its
// cursor bars and its letter are drawn, 10 units right of the square's left
// line and 4 units (rows 1 to 7) or 3 units (rows 8 to 13) above its bottom
// line. Element 0 is unused.

#include <array>
#include <cstdint>

namespace vizer {

inline constexpr std::array<std::int16_t, 14> anchor_x_by_column{0,   21,  45,  69,  93,  117, 141,
                                                                 165, 189, 213, 237, 261, 285, 309};

// Row 8 sits 25 units below row 7; every other step is 24.
inline constexpr std::array<std::int16_t, 14> anchor_y_by_row{0,   35,  59,  83,  107, 131, 155,
                                                              179, 204, 228, 252, 276, 300, 324};

}  // namespace vizer
