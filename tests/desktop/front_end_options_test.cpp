// The game's command line, in both spellings of each option.

#include "desktop/front_end_options.h"

#include <gtest/gtest.h>

namespace vizer {
namespace {

using Args = std::vector<std::string_view>;

// Starts from the default options and lets the caller change some, so a table row names just the
// fields its arguments should touch.
FrontEndOptions with(auto&& change) {
  FrontEndOptions options;
  change(options);
  return options;
}

struct ParseCase {
  Args args;
  FrontEndOptions expected;
};

class VizerOptionParsing : public ::testing::TestWithParam<ParseCase> {};

// The whole struct is compared, so an option that also changed a field it should leave alone fails
// here too.
TEST_P(VizerOptionParsing, GivesTheOptions) {
  const auto parsed = parse_front_end_options(GetParam().args);
  // The error's message is fetched when the assertion fails, which is when the variant holds a
  // UsageError.
  ASSERT_TRUE(std::holds_alternative<FrontEndOptions>(parsed))
      << std::get<UsageError>(parsed).message;
  EXPECT_EQ(std::get<FrontEndOptions>(parsed), GetParam().expected);
}

// Where two options set the same field the later one wins: --window then --fullscreen ends as
// fullscreen, and --speech=off then --speech auto as automatic. A long name may be cut short while
// it fits one option, as --sp does for --speech. --scale is also the start of --scaling, yet it is
// accepted because an exact name beats a longer one.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, VizerOptionParsing,
    ::testing::Values(
        ParseCase{{}, {}},
        ParseCase{{"--dir", "/g", "--scale", "3", "--fullscreen"}, with([](FrontEndOptions& o) {
                    o.dir = "/g";
                    o.scale = 3;
                    o.fullscreen = true;
                  })},
        ParseCase{{"--dir=/g", "--scale=8", "--window"}, with([](FrontEndOptions& o) {
                    o.dir = "/g";
                    o.scale = 8;
                    o.fullscreen = false;
                  })},
        ParseCase{{"--window", "--fullscreen"},
                  with([](FrontEndOptions& o) { o.fullscreen = true; })},
        ParseCase{{"--desktop"}, with([](FrontEndOptions& o) { o.desktop = true; })},
        ParseCase{{"--scaling=integer", "--scale", "2"}, with([](FrontEndOptions& o) {
                    o.scaling = Scaling::integer;
                    o.scale = 2;
                  })},
        ParseCase{{"--scaling", "sharp"},
                  with([](FrontEndOptions& o) { o.scaling = Scaling::sharp; })},
        ParseCase{{"--speech=off", "--speech", "auto"},
                  with([](FrontEndOptions& o) { o.speech = SpeechSetting::automatic; })},
        ParseCase{{"--sp", "on"}, with([](FrontEndOptions& o) { o.speech = SpeechSetting::on; })},
        ParseCase{{"--help"}, with([](FrontEndOptions& o) { o.help = true; })},
        ParseCase{{"--version"}, with([](FrontEndOptions& o) { o.version = true; })}));

struct ErrorCase {
  Args args;
  const char* message;
};

class VizerOptionErrors : public ::testing::TestWithParam<ErrorCase> {};

// The message is compared word for word, so a change to the parser's wording has to be made in the
// table as well.
TEST_P(VizerOptionErrors, SayWhatIsWrong) {
  const auto parsed = parse_front_end_options(GetParam().args);
  ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
  EXPECT_EQ(std::get<UsageError>(parsed).message, GetParam().message);
}

// After -- everything is an operand, and the game takes none, so --window is reported there as an
// unexpected argument. --d fits both --dir and --desktop. For --scale, 0 and 9 lie just outside
// the range and 2x has a digit followed by rubbish. An empty value, as in --scale=, counts as a
// value given, so it gets the range message and not "needs a value".
INSTANTIATE_TEST_SUITE_P(
    CommandLines, VizerOptionErrors,
    ::testing::Values(ErrorCase{{"--bogus"}, "unknown option --bogus"},
                      ErrorCase{{"play"}, "unexpected argument play"},
                      ErrorCase{{"--", "--window"}, "unexpected argument --window"},
                      ErrorCase{{"--dir"}, "--dir needs a value"},
                      ErrorCase{{"--desktop=yes"}, "--desktop takes no value"},
                      ErrorCase{{"--d"}, "ambiguous option --d"},
                      ErrorCase{{"--scale", "0"}, "--scale takes a whole number from 1 to 8"},
                      ErrorCase{{"--scale=9"}, "--scale takes a whole number from 1 to 8"},
                      ErrorCase{{"--scale", "2x"}, "--scale takes a whole number from 1 to 8"},
                      ErrorCase{{"--scale="}, "--scale takes a whole number from 1 to 8"},
                      ErrorCase{{"--scaling=smooth"}, "--scaling takes sharp or integer"},
                      ErrorCase{{"--scaling"}, "--scaling needs a value"},
                      ErrorCase{{"--speech=yes"}, "--speech takes on, off or auto"}));

}  // namespace
}  // namespace vizer
