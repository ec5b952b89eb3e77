/*
 * Writes the cells as hex, row by row, with a space between fields but none at the line's end; 'A'
 * with attribute 0x1F becomes 411F.
 */
#include "output/text_dump.h"

namespace vizer {

std::string text_dump(std::span<const TextCell> cells) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (int row = 0; row < Screen::text_rows; ++row) {
    for (int column = 0; column < Screen::columns; ++column) {
      const TextCell& cell = cells[static_cast<std::size_t>(row * Screen::columns + column)];
      if (column > 0) out += ' ';
      out += hex[cell.character >> 4];
      out += hex[cell.character & 15];
      out += hex[cell.attribute >> 4];
      out += hex[cell.attribute & 15];
    }
    out += '\n';
  }
  return out;
}

}  // namespace vizer
