/*
 * Copies text to and from char8_t unit by unit, because std::filesystem reads that type as UTF-8
 * on every system, whatever its narrow encoding.
 */
#include "desktop/utf8_path.h"

#include <algorithm>

namespace vizer {

std::filesystem::path path_of_utf8(std::string_view text) {
  std::u8string utf8(text.size(), u8'\0');
  std::ranges::transform(text, utf8.begin(), [](char c) { return static_cast<char8_t>(c); });
  return {utf8};
}

std::string utf8_of_path(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  std::string text(utf8.size(), '\0');
  std::ranges::transform(utf8, text.begin(), [](char8_t c) { return static_cast<char>(c); });
  return text;
}

}  // namespace vizer
