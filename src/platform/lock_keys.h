#pragma once
// The keyboard's real lock keys, where the system lets a program read and
// switch them. The game's own Num Lock bit carries the keypad's behaviour;
// the real lock follows it during play and is put back on the way out.

#include <optional>

namespace vizer {

class LockKeys {
 public:
  virtual ~LockKeys() = default;

  // Whether the real Num Lock is on; none when the system cannot say.
  virtual std::optional<bool> num_lock() const = 0;

  virtual void set_num_lock(bool on) = 0;

  // From now on, as long as this lives, a fault that ends the program first
  // sets the real Num Lock to `on`.
  virtual void restore_at_fault(bool on) = 0;
};

}  // namespace vizer
