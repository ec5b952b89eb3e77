// The replay tool's command line: every option in both spellings, operands
// anywhere, -- ending the options, and the message for each kind of mistake.

#include "replay/replay_options.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace vizer {
namespace {

using Args = std::vector<std::string_view>;

// Runs parse_replay_options over two tables of argument lists, one whose cases must give a
// ReplayOptions and one whose cases must give a UsageError with an exact message. Expected options
// start from the defaults and change only what a case names, so each good case also checks that
// the other options keep their defaults.
ReplayOptions with(auto&& change) {
  ReplayOptions options;
  change(options);
  return options;
}

struct ParseCase {
  Args args;
  ReplayOptions expected;
};

class ReplayOptionParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ReplayOptionParsing, GivesTheOptions) {
  const auto parsed = parse_replay_options(GetParam().args);
  // The streamed std::get is evaluated only when the assertion fails, so a good parse never
  // reaches it.
  ASSERT_TRUE(std::holds_alternative<ReplayOptions>(parsed))
      << std::get<UsageError>(parsed).message;
  EXPECT_EQ(std::get<ReplayOptions>(parsed), GetParam().expected);
}

// Shared by the separate-value and the = spellings. script_file stays at its default, since -e
// together with a file counts as more than one script.
const ReplayOptions everything = with([](ReplayOptions& o) {
  o.dir = "d";
  o.out = "o";
  o.num_lock = true;
  o.state_file = "s";
  o.journal = true;
  o.announcements_file = "a";
  o.script_text = "x";
});

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ReplayOptionParsing,
    ::testing::Values(
        ParseCase{{"--dir", "d", "--out", "o", "--numlock", "on", "--state", "s", "--announcements",
                   "a", "--journal", "-e", "x"},
                  everything},
        ParseCase{{"--journal", "--dir=d", "--out=o", "--numlock=on", "--state=s",
                   "--announcements=a", "-ex"},
                  everything},
        ParseCase{{"--announce", "-", "-ex"}, with([](ReplayOptions& o) {
                    // --announce is accepted as a shortened --announcements, and a lone - is taken
                    // as its value, not as an option.
                    o.announcements_file = "-";
                    o.script_text = "x";
                  })},
        ParseCase{{"--numlock", "off", "play.txt"},
                  with([](ReplayOptions& o) { o.script_file = "play.txt"; })},
        ParseCase{{"play.txt", "--dir", "d"}, with([](ReplayOptions& o) {
                    // The operand comes first here, and options after it are still read.
                    o.script_file = "play.txt";
                    o.dir = "d";
                  })},
        ParseCase{{"--", "--dir"}, with([](ReplayOptions& o) { o.script_file = "--dir"; })},
        ParseCase{{"-e", "-e"}, with([](ReplayOptions& o) { o.script_text = "-e"; })},
        ParseCase{{"--dir=", "--help"}, with([](ReplayOptions& o) {
                    // An = with nothing after it gives an empty value, not a missing one. With
                    // --help no script is needed.
                    o.dir = "";
                    o.help = true;
                  })},
        ParseCase{{"--help"}, with([](ReplayOptions& o) { o.help = true; })},
        ParseCase{{"--dump"}, with([](ReplayOptions& o) { o.dump_puzzle = true; })},
        ParseCase{{"--list-tokens"}, with([](ReplayOptions& o) { o.list_tokens = true; })}));

// A command line that must be refused, with the full text of the message.
struct ErrorCase {
  Args args;
  const char* message;
};

class ReplayOptionErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ReplayOptionErrors, SayWhatIsWrong) {
  const auto parsed = parse_replay_options(GetParam().args);
  ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
  EXPECT_EQ(std::get<UsageError>(parsed).message, GetParam().message);
}

// Most option mistakes come with a script so that nothing else is wrong; -x alone shows that an
// unknown option is reported ahead of the missing script. --d is ambiguous because it begins both
// --dir and --dump-puzzle. For --bogus=1 the message names the option without its value.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ReplayOptionErrors,
    ::testing::Values(ErrorCase{{}, "no script"}, ErrorCase{{"--out", "o"}, "no script"},
                      ErrorCase{{"-e", "x", "--dir"}, "--dir needs a value"},
                      ErrorCase{{"-e"}, "-e needs a value"},
                      ErrorCase{{"--bogus", "-e", "x"}, "unknown option --bogus"},
                      ErrorCase{{"--bogus=1", "-e", "x"}, "unknown option --bogus"},
                      ErrorCase{{"-x"}, "unknown option -x"},
                      ErrorCase{{"--d", "x", "-e", "x"}, "ambiguous option --d"},
                      ErrorCase{{"--help=yes"}, "--help takes no value"},
                      ErrorCase{{"--numlock", "maybe", "-e", "x"}, "--numlock takes on or off"},
                      ErrorCase{{"-e", "a", "-e", "b"}, "more than one script"},
                      ErrorCase{{"-e", "a", "play.txt"}, "more than one script"},
                      ErrorCase{{"a.txt", "b.txt"}, "more than one script"}));

}  // namespace
}  // namespace vizer
