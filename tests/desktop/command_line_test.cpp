// The command-line scanner itself, where the two programs' options do not
// reach: clusters of short options, an exact long name that also begins a
// longer one, and what counts as an operand. Each program's own cases are in
// its options' tests.

#include "desktop/command_line.h"

#include <gtest/gtest.h>

#include <array>

namespace vizer {
namespace {

constexpr std::array<KnownOption, 4> known = {{
    {"dump", false},
    {"dump-all", false},
    {"", false, 'q'},
    {"", true, 'e'},
}};

// Each item as the command line spelt it: "--dump", "-e=x", and operands as "(x)".
std::vector<std::string> spelt(const std::vector<std::string_view>& args) {
  const auto scanned = scan_command_line(args, known);
  if (const auto* error = std::get_if<UsageError>(&scanned)) return {"error: " + error->message};
  std::vector<std::string> items;
  for (const auto& [option, value] : std::get<std::vector<CommandLineItem>>(scanned)) {
    if (option == nullptr) {
      items.push_back("(" + value + ")");
    } else {
      items.push_back(spelling_of(*option) + (option->takes_value ? "=" + value : ""));
    }
  }
  return items;
}

struct ScanCase {
  std::vector<std::string_view> args;
  std::vector<std::string> items;
};

class CommandLineScanning : public ::testing::TestWithParam<ScanCase> {};

TEST_P(CommandLineScanning, GivesTheOptionsThenTheOperands) {
  EXPECT_EQ(spelt(GetParam().args), GetParam().items);
}

const ScanCase scan_cases[] = {
    {{"--dump"}, {"--dump"}},
    {{"--dump-"}, {"--dump-all"}},
    {{"--du"}, {"error: ambiguous option --du"}},
    {{"-qex", "-qe", "y", "-eq"}, {"-q", "-e=x", "-q", "-e=y", "-e=q"}},
    {{"-qz"}, {"error: unknown option -z"}},
    {{"-q", "-e"}, {"error: -e needs a value"}},
    {{"a", "-", "", "-q", "b"}, {"-q", "(a)", "(-)", "()", "(b)"}},
    {{"-e", "--", "--", "-q"}, {"-e=--", "(-q)"}},
    {{"a", "--", "-q", "--"}, {"(a)", "(-q)", "(--)"}},
    {{"--bogus", "--dump=1"}, {"error: unknown option --bogus"}},
    {{"--dump=1", "--bogus"}, {"error: --dump takes no value"}},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, CommandLineScanning, ::testing::ValuesIn(scan_cases));

}  // namespace
}  // namespace vizer
