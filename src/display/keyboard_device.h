#pragma once
// The keyboard as the game sees it: a buffer of keystrokes typed but not yet
// read, and the PC's shift-state byte. Whoever owns the real keyboard (the SDL
// front-end, the replay tool, a test) fills the buffer through KeyboardDevice.

#include <cstdint>
#include <deque>
#include <string>

namespace vizer {

// Bits of the shift-state byte.
namespace lock_bit {
inline constexpr std::uint8_t num_lock = 0x20;
inline constexpr std::uint8_t caps_lock = 0x40;
}  // namespace lock_bit

struct KeyboardBuffer {
  // Each keystroke is one character, or character 0 followed by a scan code.
  std::deque<std::string> keystrokes;
  std::uint8_t shift_state = 0;
};

class KeyboardDevice {
 public:
  enum class Wait {
    poll,  // the key loop found nothing waiting and will ask again at once
    key,   // a prompt waits for one keystroke
  };

  virtual ~KeyboardDevice() = default;

  // Called when the game finds the buffer empty. The device may show the
  // screen, wait for input and add keystrokes to buffer.keystrokes. Returning
  // with the buffer still empty is allowed; the game then asks again.
  virtual void await_keystrokes(KeyboardBuffer& buffer, Wait why) = 0;

  // Called after the game wrote the shift-state byte, so that the device can
  // switch the real lock keys to match.
  virtual void lock_flags_written(std::uint8_t flags) { (void)flags; }
};

}  // namespace vizer
