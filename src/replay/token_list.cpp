/*
 * Walks the script's named tokens and writes each as a tab-separated line, working out the key
 * name from the token's keystroke.
 */
#include "replay/token_list.h"

#include <optional>
#include <string>

#include "keymap/pc_keys.h"
#include "replay/script.h"

namespace vizer {
namespace {

std::string character_codes(const std::string& keystroke) {
  std::string codes;
  for (const char c : keystroke) {
    if (!codes.empty()) codes += ' ';
    // Plain char may be signed; without the cast a byte such as 200 could print as -56.
    codes += std::to_string(static_cast<unsigned char>(c));
  }
  return codes;
}

std::string key_name(const KeyPress& press) {
  // One prefix at most: Alt wins over Ctrl, and Ctrl over Shift.
  const std::string_view held = press.held.alt     ? "Alt+"
                                : press.held.ctrl  ? "Control+"
                                : press.held.shift ? "Shift+"
                                                   : "";
  return std::string(held) + std::string(code_of(press.key));
}

}  // namespace

void list_tokens(std::ostream& out) {
  for (const NamedToken& token : named_tokens()) {
    std::string key;
    // Num Lock carries no keystroke to look up, so its key is named directly.
    if (token.step.kind == ScriptStep::Kind::num_lock) {
      key = code_of(PcKey::num_lock);
    } else if (const std::optional<KeyPress> press = key_press_of(token.step.text)) {
      key = key_name(*press);
    }
    out << '<' << token.name << ">\t" << character_codes(token.step.text) << '\t' << key << '\n';
  }
}

}  // namespace vizer
