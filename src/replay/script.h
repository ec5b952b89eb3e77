#pragma once
// Replay scripts: the keys a scripted player types and the points of the
// frame it clicks, with screenshots and Num Lock presses between them. Plain
// printable characters type themselves; everything else is a token in angle
// brackets ("<Enter>", "<Key 0 104>", "<Click 100 80>", "<Shot title>");
// whitespace between tokens is ignored.

#include <istream>
#include <optional>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "host/host.h"

namespace vizer {

struct ScriptStep {
  enum class Kind {
    key,       // text: one keystroke (one character, or 0 and a scan code)
    click,     // click: a point of the frame clicked
    num_lock,  // the player presses Num Lock
    shot,      // text: the name of a screenshot taken when the game next asks for a key
  };
  Kind kind;
  std::string text;
  Click click{};

  bool operator==(const ScriptStep&) const = default;
};

// A token that is one name in brackets ("<Esc>", "<Shift-F1>", "<NumLock>").
struct NamedToken {
  std::string name;  // between the brackets
  ScriptStep step;   // a key, or the Num Lock press
};

// Every named token: Esc, Enter, Tab, Backspace, Space and Lt, the cursor
// keys, F1 to F10 plain and with Shift, Ctrl and Alt, and NumLock.
const std::vector<NamedToken>& named_tokens();

// A token the parser cannot read; what() names it and its line and column.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(std::string token, int line, int column);
  const std::string& token() const { return token_; }
  int line() const { return line_; }
  int column() const { return column_; }

 private:
  std::string token_;
  int line_;
  int column_;
};

// Reads a script one step at a time as the game asks for keys, keeping only
// the token being read: a script of any length, or one still being written
// into a pipe, costs no more memory than a short one.
class ScriptReader {
 public:
  // Reads from `in`, which must outlive the reader.
  explicit ScriptReader(std::istream& in) : in_(*in.rdbuf()) {}

  // The next step, or nothing at the end of the script. A token that cannot
  // be read throws ScriptError; the steps before it have been handed out.
  std::optional<ScriptStep> next();

 private:
  ScriptStep bracket_token();
  int peek() { return in_.sgetc(); }
  int take() { return in_.sbumpc(); }

  std::streambuf& in_;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace vizer
