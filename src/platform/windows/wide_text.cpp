/*
 * Both conversions call Windows twice, first to measure the result and then to fill a string of
 * exactly that size.
 */
#include "platform/windows/wide_text.h"

#include <windows.h>

#include <climits>

namespace vizer {

std::optional<std::wstring> widened(std::string_view utf8) {
  // Windows refuses a length of zero, which would make empty text look like invalid UTF-8.
  if (utf8.empty()) return std::wstring();
  if (utf8.size() > INT_MAX) return std::nullopt;
  const int bytes = static_cast<int>(utf8.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), bytes, wide.data(), length);
  return wide;
}

std::string narrowed(std::wstring_view utf16) {
  // Text too long for an int gives an empty string too, so a caller cannot tell it from empty
  // input.
  if (utf16.empty() || utf16.size() > INT_MAX) return {};
  const int units = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), units, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), units, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace vizer
