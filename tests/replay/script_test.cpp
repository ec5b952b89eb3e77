/*
 * Checks how ScriptReader turns script text into steps, and what ScriptError reports for a bad
 * token. Two parameterised tables go through steps_of, which drains a reader over a string: one
 * pairs scripts with the steps expected, the other with the error's token, line and column. The
 * ScriptReader tests call next() one step at a time instead, since they are about when a step or
 * an error comes, which a drained script can't show.
 */
#include "replay/script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "host/keystroke.h"

namespace vizer {
namespace {

using Kind = ScriptStep::Kind;

ScriptStep key(std::string k) {
  return {Kind::key, std::move(k)};
}
// An extended key is two characters, a zero and then the scan code, so ext(104) equals the step
// that <Key 0 104> gives.
ScriptStep ext(int scan_code) {
  return key(keystroke::extended(scan_code));
}

// Every step of a script, read to its end.
std::vector<ScriptStep> steps_of(const std::string& script) {
  // A ScriptError from next() passes straight through to the caller, and the steps gathered before
  // it are lost.
  std::istringstream in(script);
  ScriptReader reader(in);
  std::vector<ScriptStep> steps;
  while (auto step = reader.next()) steps.push_back(std::move(*step));
  return steps;
}

struct ParseCase {
  const char* script;
  std::vector<ScriptStep> expected;
};

class ScriptParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ScriptParsing, GivesTheSteps) {
  EXPECT_EQ(steps_of(GetParam().script), GetParam().expected) << GetParam().script;
}

// Blanks and line ends only separate tokens, so a space key has to be written <Space>. <Key 65 66>
// is one step holding both characters, "AB", not two steps. The zero character is built with
// std::string(1, '\0') because a "\0" literal would convert to an empty string.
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
        ParseCase{"<Click 0 0> <Click  639 479 >",
                  {{Kind::click, {}, Click{0, 0}}, {Kind::click, {}, Click{639, 479}}}},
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
    steps_of(c.script);
    FAIL() << "no error for " << c.script;
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.token(), c.token);
    EXPECT_EQ(error.line(), c.line);
    EXPECT_EQ(error.column(), c.column);
  }
}

// Columns count from 1 and point at the token's first character: in "ab <Foo>" the bracket is the
// fourth. Names are case-sensitive, so <esc> fails. An unclosed token ends at the line end, which
// leaves "<Up" as the text reported. Click positions stop at 639 and 479.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptErrors,
    ::testing::Values(
        ErrorCase{"ab <Foo>", "<Foo>", 1, 4}, ErrorCase{"a\n  <esc>", "<esc>", 2, 3},
        ErrorCase{"<Esc", "<Esc", 1, 1}, ErrorCase{"<Up\n>", "<Up", 1, 1},
        ErrorCase{"<Shot>", "<Shot>", 1, 1},
        ErrorCase{"<Shot ../x>", "<Shot ../x>", 1, 1},  // not a path
        ErrorCase{"<Shot a b>", "<Shot a b>", 1, 1}, ErrorCase{"<Char 256>", "<Char 256>", 1, 1},
        ErrorCase{"<Key 0>", "<Key 0>", 1, 1}, ErrorCase{"<Key 0 x1>", "<Key 0 x1>", 1, 1},
        ErrorCase{"<Char -1>", "<Char -1>", 1, 1}, ErrorCase{"<Key 0 -72>", "<Key 0 -72>", 1, 1},
        ErrorCase{"<Key -0 72>", "<Key -0 72>", 1, 1}, ErrorCase{"<F11>", "<F11>", 1, 1},
        ErrorCase{"<>", "<>", 1, 1}, ErrorCase{"<Click 640 0>", "<Click 640 0>", 1, 1},
        ErrorCase{"<Click 0 480>", "<Click 0 480>", 1, 1},
        ErrorCase{"<Click 5>", "<Click 5>", 1, 1}, ErrorCase{"<Click -1 5>", "<Click -1 5>", 1, 1},
        ErrorCase{"<Click 1 2 3>", "<Click 1 2 3>", 1, 1},
        ErrorCase{"x\xC3\xA9", "\xC3", 1, 2}));  // non-ASCII needs <Char N>

TEST(ScriptErrors, MessageNamesTokenLineAndColumn) {
  try {
    steps_of("x\n<Nope>");
    FAIL();
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "bad script token \"<Nope>\" at line 2, column 1");
  }
}

// A token that never closes is not collected whole: the message shows its
// start, however long the line.
TEST(ScriptErrors, AnEndlessTokenIsCutOff) {
  try {
    steps_of("x <" + std::string(1'000'000, 'a') + ">");
    FAIL();
  } catch (const ScriptError& error) {
    // 256 characters are kept, the bracket and 255 letters, before the dots.
    EXPECT_EQ(error.token(), "<" + std::string(255, 'a') + "...");
    EXPECT_EQ(error.column(), 3);
  }
}

// A script arriving through a pipe: only the bytes written so far can be
// read, and asking for more would wait for the writer.
class ScriptSoFar : public std::streambuf {
 public:
  explicit ScriptSoFar(std::string script) : script_(std::move(script)) {}
  // Counts from the start of the script to the end of the first match, so `end` must occur in it:
  // "<Shot board>" starts at offset 2 and is 12 long, giving 14.
  void written_up_to(std::string_view end) { written_ = script_.find(end) + end.size(); }
  bool read_past_written() const { return read_past_written_; }

 protected:
  // Called when the readable part is used up. The position is kept as an offset, so reading
  // resumes there once more has been written. Even a peek past the written part lands here and
  // sets the flag.
  int_type underflow() override {
    const auto at = gptr() == nullptr ? 0 : static_cast<std::size_t>(gptr() - script_.data());
    if (at >= written_) {
      read_past_written_ = true;
      return traits_type::eof();
    }
    setg(script_.data(), script_.data() + at, script_.data() + written_);
    return traits_type::to_int_type(*gptr());
  }

 private:
  // The read pointers point into this string, so it must not change once reading has begun.
  std::string script_;
  std::size_t written_ = 0;
  bool read_past_written_ = false;
};

// Each step comes as soon as its token is complete, so a replay can play
// from a pipe while the script is still being written.
TEST(ScriptReader, ReadsNoFurtherThanTheStepItGives) {
  ScriptSoFar so_far("x\n<Shot board> <Up>  q");
  std::istream in(&so_far);
  ScriptReader reader(in);
  const std::vector<std::pair<std::string_view, ScriptStep>> steps = {
      {"x", key("x")},
      {"<Shot board>", {Kind::shot, "board"}},
      {"<Up>", ext(72)},
      {"q", key("q")},
  };
  for (const auto& [written, step] : steps) {
    // Must come before next(), as nothing is readable at first. The reader has to give x without
    // looking at the line end after it.
    so_far.written_up_to(written);
    EXPECT_EQ(reader.next(), step) << written;
    EXPECT_FALSE(so_far.read_past_written()) << written;
  }
}

// Steps before a bad token are handed out; the error comes at the token.
TEST(ScriptReader, GivesTheStepsBeforeABadToken) {
  std::istringstream in("a <Up>\n<Nope> b");
  ScriptReader reader(in);
  EXPECT_EQ(reader.next(), key("a"));
  EXPECT_EQ(reader.next(), ext(72));
  // Reading ahead would have thrown in one of the two calls above.
  EXPECT_THROW(reader.next(), ScriptError);
}

}  // namespace
}  // namespace vizer
