#include "replay/replay_keyboard.h"

namespace vizer {

ReplayKeyboard::ReplayKeyboard(std::vector<ScriptStep> steps, ShotTaker take_shot)
    : steps_(std::move(steps)), take_shot_(std::move(take_shot)) {}

void ReplayKeyboard::await_keystrokes(KeyboardBuffer& buffer, Wait why) {
  while (next_ < steps_.size()) {
    const ScriptStep& step = steps_[next_++];
    switch (step.kind) {
      case ScriptStep::Kind::shot:
        take_shot_(step.text);
        break;
      case ScriptStep::Kind::num_lock:
        // The Num Lock key changes the shift-state byte and types nothing.
        buffer.shift_state ^= lock_bit::num_lock;
        break;
      case ScriptStep::Kind::key:
        buffer.keystrokes.push_back(step.text);
        ++keys_delivered_;
        return;
    }
  }
  throw ScriptRanOut{why};
}

std::size_t ReplayKeyboard::finish() {
  while (next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::shot) {
    take_shot_(steps_[next_++].text);
  }
  std::size_t keys_left = 0;
  for (std::size_t i = next_; i < steps_.size(); ++i) {
    if (steps_[i].kind == ScriptStep::Kind::key) ++keys_left;
  }
  return keys_left;
}

}  // namespace vizer
