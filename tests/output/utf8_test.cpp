/*
 * Checks UTF-8 decoding and encoding against each other. A helper splits text into code points for
 * comparison with expected lists, in which a malformed byte yields a replacement character, and
 * the code page 437 test sends encoded characters back through that helper.
 */
#include "output/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/cp437.h"

namespace vizer {
namespace {

std::vector<char32_t> decoded(std::string_view text) {
  std::vector<char32_t> characters;
  // The loop has no step of its own: next_code_point moves i past what it read, and must do so
  // even on a malformed byte, or this never ends.
  for (std::size_t i = 0; i < text.size();) characters.push_back(next_code_point(text, i));
  return characters;
}

struct DecodeCase {
  const char* name;
  std::string text;
  std::vector<char32_t> characters;
};

TEST(Utf8, DecodesEachLengthAndPassesOverAMalformedByteAlone) {
  constexpr char32_t bad = replacement_character;
  // Bad bytes are replaced singly: in "a\xE2\x96" the unfinished E2 gives one replacement, then
  // 96, now a stray continuation, gives another.
  const std::vector<DecodeCase> cases{
      {"one byte each", "a+", {U'a', U'+'}},
      {"two bytes", "\xC3\xA9", {0xE9}},
      {"three bytes", "\xE2\x96\x93", {0x2593}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"cut short at the end", "a\xE2\x96", {U'a', bad, bad}},
      {"a lead byte before an ASCII one", "\xC3=", {bad, U'='}},
      {"a stray continuation byte", "A\x80 ", {U'A', bad, U' '}},
      {"no lead byte of any length", "\xFF\xF8", {bad, bad}},
  };
  for (const DecodeCase& c : cases) EXPECT_EQ(decoded(c.text), c.characters) << c.name;
}

TEST(Utf8, OneCodePointIsOneWholeCharacterAndNothingAfterIt) {
  EXPECT_TRUE(is_one_code_point("a"));
  EXPECT_TRUE(is_one_code_point("\xC3\xA9"));
  EXPECT_FALSE(is_one_code_point(""));
  EXPECT_FALSE(is_one_code_point("Shift"));
  EXPECT_FALSE(is_one_code_point("A\x80"));
}

// Every character code page 437 shows is written so that it reads back.
TEST(Utf8, EveryCodePage437CharacterReadsBackAsWritten) {
  // An int counter, since a std::uint8_t would wrap from 255 to 0 and never reach 256.
  for (int code = 0; code < 256; ++code) {
    const char32_t shown = cp437_unicode[static_cast<std::size_t>(code)];
    EXPECT_EQ(decoded(utf8_of_cp437(static_cast<std::uint8_t>(code))), std::vector<char32_t>{shown})
        << code;
  }
  // No code page 437 character needs four bytes, so that length is checked separately.
  EXPECT_EQ(utf8_of(0x1F600), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace vizer
