#pragma once
// This puzzle's facts as the tests know them: checked by hand against the
// grid and the clues, never worked out by the code under test. The tests
// that must name something of this puzzle take it from here, so a new
// puzzle changes these (with the golden files and the telling cases of
// tests/board), not a copy in each test. The page's tests read the texts
// below from this file too (tests/web/lib/puzzle_facts.mjs): keep each in
// the form `std::string_view name = "text";`, with no escapes.

#include <array>
#include <string_view>

namespace vizer::testing {

// A square that carries a number: its grid cell, its square index, and the
// lengths of the Across and Down words it begins (0 for none).
struct NumberedSquare {
  int number, row, column, square, across_length, down_length;
};

// clang-format off
inline constexpr auto numbered_squares = std::to_array<NumberedSquare>({
    {1, 1, 3, 1, 4, 6},     {2, 1, 4, 2, 0, 3},     {3, 1, 5, 3, 0, 4},     {4, 1, 6, 4, 0, 4},
    {5, 1, 8, 5, 4, 4},     {6, 1, 9, 6, 0, 4},     {7, 1, 10, 7, 0, 3},    {8, 1, 11, 8, 0, 6},
    {9, 2, 2, 9, 5, 5},     {10, 2, 8, 14, 5, 0},   {11, 2, 12, 18, 0, 5},  {12, 3, 1, 19, 6, 4},
    {13, 3, 8, 25, 6, 0},   {14, 3, 13, 30, 0, 4},  {15, 4, 1, 31, 3, 0},   {16, 4, 5, 34, 5, 0},
    {17, 4, 7, 36, 0, 7},   {18, 4, 11, 39, 3, 0},  {19, 5, 1, 42, 3, 0},   {20, 5, 11, 46, 3, 0},
    {21, 6, 1, 49, 4, 0},   {22, 6, 4, 52, 0, 3},   {23, 6, 6, 53, 3, 3},   {24, 6, 8, 55, 0, 3},
    {25, 6, 10, 56, 4, 3},  {26, 7, 4, 60, 7, 0},   {27, 8, 1, 67, 4, 4},   {28, 8, 2, 68, 0, 5},
    {29, 8, 3, 69, 0, 6},   {30, 8, 6, 71, 3, 0},   {31, 8, 10, 74, 4, 0},  {32, 8, 11, 75, 0, 6},
    {33, 8, 12, 76, 0, 5},  {34, 8, 13, 77, 0, 4},  {35, 9, 1, 78, 3, 0},   {36, 9, 11, 82, 3, 0},
    {37, 10, 1, 85, 3, 0},  {38, 10, 5, 88, 5, 4},  {39, 10, 6, 89, 0, 4},  {40, 10, 8, 91, 0, 4},
    {41, 10, 9, 92, 0, 4},  {42, 10, 11, 93, 3, 0}, {43, 11, 1, 96, 6, 0},  {44, 11, 4, 99, 0, 3},
    {45, 11, 8, 102, 6, 0}, {46, 11, 10, 104, 0, 3}, {47, 12, 2, 108, 5, 0}, {48, 12, 8, 113, 5, 0},
    {49, 13, 3, 118, 4, 0}, {50, 13, 8, 122, 4, 0},
});
// clang-format on

// The solution's first row, as the overlay prints it.
inline constexpr std::string_view first_solution_row = " 000 B O R E 0 B O I L 000 ";

// 1 Across, the clue that is active when play begins.
inline constexpr std::string_view across_1_clue = "Gun size";
// Down list position 5, clue 5: a quoted clue, its dots included.
inline constexpr std::string_view down_5_clue = ".... Raton, Florida";
// Down list position 29, which is clue 46.
inline constexpr std::string_view down_29_clue = "Ask for payment repeatedly";

// Squares as the game names them to a screen reader: square 1, where play
// begins, and square 2, one Right of it.
inline constexpr std::string_view square_1_named = "Row 1, column 3, square 1";
inline constexpr std::string_view square_2_named = "Row 1, column 4, square 2";

}  // namespace vizer::testing
