#pragma once
// Replay scripts: the keys a scripted player types, with screenshots and
// Num Lock presses between them. Plain printable characters type themselves;
// everything else is a token in angle brackets ("<Enter>", "<Key 0 104>",
// "<Shot title>"); whitespace between tokens is ignored.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vizer {

struct ScriptStep {
  enum class Kind {
    key,       // text: one keystroke (one character, or 0 and a scan code)
    num_lock,  // the player presses Num Lock
    shot,      // text: the name of a screenshot taken when the game next asks for a key
  };
  Kind kind;
  std::string text;

  bool operator==(const ScriptStep&) const = default;
};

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

std::vector<ScriptStep> parse_script(std::string_view script);

}  // namespace vizer
