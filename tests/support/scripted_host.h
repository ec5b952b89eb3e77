#pragma once
// A host whose keys are typed by the test in advance. Each time the game
// waits, the next key is delivered; when none are left the wait says the
// script is used up, which ends the game run at that point. A check queued
// between keys runs when the game next waits, so a test can look at the
// screen in the middle of a game.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/keystroke.h"

namespace vizer::testing {

class ScriptedHost : public Host {
 public:
  // One keystroke: one character, or character 0 and a scan code.
  void press(std::string keystroke) { pending_.push_back({std::move(keystroke), {}}); }
  // A click on the frame's pixel (x, y).
  void click(int x, int y) { pending_.push_back({Click{x, y}, {}}); }
  void press_extended(int scan_code) { press(keystroke::extended(scan_code)); }
  // Each character of the text as its own keystroke.
  void type(std::string_view text) {
    for (char c : text) press(std::string(1, c));
  }
  void then_check(std::function<void()> check) {
    pending_.push_back({std::string{}, std::move(check)});
  }
  // The player presses a lock key (its shift-state bit) before the next key.
  void press_lock(std::uint8_t bit) { pending_.push_back({std::string{}, {}, bit}); }

  void present(const Screen&, std::span<const FrameRect> changed) override {
    presents.emplace_back(changed.begin(), changed.end());
  }
  WaitResult wait(WaitFor why) override {
    waits.push_back(why);
    WaitResult result;
    while (!pending_.empty() && (pending_.front().check || pending_.front().lock_bit != 0)) {
      Item item = std::move(pending_.front());
      pending_.pop_front();
      if (item.check) item.check();
      result.lock_toggles ^= item.lock_bit;
    }
    if (pending_.empty()) {
      result.kind = WaitResult::Kind::script_used_up;
      return result;
    }
    result.inputs.push_back(std::move(pending_.front().input));
    pending_.pop_front();
    return result;
  }
  void lock_flags_written(std::uint8_t flags) override { lock_writes.push_back(flags); }
  void warn(std::string_view line) override { warnings.emplace_back(line); }
  void announce(const Announcement& a) override {
    said.push_back({a.what, std::string(a.text), std::string(a.summary)});
  }

  std::size_t keys_left() const { return pending_.size(); }

  std::vector<WaitFor> waits;
  std::vector<std::uint8_t> lock_writes;
  std::vector<std::string> warnings;
  // What the game told a screen reader, in order.
  struct Said {
    Announced what;
    std::string text;
    std::string summary;
  };
  std::vector<Said> said;
  // The changed areas of each present, in order.
  std::vector<std::vector<FrameRect>> presents;

 private:
  struct Item {
    Input input = std::string{};
    std::function<void()> check;
    std::uint8_t lock_bit = 0;
  };
  std::deque<Item> pending_;
};

}  // namespace vizer::testing
