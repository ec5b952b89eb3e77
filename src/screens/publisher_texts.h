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

// The title screen: the notice line in the box under the product line (33
// characters), the freeware lines, and the reproduction notice (70 characters).
inline constexpr std::string_view title_notice = "(C) 1995 - Quorvelle Puzzle Press";
inline constexpr std::string_view freeware_line = "This Crossword Is FREEWARE";
inline constexpr std::string_view sharing_line = "Give Copies To Your Friends";
inline constexpr std::string_view reproduction_notice =
    " Reproduction Is Permitted Whole And Unchanged, But Never For Profit. ";
static_assert(title_notice.size() == 33 && title_notice.find(name) != std::string_view::npos);
static_assert(reproduction_notice.size() == 70);

}  // namespace vizer::publisher
