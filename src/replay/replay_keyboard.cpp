/*
 * Puts one scripted keystroke into the game's buffer a call, working off the shots and Num Lock
 * presses before it, and reads out the rest of the script after the game.
 */
#include "replay/replay_keyboard.h"

namespace vizer {

ReplayKeyboard::ReplayKeyboard(ScriptReader& script, ShotTaker take_shot)
    : script_(script), take_shot_(std::move(take_shot)) {}

void ReplayKeyboard::await_keystrokes(KeyboardBuffer& buffer, Wait why) {
  while (std::optional<ScriptStep> step = script_.next()) {
    switch (step->kind) {
      case ScriptStep::Kind::shot:
        take_shot_(step->text);
        break;
      case ScriptStep::Kind::num_lock:
        // The Num Lock key changes the shift-state byte and types nothing.
        buffer.shift_state ^= lock_bit::num_lock;
        break;
      case ScriptStep::Kind::key:
        buffer.keystrokes.push_back(std::move(step->text));
        ++keys_delivered_;
        return;
    }
  }
  // Reached only when next() has no step left; the exception carries the reason for the wait.
  throw ScriptRanOut{why};
}

std::size_t ReplayKeyboard::finish() {
  std::optional<ScriptStep> step = script_.next();
  for (; step && step->kind == ScriptStep::Kind::shot; step = script_.next()) {
    take_shot_(step->text);
  }
  std::size_t keys_left = 0;
  // Starts with the step that ended the first loop, so that key counts too.
  for (; step; step = script_.next()) {
    if (step->kind == ScriptStep::Kind::key) ++keys_left;
  }
  return keys_left;
}

}  // namespace vizer
