#pragma once
// The 50 square numbers: which square each number sits in and the logical
// point from which its first digit is drawn. The points were placed one by
// one (46 starts on its square's left line, 42 and 43 one unit further left
// than their neighbours), so they are data, not a formula. Numbers of one
// grid row share one baseline.

#include <array>
#include <cstddef>
#include <cstdint>

#include "puzzle/grid_map.h"

namespace vizer {

struct SquareNumber {
  std::int16_t square;
  std::int16_t x;
  std::int16_t y;
};

// Element n - 1 is number n.
inline constexpr std::array<SquareNumber, square_number_count> square_numbers{{
    {1, 62, 25},     {2, 86, 25},    {3, 109, 25},    {4, 133, 25},   {5, 181, 25},
    {6, 206, 25},    {7, 230, 25},   {8, 253, 25},    {9, 38, 48},    {14, 181, 48},
    {18, 277, 48},   {19, 14, 72},   {25, 181, 72},   {30, 301, 72},  {31, 14, 96},
    {34, 109, 96},   {36, 157, 96},  {39, 253, 96},   {42, 14, 120},  {46, 253, 120},
    {49, 14, 144},   {52, 85, 144},  {53, 133, 144},  {55, 181, 144}, {56, 229, 144},
    {60, 85, 168},   {67, 14, 192},  {68, 38, 192},   {69, 61, 192},  {71, 133, 192},
    {74, 229, 192},  {75, 253, 192}, {76, 277, 192},  {77, 301, 192}, {78, 14, 217},
    {82, 253, 217},  {85, 14, 241},  {88, 109, 241},  {89, 133, 241}, {91, 181, 241},
    {92, 205, 241},  {93, 252, 241}, {96, 13, 265},   {99, 84, 265},  {102, 180, 265},
    {104, 227, 265}, {108, 36, 289}, {113, 180, 289}, {118, 60, 313}, {122, 181, 313},
}};

// Numbers follow the squares in index order, one for each numbered square:
// a table left over from another grid fails to compile.
constexpr bool numbers_follow_the_grid() {
  std::size_t next = 0;
  for (std::size_t square = 1; square < square_cells.size(); ++square) {
    const auto [row, column] = square_cells[square];
    if (!is_numbered(row, column)) continue;
    if (square_numbers[next++].square != static_cast<std::int16_t>(square)) return false;
  }
  return true;
}
static_assert(numbers_follow_the_grid());

}  // namespace vizer
