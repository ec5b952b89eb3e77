#pragma once
// The keyboard of a replay: it reads the script's next key each time the
// game finds its buffer empty, takes the script's screenshots at that moment,
// and ends the run when the script is used up. A bad token stops the run when
// the game reaches it, with the reader's ScriptError.

#include <cstddef>
#include <functional>
#include <string>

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

  // Reads from `script`, which must outlive the keyboard.
  ReplayKeyboard(ScriptReader& script, ShotTaker take_shot);

  void await_keystrokes(KeyboardBuffer& buffer, Wait why) override;

  // After the game has ended: takes the shots that were waiting for the
  // game's next key read, which will never come, of the screen as it ended;
  // reads the script to its end and returns how many keys it still held.
  std::size_t finish();

  std::size_t keys_delivered() const { return keys_delivered_; }

 private:
  ScriptReader& script_;
  std::size_t keys_delivered_ = 0;
  ShotTaker take_shot_;
};

}  // namespace vizer
