#pragma once
// The notice the message panel shows at rest: fourteen lines of 26
// characters, one per row of the panel's text field (text rows 7 to 20),
// offering the space to advertisers.

#include <array>
#include <string_view>

#include "screens/publisher_texts.h"

namespace vizer {

inline constexpr int notice_width = 26;
inline constexpr int notice_first_row = 7;
using NoticeLine = std::array<char, notice_width>;

// Centres a text in a notice line; an odd space left over goes to the right.
constexpr NoticeLine centred(std::string_view text) {
  NoticeLine line{};
  line.fill(' ');
  if (text.size() > line.size()) throw "a notice line holds 26 characters";
  const std::size_t left = (line.size() - text.size()) / 2;
  for (std::size_t i = 0; i < text.size(); ++i) line[left + i] = text[i];
  return line;
}

constexpr NoticeLine exactly(std::string_view text) {
  if (text.size() != notice_width) throw "a notice line holds 26 characters";
  return centred(text);
}

inline constexpr std::array<NoticeLine, 14> notice_lines{
    exactly("                          "), exactly("        ATTENTION         "),
    exactly("   MARKETING EXECUTIVES   "), exactly("           Your           "),
    exactly("       Company's Ad       "), exactly("       In This Spot       "),
    exactly("        Will Echo         "), exactly("     Around The World     "),
    exactly("   For Info, e-Mail to:   "), centred(publisher::name),
    centred(publisher::mail_address),      exactly(" Or Snail-Mail To Address "),
    exactly("  Shown At End Of Vizer   "), exactly("                          "),
};

}  // namespace vizer
