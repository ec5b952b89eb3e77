#pragma once
// The keyboard of a replay: it delivers the script's next key each time the
// game finds its buffer empty, takes the script's screenshots at that moment,
// and ends the run when the script is used up.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "display/keyboard_device.h"
#include "replay/script.h"

namespace vizer {

// Thrown when the game asks for a key and the script has none left.
struct ScriptRanOut {
  KeyboardDevice::Wait why;
};

class ReplayKeyboard : public KeyboardDevice {
 public:
  using ShotTaker = std::function<void(const std::string& name)>;

  ReplayKeyboard(std::vector<ScriptStep> steps, ShotTaker take_shot);

  void await_keystrokes(KeyboardBuffer& buffer, Wait why) override;

  // After the game has ended: takes the shots that were waiting for the
  // game's next key read, which will never come, of the screen as it ended;
  // returns how many keys the script still held.
  std::size_t finish();

  std::size_t keys_delivered() const { return keys_delivered_; }

 private:
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  std::size_t keys_delivered_ = 0;
  ShotTaker take_shot_;
};

}  // namespace vizer
