#pragma once
// Reads a turtle string one command at a time. Blanks and tabs are invisible
// to the reader, even between the digits of a number or the letters of a
// variable name. A command that cannot be read throws Failure 5; everything
// read before it has already been handed out, so the caller has carried it out.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "display/screen.h"

namespace vizer {

enum class TurtleOp {
  move,       // by (dx, dy) units
  blank,      // the next move draws nothing
  no_update,  // the next move leaves the pen where it was
  colour,     // drawing colour = value (not yet limited to 0..15)
  scale,      // scale factor = value, 1..255
  turn,       // turn angle = value degrees, 0..360
  fill,       // flood fill at the pen: paint value, border second
};

struct TurtleCommand {
  TurtleOp op = TurtleOp::move;
  int dx = 0, dy = 0;
  int value = 0;
  int second = 0;
};

class TurtleParser {
 public:
  TurtleParser(std::string_view text, std::span<const TurtleVariable> variables)
      : text_(text), variables_(variables) {}

  // The next command, or nothing when the text is used up. A variable
  // reference is read here, so its value is the one it holds as the command
  // is about to run.
  std::optional<TurtleCommand> next();

 private:
  bool at_end();
  char peek();  // only when not at_end
  char take();  // only when not at_end
  bool starts_number();
  int number();
  int required_number();
  int number_or_zero();
  int digits();
  int variable_value();

  std::string_view text_;
  std::span<const TurtleVariable> variables_;
  std::size_t position_ = 0;
};

}  // namespace vizer
