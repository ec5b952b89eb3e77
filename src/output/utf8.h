#pragma once
// UTF-8, as text meets the game from outside (typed text, a browser's key
// names) and leaves it (the end screen on a terminal): one character at a
// time, decoded or encoded.

#include <cstddef>
#include <string>
#include <string_view>

namespace vizer {

// What a malformed byte decodes as; no key types it and no code shows it.
inline constexpr char32_t replacement_character = 0xFFFD;

// Decodes the character at text[i] and moves i past it. A byte that does
// not begin a whole character decodes as replacement_character and is
// passed over alone, so the bytes after it are read afresh.
constexpr char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return replacement_character;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      ++i;
      return replacement_character;
    }
    c = (c << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  return c;
}

// True when the text is one character, as next_code_point decodes it.
constexpr bool is_one_code_point(std::string_view text) {
  if (text.empty()) return false;
  std::size_t i = 0;
  next_code_point(text, i);
  return i == text.size();
}

// The bytes of character c (at most U+10FFFF).
inline std::string utf8_of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace vizer
