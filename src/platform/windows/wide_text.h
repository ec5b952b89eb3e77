#pragma once
// Windows names files in UTF-16; the game's names and the command line are
// UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace vizer {

// The UTF-16 form of UTF-8 text; none when the text is no valid UTF-8.
std::optional<std::wstring> widened(std::string_view utf8);

// The UTF-8 form of UTF-16 text; a lone surrogate becomes U+FFFD.
std::string narrowed(std::wstring_view utf16);

}  // namespace vizer
