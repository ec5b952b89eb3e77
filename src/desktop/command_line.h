#pragma once
// Command lines the GNU way: --name VALUE and --name=VALUE, unambiguous
// abbreviations of long names, -e VALUE and -eVALUE for a short option,
// operands anywhere among the options, and -- ending the options. Both
// programs read their command line with it, so they read it alike on every
// system (the C libraries' getopt_long do not: mingw's takes --help=yes for
// a missing value).

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vizer {

struct UsageError {
  std::string message;
};

struct KnownOption {
  const char* long_name;  // without the dashes; "" for a short option only
  bool takes_value;
  char short_name = 0;  // 0 for a long option only
};

struct CommandLineItem {
  const KnownOption* option;  // null for an operand
  std::string value;          // the option's value, or the operand itself
};

// The options in the order given, then the operands in theirs; the first
// mistake among the options, in the order given, when there is one.
std::variant<std::vector<CommandLineItem>, UsageError> scan_command_line(
    const std::vector<std::string_view>& args, std::span<const KnownOption> known_options);

// How an option is written on the command line: "--dir" or "-e".
std::string spelling_of(const KnownOption& known);

}  // namespace vizer
