#include "launcher/command_tail.h"

namespace vizer {

std::wstring_view arguments_after_program(std::wstring_view command_line) {
  if (command_line.starts_with(L'"')) {
    const auto closing = command_line.find(L'"', 1);
    if (closing == std::wstring_view::npos) return {};
    return command_line.substr(closing + 1);
  }
  const auto blank = command_line.find_first_of(L" \t");
  if (blank == std::wstring_view::npos) return {};
  return command_line.substr(blank);
}

std::wstring command_line_of(std::wstring_view program, std::wstring_view arguments) {
  std::wstring line = L"\"";
  line += program;
  line += L'"';
  // The arguments start with their blank, unless the program's name was
  // closed by a quote with no blank after it.
  if (!arguments.empty() && arguments.front() != L' ' && arguments.front() != L'\t') line += L' ';
  line += arguments;
  return line;
}

}  // namespace vizer
