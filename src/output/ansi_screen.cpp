/*
 * Turns the text cells into one string that a terminal can print. A first pass finds the last row
 * with something to see, and a second writes the rows up to it, with a colour code only where the
 * colour changes. Each row sets its own colours and resets them at its end. A wholly blank screen
 * gives an empty string.
 */
#include "output/ansi_screen.h"

#include <array>

#include "output/cp437.h"

namespace vizer {
namespace {

// ANSI colour numbers run red-first where PC colour numbers run blue-first.
constexpr std::array<int, 8> ansi_of_pc = {0, 4, 2, 6, 1, 5, 3, 7};

// Foregrounds 8-15 use the bright codes from 90. Attribute 0x1E has foreground 14 and background
// 1, giving 93 and 44.
std::string colour_code(std::uint8_t attribute) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  const int foreground_code =
      (foreground < 8 ? 30 : 90) + ansi_of_pc[static_cast<std::size_t>(foreground & 7)];
  const int background_code = 40 + ansi_of_pc[static_cast<std::size_t>(background)];
  return "\x1b[" + std::to_string(foreground_code) + ";" + std::to_string(background_code) + "m";
}

bool blank(const TextCell& cell) {
  const bool blank_character =
      cell.character == ' ' || cell.character == 0 || cell.character == 255;
  return blank_character && (cell.attribute & 0x70) == 0;
}

}  // namespace

std::string ansi_text_screen(std::span<const TextCell> cells) {
  int last_row = 0;
  for (int row = 1; row <= Screen::text_rows; ++row) {
    for (int column = 0; column < Screen::columns; ++column) {
      if (!blank(cells[static_cast<std::size_t>((row - 1) * Screen::columns + column)])) {
        last_row = row;
      }
    }
  }
  std::string out;
  for (int row = 0; row < last_row; ++row) {
    // No masked attribute is -1, so the first cell of a row always writes its colour, which the
    // reset before it cleared.
    int attribute = -1;
    for (int column = 0; column < Screen::columns; ++column) {
      const TextCell& cell = cells[static_cast<std::size_t>(row * Screen::columns + column)];
      if ((cell.attribute & 0x7F) != attribute) {
        attribute = cell.attribute & 0x7F;
        out += colour_code(cell.attribute);
      }
      out += utf8_of_cp437(cell.character);
    }
    out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace vizer
