// The turtle-string interpreter: moves the pen in screen pixels, scaled and
// turned by the turtle state, drawing in the drawing colour.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "display/screen.h"
#include "display/turtle_parser.h"

namespace vizer {
namespace {

// A move of n units covers n x scale / 4 pixels, truncated toward zero.
std::int64_t scaled(int units, std::optional<int> scale) {
  return scale ? static_cast<std::int64_t>(units) * *scale / 4 : units;
}

struct TurnedAxis {
  std::int64_t pixels;
  std::uint8_t fraction;
};

// One turned coordinate in fixed point with 8 fraction bits: the fraction
// is added to the pen's, and a carry out of it is one more pixel.
TurnedAxis turned_axis(float displacement, std::uint8_t pen_fraction) {
  const std::int64_t fixed = std::llrint(displacement * 256.0f);
  const int fraction_sum = pen_fraction + static_cast<int>(fixed & 0xff);
  return {(fixed >> 8) + (fraction_sum >> 8), static_cast<std::uint8_t>(fraction_sum & 0xff)};
}

struct Rotation {
  float cos_t, minus_sin_t, sin_t;
};

// Quarter turns are exact, so that turned glyphs land on whole pixels
// however long their strokes are.
Rotation rotation_for(int degrees) {
  switch (degrees % 360) {
    case 0:
      return {1, 0, 0};
    case 90:
      return {0, -1, 1};
    case 180:
      return {-1, 0, 0};
    case 270:
      return {0, 1, -1};
    default: {
      const double radians = degrees * std::numbers::pi / 180.0;
      const auto sin_t = static_cast<float>(std::sin(radians));
      return {static_cast<float>(std::cos(radians)), -sin_t, sin_t};
    }
  }
}

struct Step {
  std::int64_t dx, dy;
  std::uint8_t fraction_x, fraction_y;  // the pen's fractions after the move
};

// The pixel displacement of a move: scaled, then turned when a turn angle is
// set. Unturned moves leave the pen's fractions alone.
Step turtle_step(const TurtleCommand& move, std::optional<int> scale,
                 std::optional<Rotation> rotation, std::uint8_t fraction_x,
                 std::uint8_t fraction_y) {
  const std::int64_t dx = scaled(move.dx, scale);
  const std::int64_t dy = scaled(move.dy, scale);
  if (!rotation) return {dx, dy, fraction_x, fraction_y};
  const auto fx = static_cast<float>(dx);
  const auto fy = static_cast<float>(dy);
  const TurnedAxis x = turned_axis(fx * rotation->cos_t + fy * rotation->sin_t, fraction_x);
  const TurnedAxis y = turned_axis(fy * rotation->cos_t + fx * rotation->minus_sin_t, fraction_y);
  return {x.pixels, y.pixels, x.fraction, y.fraction};
}

// The pen is 16-bit: a move beyond that range stops the pen at its edge.
std::int16_t pen_coordinate(std::int64_t pixel) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(
      pixel, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

void Screen::draw_turtle(std::string_view commands, std::span<const TurtleVariable> variables) {
  guarded([&] {
    require_graphics();
    touch();
    DrawnBox drawn(*this);
    run_turtle(commands, variables, drawn);
  });
}

void Screen::reset_turtle() {
  turtle_ = Turtle{};
}

void Screen::run_turtle(std::string_view commands, std::span<const TurtleVariable> variables,
                        DrawnBox& drawn) {
  TurtleParser parser{commands, variables};
  // The prefixes apply to the next move of this text only.
  bool blank = false;
  bool keep_pen = false;
  while (const std::optional<TurtleCommand> command = parser.next()) {
    switch (command->op) {
      case TurtleOp::blank:
        blank = true;
        break;
      case TurtleOp::no_update:
        keep_pen = true;
        break;
      case TurtleOp::move: {
        std::optional<Rotation> rotation;
        if (turtle_.turn_angle)
          rotation = Rotation{turtle_.cos_t, turtle_.minus_sin_t, turtle_.sin_t};
        const Step step =
            turtle_step(*command, turtle_.scale, rotation, pen_.fraction_x, pen_.fraction_y);
        // At most a few million pixels away, so the target fits an int.
        const auto target_x = static_cast<int>(pen_.x + step.dx);
        const auto target_y = static_cast<int>(pen_.y + step.dy);
        if (!blank) {
          drawn.add_line(pen_.x, pen_.y, target_x, target_y);
          line_pixels(pen_.x, pen_.y, target_x, target_y, drawing_colour_);
        }
        if (!keep_pen) {
          pen_.x = pen_coordinate(target_x);
          pen_.y = pen_coordinate(target_y);
          pen_.fraction_x = step.fraction_x;
          pen_.fraction_y = step.fraction_y;
        }
        blank = false;
        keep_pen = false;
        break;
      }
      case TurtleOp::colour:
        drawing_colour_ = clamp_colour(command->value);
        break;
      case TurtleOp::scale:
        turtle_.scale = command->value;
        break;
      case TurtleOp::turn: {
        const Rotation rotation = rotation_for(command->value);
        turtle_.turn_angle = command->value;
        turtle_.cos_t = rotation.cos_t;
        turtle_.minus_sin_t = rotation.minus_sin_t;
        turtle_.sin_t = rotation.sin_t;
        break;
      }
      case TurtleOp::fill: {
        const int paint = clamp_colour(command->value);
        const int border = clamp_colour(command->second);
        if (inside_viewport(pen_.x, pen_.y)) fill_from_pixel(pen_.x, pen_.y, paint, border);
        drawing_colour_ = paint;
        break;
      }
    }
  }
}

}  // namespace vizer
