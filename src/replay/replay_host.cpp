/*
 * Feeds the script to the game one wait at a time: shots and Num Lock presses are dealt with
 * inside the wait, and the first key or click ends it. Shots show the frame that present() last
 * updated. A bad token or failed shot is stored and ends the wait as a used-up script does.
 */
#include "replay/replay_host.h"

namespace vizer {

ReplayHost::ReplayHost(ScriptReader& script, ShotTaker take_shot)
    : script_(script), take_shot_(std::move(take_shot)) {}

void ReplayHost::announce(const Announcement& said) {
  if (announcements_ != nullptr) *announcements_ << said.text << '\n';
}

void ReplayHost::present(const Screen& screen, std::span<const FrameRect> changed) {
  shown_.apply(screen, changed);
}

WaitResult ReplayHost::wait(WaitFor why) {
  WaitResult result;
  try {
    while (std::optional<ScriptStep> step = script_.next()) {
      switch (step->kind) {
        case ScriptStep::Kind::shot:
          if (!take_shot(step->text)) return used_up(result, why);
          break;
        // XOR makes two presses before the same key cancel out.
        case ScriptStep::Kind::num_lock:
          // The Num Lock key changes the shift-state byte and types nothing.
          result.lock_toggles ^= lock_bit::num_lock;
          break;
        case ScriptStep::Kind::key:
          result.inputs.push_back(std::move(step->text));
          ++keys_delivered_;
          return result;
        case ScriptStep::Kind::click:
          result.inputs.push_back(step->click);
          ++keys_delivered_;
          return result;
      }
    }
  } catch (const ScriptError& error) {
    script_error_ = error;
  }
  // The result still carries the Num Lock presses read during this wait.
  return used_up(result, why);
}

WaitResult ReplayHost::used_up(WaitResult result, WaitFor why) {
  ran_out_at_ = why;
  result.kind = WaitResult::Kind::script_used_up;
  return result;
}

bool ReplayHost::take_shot(const std::string& name) {
  shot_error_ = take_shot_(shown_, name);
  return !shot_error_;
}

std::size_t ReplayHost::finish() {
  std::optional<ScriptStep> step = script_.next();
  // With "<Shot a>x<Shot b>" left over, a is taken, x is counted and b is skipped.
  for (; step && step->kind == ScriptStep::Kind::shot; step = script_.next()) {
    // This 0 is not a key count; shot_error() tells the two apart.
    if (!take_shot(step->text)) return 0;
  }
  std::size_t keys_left = 0;
  for (; step; step = script_.next()) {
    if (step->kind == ScriptStep::Kind::key || step->kind == ScriptStep::Kind::click) ++keys_left;
  }
  return keys_left;
}

}  // namespace vizer
