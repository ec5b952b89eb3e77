#pragma once
// A keyboard whose keys are typed by the test in advance. Each time the game
// finds its buffer empty, the next key is delivered; when none are left the
// keyboard throws KeysRanOut, which ends the game run at that point. A check
// queued between keys runs when the game next asks for a key, so a test can
// look at the screen in the middle of a game.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/keyboard_device.h"

namespace vizer::testing {

struct KeysRanOut {};

class ScriptedKeyboard : public KeyboardDevice {
 public:
  // One keystroke: one character, or character 0 and a scan code.
  void press(std::string keystroke) { pending_.push_back({std::move(keystroke), {}}); }
  void press_extended(int scan_code) { press(std::string{'\0', static_cast<char>(scan_code)}); }
  // Each character of the text as its own keystroke.
  void type(std::string_view text) {
    for (char c : text) press(std::string(1, c));
  }
  void then_check(std::function<void()> check) { pending_.push_back({{}, std::move(check)}); }

  void await_keystrokes(KeyboardBuffer& buffer, Wait why) override {
    waits.push_back(why);
    while (!pending_.empty() && pending_.front().check) {
      auto check = std::move(pending_.front().check);
      pending_.pop_front();
      check();
    }
    if (pending_.empty()) throw KeysRanOut{};
    buffer.keystrokes.push_back(std::move(pending_.front().keystroke));
    pending_.pop_front();
  }
  void lock_flags_written(std::uint8_t flags) override { lock_writes.push_back(flags); }

  std::size_t keys_left() const { return pending_.size(); }

  std::vector<Wait> waits;
  std::vector<std::uint8_t> lock_writes;

 private:
  struct Item {
    std::string keystroke;
    std::function<void()> check;
  };
  std::deque<Item> pending_;
};

}  // namespace vizer::testing
