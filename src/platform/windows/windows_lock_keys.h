#pragma once
// The keyboard's real Num Lock on Windows: read with GetKeyState, switched
// by pressing the key with SendInput (Windows sets no lock directly), and
// put back at a fault by an unhandled-exception filter, which then lets the
// fault take its course.

#include "platform/lock_keys.h"

namespace vizer {

class WindowsLockKeys final : public LockKeys {
 public:
  ~WindowsLockKeys() override;

  std::optional<bool> num_lock() const override;
  void set_num_lock(bool on) override;
  void restore_at_fault(bool on) override;
};

}  // namespace vizer
