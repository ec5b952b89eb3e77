#pragma once
// Code page 437 as Unicode, for showing the game's text outside the window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vizer {

// The character each code shows; the control codes 1-31 and 127 show their
// PC glyphs (smileys, arrows...), code 0 shows as a blank.
extern const std::array<char32_t, 256> cp437_unicode;

// The UTF-8 bytes of the character that a code shows.
std::string utf8_of_cp437(std::uint8_t code);

// The code of a typed character: printable ASCII and the characters of codes
// 128-255; nothing for a character that code page 437 lacks.
std::optional<std::uint8_t> cp437_of_typed(char32_t character);

}  // namespace vizer
