// --list-tokens prints every named token with its keystroke and the key
// that gives it: what the browser tests type the same scripts with.

#include "replay/token_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "keymap/pc_keys.h"
#include "replay/script.h"

namespace vizer {
namespace {

std::vector<std::string> listed_lines() {
  std::ostringstream out;
  list_tokens(out);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TokenList, OneLinePerNamedTokenWithItsCodesAndKey) {
  const std::vector<std::string> lines = listed_lines();
  // Six keys of their own, ten cursor keys, F1 to F10 four ways, NumLock.
  ASSERT_EQ(lines.size(), 6u + 10u + 40u + 1u);
  for (const std::string line :
       {"<Esc>\t27\tEscape", "<Backspace>\t8\tBackspace", "<Space>\t32\t", "<Lt>\t60\t",
        "<Up>\t0 72\tArrowUp", "<PgDn>\t0 81\tPageDown", "<F1>\t0 59\tF1",
        "<Shift-F1>\t0 84\tShift+F1", "<Ctrl-F10>\t0 103\tControl+F10", "<Alt-F1>\t0 104\tAlt+F1",
        "<NumLock>\t\tNumLock"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

// Each listed token reads back as the keystroke listed, and the key listed
// gives that keystroke through the browser's key table: a script typed into
// the page from the list plays what the replay tool plays.
TEST(TokenList, EveryTokenReadsAsListedAndItsKeyGivesTheSameKeystroke) {
  for (const std::string& line : listed_lines()) {
    SCOPED_TRACE(line);
    std::istringstream fields(line);
    std::string token, codes, key;
    ASSERT_TRUE(std::getline(fields, token, '\t'));
    ASSERT_TRUE(std::getline(fields, codes, '\t'));
    std::getline(fields, key);

    std::istringstream script(token);
    const auto step = ScriptReader(script).next();
    ASSERT_TRUE(step.has_value());
    std::string keystroke;
    std::istringstream numbers(codes);
    for (int code = 0; numbers >> code;) keystroke += static_cast<char>(code);
    if (step->kind == ScriptStep::Kind::num_lock) {
      EXPECT_TRUE(codes.empty());
      EXPECT_EQ(lock_bit_of(*pc_key_of_code(key)), lock_bit::num_lock);
      continue;
    }
    EXPECT_EQ(step->text, keystroke);
    if (key.empty()) {
      EXPECT_EQ(key_press_of(keystroke), std::nullopt);
      continue;
    }
    Modifiers held;
    for (const auto& [prefix, flag] : {std::pair<std::string, bool*>{"Shift+", &held.shift},
                                       {"Control+", &held.ctrl},
                                       {"Alt+", &held.alt}}) {
      if (key.starts_with(prefix)) {
        *flag = true;
        key.erase(0, prefix.size());
      }
    }
    held.left_alt = held.alt;
    const auto pc_key = pc_key_of_code(key);
    ASSERT_TRUE(pc_key.has_value()) << key;
    EXPECT_EQ(keystroke_of(*pc_key, held, false), keystroke);
  }
}

}  // namespace
}  // namespace vizer
