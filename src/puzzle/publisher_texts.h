#pragma once
// Who publishes the crossword: the texts that name the publisher on the
// message panel, the title screen and the end screen. The publisher is
// fictional; change its name or address here and nowhere else.

#include <string_view>

namespace vizer::publisher {

inline constexpr std::string_view name = "Quorvelle Puzzle Press";
inline constexpr std::string_view street_and_town = "PO Box 1995, Lanternport";
inline constexpr std::string_view postal_code = "LP 0313";
inline constexpr std::string_view country = "Freedonia";
inline constexpr std::string_view mail_address = "vizer@example.com";

}  // namespace vizer::publisher
