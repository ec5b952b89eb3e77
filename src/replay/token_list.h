#pragma once
// Prints the script's named tokens for programs that type the same scripts
// into another front-end (the browser tests do), one token a line with three
// fields separated by tabs:
//   the token as written ("<Shift-F1>"),
//   the character codes of its keystroke in decimal ("0 84"; empty for
//   <NumLock>, which types nothing),
//   the key that gives it, as a browser names it: KeyboardEvent.code after
//   "Shift+", "Control+" or "Alt+" when one is held ("Shift+F1"), or empty
//   when the keystroke is typed text (<Space>, <Lt>).

#include <ostream>

namespace vizer {

void list_tokens(std::ostream& out);

}  // namespace vizer
