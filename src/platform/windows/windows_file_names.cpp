/*
 * Turns a UTF-8 file name into UTF-16 or raises a failure, so a caller that gets a string back may
 * use it as a file name. The plain-name check runs first, then the text is widened, and the
 * remaining tests read the wide form. Device names are matched against constant tables, and no
 * state is kept between calls.
 */
#include "platform/windows/windows_file_names.h"

#include <algorithm>
#include <array>

#include "host/failure.h"
#include "host/file_system.h"
#include "platform/windows/wide_text.h"

namespace vizer {
namespace {

constexpr std::wstring_view kept_characters = L"<>:\"\\|?*";
constexpr wchar_t last_control_character = 31;

// Device names: the part of a name before its first dot, blanks at its end
// dropped, is compared without regard to case. The superscript digits
// count as digits here, as Windows counts them.
constexpr std::array<std::wstring_view, 6> devices = {L"CON", L"PRN",    L"AUX",
                                                      L"NUL", L"CONIN$", L"CONOUT$"};
constexpr std::array<std::wstring_view, 2> numbered_devices = {L"COM", L"LPT"};
constexpr std::wstring_view device_digits = L"0123456789\u00b9\u00b2\u00b3";

wchar_t upper(wchar_t c) {
  return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// Only `a` is raised to capitals, so `b` must already be in capitals, as the device tables are.
bool same_letters(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](wchar_t x, wchar_t y) { return upper(x) == y; });
}

bool names_a_device(std::wstring_view name) {
  std::wstring_view base = name.substr(0, name.find(L'.'));
  // For a base of blanks only, npos + 1 wraps to 0 and leaves it empty, matching no device; "nul
  // .txt" gives "nul".
  base = base.substr(0, base.find_last_not_of(L' ') + 1);
  for (const std::wstring_view device : devices) {
    if (same_letters(base, device)) return true;
  }
  // "com1.log" has the base "com1" and is refused; "com10" has five characters and passes.
  if (base.size() != 4 || device_digits.find(base[3]) == std::wstring_view::npos) return false;
  return std::any_of(
      numbered_devices.begin(), numbered_devices.end(),
      [&](std::wstring_view device) { return same_letters(base.substr(0, 3), device); });
}

}  // namespace

std::wstring windows_file_name(std::string_view name) {
  check_plain_file_name(name);
  const std::optional<std::wstring> wide = widened(name);
  if (!wide) raise_failure(failure::bad_file_name);
  const bool kept = std::any_of(wide->begin(), wide->end(), [](wchar_t c) {
    return c <= last_control_character || kept_characters.find(c) != std::wstring_view::npos;
  });
  if (kept || wide->back() == L'.' || wide->back() == L' ' || names_a_device(*wide)) {
    raise_failure(failure::bad_file_name);
  }
  return *wide;
}

}  // namespace vizer
