/*
 * Reads a script into steps, one for each call of next(). Blanks and line ends are skipped, a
 * printable character is a key, and "<" starts a token, which bracket_token() collects and
 * bracket_step() interprets. A token of one word is looked up in a table; Shot, Char, Click and
 * Key take further words. Since column_ moves on only once a step is accepted, a ScriptError
 * points at the first character of what it refuses.
 */
#include "replay/script.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "display/screen.h"
#include "host/keystroke.h"

namespace vizer {
namespace {

ScriptStep key_step(std::string keystroke) {
  return {ScriptStep::Kind::key, std::move(keystroke)};
}

// Each name is stored whole, "Ctrl-F5" for example, so the lookup compares entire words and never
// takes a prefix apart. Space and Lt are needed because a plain blank is skipped and a plain "<"
// opens a token.
std::vector<NamedToken> build_named_tokens() {
  std::vector<NamedToken> tokens = {
      {"Esc", key_step(keystroke::esc)}, {"Enter", key_step(keystroke::enter)},
      {"Tab", key_step(keystroke::tab)}, {"Backspace", key_step(keystroke::backspace)},
      {"Space", key_step(" ")},          {"Lt", key_step("<")},
  };
  for (const auto& key : keystroke::cursor_keys) {
    tokens.push_back({std::string(key.name), key_step(keystroke::cursor_key(key.key))});
  }
  using keystroke::Modifier;
  struct Prefix {
    std::string_view text;
    Modifier held;
  };
  static constexpr auto prefixes = std::to_array<Prefix>({{"", Modifier::none},
                                                          {"Shift-", Modifier::shift},
                                                          {"Ctrl-", Modifier::ctrl},
                                                          {"Alt-", Modifier::alt}});
  for (const auto& prefix : prefixes) {
    for (int n = 1; n <= keystroke::function_key_count; ++n) {
      tokens.push_back({std::string(prefix.text) + "F" + std::to_string(n),
                        key_step(keystroke::function_key(n, prefix.held))});
    }
  }
  tokens.push_back({"NumLock", {ScriptStep::Kind::num_lock, {}}});
  return tokens;
}

// 0 to `most` in decimal digits, without a sign.
std::optional<int> number_up_to(std::string_view text, int most) {
  int value = 0;
  // Three digits reach the limits in use and cannot overflow an int. The sign has to be refused
  // here because from_chars takes a minus: "-0" would otherwise pass as 0.
  if (text.empty() || text.size() > 3 || text.front() == '-') return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so without the test of `end` "12x"
  // would count as 12.
  if (error != std::errc{} || end != text.data() + text.size() || value > most) return std::nullopt;
  return value;
}

std::optional<int> byte_value(std::string_view text) {
  return number_up_to(text, 255);
}

// Screenshot names become file names, so they may not name a path.
bool valid_shot_name(std::string_view name) {
  // Refusing a leading dot rules out "." and "..", and the loop below rules out separators;
  // "end.1" passes.
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// Splits at spaces only, and runs of them give no empty words: " Key  0 72 " gives three words. A
// tab stays part of its word.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The step of the text between "<" and ">", or nothing when it is not a token.
std::optional<ScriptStep> bracket_step(std::string_view inside) {
  const auto words = words_of(inside);
  if (words.empty()) return std::nullopt;
  // A lone word can only be a named token, matched with its case, so "<Shot>" without a name is
  // refused here.
  if (words.size() == 1) {
    for (const NamedToken& token : named_tokens()) {
      if (token.name == words[0]) return token.step;
    }
    return std::nullopt;
  }
  if (words[0] == "Shot" && words.size() == 2 && valid_shot_name(words[1])) {
    return ScriptStep{ScriptStep::Kind::shot, std::string(words[1])};
  }
  if (words[0] == "Char" && words.size() == 2) {
    if (auto code = byte_value(words[1])) {
      return ScriptStep{ScriptStep::Kind::key, std::string(1, static_cast<char>(*code))};
    }
  }
  if (words[0] == "Click" && words.size() == 3) {
    // A point of the graphics frame.
    auto x = number_up_to(words[1], Screen::width - 1);
    auto y = number_up_to(words[2], Screen::height - 1);
    if (x && y) return ScriptStep{ScriptStep::Kind::click, {}, Click{*x, *y}};
  }
  if (words[0] == "Key" && words.size() == 3) {
    auto first = byte_value(words[1]);
    auto second = byte_value(words[2]);
    // The list of two characters keeps a zero byte, which a C string would end at: "<Key 0 72>"
    // gives the bytes 0 and 72.
    if (first && second) {
      return ScriptStep{ScriptStep::Kind::key,
                        std::string{static_cast<char>(*first), static_cast<char>(*second)}};
    }
  }
  // Words that failed a check above end up here too, such as "<Char 256>".
  return std::nullopt;
}

constexpr int end_of_script = std::char_traits<char>::eof();

// Longer than any token that can be read; a longer one is cut off in the
// message instead of being collected whole.
constexpr std::size_t longest_token = 256;

bool is_blank(int c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::vector<NamedToken>& named_tokens() {
  static const std::vector<NamedToken> tokens = build_named_tokens();
  return tokens;
}

// The base class is initialized first, so the message is built before `token` is moved from.
ScriptError::ScriptError(std::string token, int line, int column)
    : std::runtime_error("bad script token \"" + token + "\" at line " + std::to_string(line) +
                         ", column " + std::to_string(column)),
      token_(std::move(token)),
      line_(line),
      column_(column) {}

std::optional<ScriptStep> ScriptReader::next() {
  for (int c = peek(); c != end_of_script; c = peek()) {
    if (c == '\n') {
      take();
      ++line_;
      column_ = 1;
    } else if (is_blank(c)) {
      take();
      ++column_;
    } else if (c == '<') {
      return bracket_token();
    } else {
      const std::string character(1, static_cast<char>(take()));
      // The blank, 32, was skipped above; other control characters and bytes beyond 126 are
      // refused, and need <Char N> instead.
      if (c < 33 || c > 126) throw ScriptError(character, line_, column_);
      ++column_;
      return ScriptStep{ScriptStep::Kind::key, character};
    }
  }
  return std::nullopt;
}

// From "<" to ">" on one line; a line end, another "<" or the end of the
// script before the ">" leaves the token unclosed.
ScriptStep ScriptReader::bracket_token() {
  // The token keeps its brackets, for the error message and for the column count.
  std::string token(1, static_cast<char>(take()));
  while (token.back() != '>') {
    const int c = peek();
    if (c == end_of_script || c == '\n' || c == '<') throw ScriptError(token, line_, column_);
    // Tested before the token grows, so 256 characters, brackets included, is the most it can
    // hold.
    if (token.size() == longest_token) throw ScriptError(token + "...", line_, column_);
    token += static_cast<char>(take());
  }
  // "<>" leaves an empty text, which has no words and is refused.
  auto step = bracket_step(std::string_view(token).substr(1, token.size() - 2));
  if (!step) throw ScriptError(token, line_, column_);
  // "<Esc>" at column 1 moves the column to 6.
  column_ += static_cast<int>(token.size());
  return std::move(*step);
}

}  // namespace vizer
