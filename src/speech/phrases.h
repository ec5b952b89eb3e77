#pragma once
// Every text the game says to a screen reader (Host::announce), in one place.
// What a screen prints (a question, the title, the end screen, a clue) is
// said in the screen's own words and is not repeated here. A '#' stands for
// what is filled in when it is said, in order. Keep them short: a player
// hears one after every key.

#include <string_view>

namespace vizer::phrase {

// A square: where it is, the number it carries (if any), what it holds.
inline constexpr std::string_view square = "Row #, column #";
inline constexpr std::string_view number = "square #";
inline constexpr std::string_view blank = "blank";

// A word: its name (number and direction), its length and what its squares
// hold, "5 Across, 4 letters: B, O, blank, blank"; with its clue after the
// name, "5 Across: Cook in hot water, 4 letters: ...".
inline constexpr std::string_view word_name = "# #";
inline constexpr std::string_view across = "Across";
inline constexpr std::string_view down = "Down";
inline constexpr std::string_view word = "#, # letters: #";
inline constexpr std::string_view clued_word = "#: #, # letters: #";
// What a word holds when none of its squares holds a letter.
inline constexpr std::string_view empty = "empty";
// After the letter that filled a word's last empty square: "5 Across filled".
inline constexpr std::string_view word_filled = "# filled";
// Before the clue when the direction changed ("Down active"), and in where
// am I, the clue that the clue keys are on ("1 Across active").
inline constexpr std::string_view active = "# active";

// Where am I (F1): after the square, its words and the active clue.
inline constexpr std::string_view filled = "# of # squares filled";

// The title's lettering, which is drawn rather than printed.
inline constexpr std::string_view lettering = "VIZER";

inline constexpr std::string_view solution_shown = "The solution is shown. Press any key";
// The cursor's square while the solution is shown, after its place.
inline constexpr std::string_view answer = "answer #";

// Between the parts of one sentence, and between sentences.
inline constexpr std::string_view part = ", ";
inline constexpr std::string_view sentence = ". ";

}  // namespace vizer::phrase
