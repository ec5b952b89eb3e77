#include "replay/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/keystroke.h"

namespace vizer {
namespace {

using Kind = ScriptStep::Kind;

ScriptStep key(std::string k) {
  return {Kind::key, std::move(k)};
}
ScriptStep ext(int scan_code) {
  return key(keystroke::extended(scan_code));
}

struct ParseCase {
  const char* script;
  std::vector<ScriptStep> expected;
};

class ScriptParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ScriptParsing, GivesTheSteps) {
  EXPECT_EQ(parse_script(GetParam().script), GetParam().expected) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptParsing,
    ::testing::Values(
        ParseCase{"", {}}, ParseCase{"ab", {key("a"), key("b")}},
        ParseCase{" a \n\t b\r\n", {key("a"), key("b")}},
        ParseCase{"<Esc><Enter><Tab><Backspace><Space><Lt>",
                  {key("\x1b"), key("\r"), key("\t"), key("\b"), key(" "), key("<")}},
        ParseCase{"<Up><Down><Left><Right>", {ext(72), ext(80), ext(75), ext(77)}},
        ParseCase{"<Home><End><PgUp><PgDn><Ins><Del>",
                  {ext(71), ext(79), ext(73), ext(81), ext(82), ext(83)}},
        ParseCase{"<F1><F10><Shift-F1><Shift-F10>", {ext(59), ext(68), ext(84), ext(93)}},
        ParseCase{"<Ctrl-F1><Ctrl-F10><Alt-F1><Alt-F10>", {ext(94), ext(103), ext(104), ext(113)}},
        ParseCase{"<Key 0 104><Key 65 66>", {ext(104), key("AB")}},
        ParseCase{"<Char 255><Char 0>", {key("\xFF"), key(std::string(1, '\0'))}},
        ParseCase{"<NumLock>x", {{Kind::num_lock, {}}, key("x")}},
        ParseCase{"<Shot title> x <Shot board-1.a>",
                  {{Kind::shot, "title"}, key("x"), {Kind::shot, "board-1.a"}}},
        ParseCase{">", {key(">")}}));

struct ErrorCase {
  const char* script;
  const char* token;
  int line;
  int column;
};

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrors, NameTheTokenAndWhereItIs) {
  const ErrorCase& c = GetParam();
  try {
    parse_script(c.script);
    FAIL() << "no error for " << c.script;
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.token(), c.token);
    EXPECT_EQ(error.line(), c.line);
    EXPECT_EQ(error.column(), c.column);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptErrors,
    ::testing::Values(ErrorCase{"ab <Foo>", "<Foo>", 1, 4}, ErrorCase{"a\n  <esc>", "<esc>", 2, 3},
                      ErrorCase{"<Esc", "<Esc", 1, 1}, ErrorCase{"<Up\n>", "<Up", 1, 1},
                      ErrorCase{"<Shot>", "<Shot>", 1, 1},
                      ErrorCase{"<Shot ../x>", "<Shot ../x>", 1, 1},  // not a path
                      ErrorCase{"<Shot a b>", "<Shot a b>", 1, 1},
                      ErrorCase{"<Char 256>", "<Char 256>", 1, 1},
                      ErrorCase{"<Key 0>", "<Key 0>", 1, 1},
                      ErrorCase{"<Key 0 x1>", "<Key 0 x1>", 1, 1},
                      ErrorCase{"<F11>", "<F11>", 1, 1}, ErrorCase{"<>", "<>", 1, 1},
                      ErrorCase{"x\xC3\xA9", "\xC3", 1, 2}));  // non-ASCII needs <Char N>

TEST(ScriptErrors, MessageNamesTokenLineAndColumn) {
  try {
    parse_script("x\n<Nope>");
    FAIL();
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "bad script token \"<Nope>\" at line 2, column 1");
  }
}

}  // namespace
}  // namespace vizer
