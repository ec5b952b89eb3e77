// The console launcher hands the game its arguments exactly as typed.

#include "launcher/command_tail.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace vizer {
namespace {

struct Tail {
  std::wstring_view command_line;
  std::wstring_view arguments;
};

constexpr auto tails = std::to_array<Tail>({
    {L"vizer", L""},
    {L"vizer --scale 2", L" --scale 2"},
    {L"vizer\t--window", L"\t--window"},
    {L"C:\\Games\\vizer.com  --dir \"C:\\My saves\"", L"  --dir \"C:\\My saves\""},
    {L"\"C:\\Program Files\\vizer\\vizer\" --help", L" --help"},
    // A quoted name ends at its closing quote, blank or not, and has no
    // escapes: the backslash before the quote is part of the name.
    {L"\"vizer\"--version", L"--version"},
    {L"\"C:\\games\\\" --dir x", L" --dir x"},
    {L"\"vizer", L""},
    {L"", L""},
});

class CommandTail : public testing::TestWithParam<Tail> {};

TEST_P(CommandTail, IsWhatFollowsTheProgramsName) {
  EXPECT_EQ(arguments_after_program(GetParam().command_line), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, CommandTail, testing::ValuesIn(tails));

TEST(CommandTail, StartsTheGameWithTheArgumentsAsTheyCame) {
  EXPECT_EQ(command_line_of(L"C:\\Program Files\\vizer\\vizer.exe", L" --dir \"a b\""),
            L"\"C:\\Program Files\\vizer\\vizer.exe\" --dir \"a b\"");
  EXPECT_EQ(command_line_of(L"C:\\vizer.exe", L"--version"), L"\"C:\\vizer.exe\" --version");
  EXPECT_EQ(command_line_of(L"C:\\vizer.exe", L""), L"\"C:\\vizer.exe\"");
}

}  // namespace
}  // namespace vizer
