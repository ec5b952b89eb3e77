#include "replay/replay_host.h"

namespace vizer {

ReplayHost::ReplayHost(std::vector<ScriptStep> steps, ShotTaker take_shot)
    : steps_(std::move(steps)), take_shot_(std::move(take_shot)) {}

void ReplayHost::present(const Screen& screen, std::span<const FrameRect>) {
  shown_ = &screen;
}

WaitResult ReplayHost::wait(WaitFor why) {
  WaitResult result;
  while (next_ < steps_.size()) {
    const ScriptStep& step = steps_[next_++];
    switch (step.kind) {
      case ScriptStep::Kind::shot:
        if (shown_ != nullptr) take_shot_(*shown_, step.text);
        break;
      case ScriptStep::Kind::num_lock:
        // The Num Lock key changes the shift-state byte and types nothing.
        result.lock_toggles ^= lock_bit::num_lock;
        break;
      case ScriptStep::Kind::key:
        result.keystrokes.push_back(step.text);
        ++keys_delivered_;
        return result;
    }
  }
  ran_out_at_ = why;
  result.kind = WaitResult::Kind::script_used_up;
  return result;
}

std::size_t ReplayHost::finish(const Screen& final_screen) {
  while (next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::shot) {
    take_shot_(final_screen, steps_[next_++].text);
  }
  std::size_t keys_left = 0;
  for (std::size_t i = next_; i < steps_.size(); ++i) {
    if (steps_[i].kind == ScriptStep::Kind::key) ++keys_left;
  }
  return keys_left;
}

}  // namespace vizer
