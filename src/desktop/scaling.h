#pragma once
// How the window shows the game's frame: the two ways a player may choose,
// by the names the command line, vizer.conf and the title bar use.

#include <optional>
#include <string_view>

namespace vizer {

enum class Scaling {
  // The frame enlarged by the largest whole factor that fits, then smoothly
  // to the largest 4:3 rectangle that fits: crisp, and filling the screen.
  sharp,
  // The largest whole factor that fits, nearest neighbour, on black.
  integer,
};

constexpr std::string_view scaling_name(Scaling scaling) {
  return scaling == Scaling::sharp ? "sharp" : "integer";
}

// "sharp" or "integer"; nothing for anything else.
constexpr std::optional<Scaling> scaling_of(std::string_view name) {
  if (name == scaling_name(Scaling::sharp)) return Scaling::sharp;
  if (name == scaling_name(Scaling::integer)) return Scaling::integer;
  return std::nullopt;
}

// The other one, as the window's key switches it.
constexpr Scaling other_scaling(Scaling scaling) {
  return scaling == Scaling::sharp ? Scaling::integer : Scaling::sharp;
}

}  // namespace vizer
