#include "display/turtle_parser.h"

#include <array>
#include <string>

#include "host/ascii.h"
#include "host/failure.h"

namespace vizer {
namespace {

struct MoveLetter {
  char letter;
  int dx, dy;
};

// y grows downwards.
constexpr std::array<MoveLetter, 8> move_letters{{
    {'U', 0, -1},
    {'D', 0, 1},
    {'L', -1, 0},
    {'R', 1, 0},
    {'E', 1, -1},
    {'F', 1, 1},
    {'G', -1, 1},
    {'H', -1, -1},
}};

// Five digits are accepted only when they end the text; four always.
constexpr int digits_inside_text = 4;
constexpr int digits_ending_text = 5;

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_sign(char c) {
  return c == '+' || c == '-';
}
bool is_name_char(char c) {
  return is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

[[noreturn]] void malformed() {
  raise_failure(failure::illegal_function_call);
}

int in_range(int value, int low, int high) {
  if (value < low || value > high) malformed();
  return value;
}

}  // namespace

bool TurtleParser::at_end() {
  while (position_ < text_.size() && is_blank(text_[position_])) ++position_;
  return position_ == text_.size();
}

char TurtleParser::peek() {
  return text_[position_];
}

char TurtleParser::take() {
  return text_[position_++];
}

bool TurtleParser::starts_number() {
  if (at_end()) return false;
  char c = peek();
  return is_sign(c) || is_digit(c) || c == '=';
}

// Signs (each "-" flips), then digits or a variable reference. Signs with
// neither after them are malformed, so "c-r5" cannot quietly draw in colour 0.
int TurtleParser::number() {
  bool negative = false;
  while (!at_end() && is_sign(peek())) negative ^= take() == '-';
  if (at_end() || (peek() != '=' && !is_digit(peek()))) malformed();
  const int magnitude = peek() == '=' ? variable_value() : digits();
  return negative ? -magnitude : magnitude;
}

int TurtleParser::required_number() {
  if (!starts_number()) malformed();
  return number();
}

// Where TA and P expect a number, anything that cannot start one reads as 0
// and is left for the next command; the end of the text is malformed.
int TurtleParser::number_or_zero() {
  if (at_end()) malformed();
  return starts_number() ? number() : 0;
}

int TurtleParser::digits() {
  int value = 0;
  int count = 0;
  while (!at_end() && is_digit(peek())) {
    if (++count > digits_ending_text) malformed();
    value = value * 10 + (take() - '0');
  }
  if (at_end()) return value;
  if (count > digits_inside_text) malformed();
  if (peek() == ';') take();
  return value;
}

// "=name;": the ";" is required, the name must be one of the caller's.
int TurtleParser::variable_value() {
  take();  // "="
  std::string name;
  while (!at_end() && is_name_char(peek())) name += take();
  if (at_end() || take() != ';') malformed();
  for (const TurtleVariable& variable : variables_) {
    if (variable.name == name) return *variable.value;
  }
  malformed();
}

std::optional<TurtleCommand> TurtleParser::next() {
  if (at_end()) return std::nullopt;
  const char letter = ascii_upper(take());
  for (const MoveLetter& move : move_letters) {
    if (move.letter == letter) {
      const int n = starts_number() ? number() : 1;
      return TurtleCommand{.op = TurtleOp::move, .dx = move.dx * n, .dy = move.dy * n};
    }
  }
  switch (letter) {
    case 'B':
      return TurtleCommand{.op = TurtleOp::blank};
    case 'N':
      return TurtleCommand{.op = TurtleOp::no_update};
    case 'C':
      return TurtleCommand{.op = TurtleOp::colour, .value = required_number()};
    case 'S':
      return TurtleCommand{.op = TurtleOp::scale, .value = in_range(required_number(), 1, 255)};
    case 'A':
      return TurtleCommand{.op = TurtleOp::turn, .value = 90 * in_range(required_number(), 0, 3)};
    case 'T': {
      if (at_end() || ascii_upper(take()) != 'A') malformed();
      const int angle = in_range(number_or_zero(), -360, 360);
      return TurtleCommand{.op = TurtleOp::turn, .value = angle < 0 ? angle + 360 : angle};
    }
    case 'P': {
      const int paint = number_or_zero();
      if (at_end() || take() != ',') malformed();
      return TurtleCommand{.op = TurtleOp::fill, .value = paint, .second = number_or_zero()};
    }
    default:
      malformed();
  }
}

}  // namespace vizer
