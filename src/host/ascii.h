#pragma once
// The one upper-casing of the program: keys, prompt answers, letters read
// from the progress file and turtle commands all compare capitals, and only
// a to z have them. Code page 437's accented letters stay as they are, as
// they did on the PC.

namespace vizer {

constexpr char ascii_upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace vizer
