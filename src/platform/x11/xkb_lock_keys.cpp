// The keyboard's real Num Lock, reached through X11's keyboard extension
// when the window is on an X display; put back at a fault through a
// connection of its own (fault_num_lock.h). Elsewhere (Wayland, no X11 at
// build time) there are no lock keys to reach, and the game's Num Lock bit
// alone carries the keypad's behaviour.

#include <memory>

#include "platform/system.h"
#include "platform/x11/fault_num_lock.h"

#ifdef VIZER_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

namespace vizer {

#ifdef VIZER_HAVE_X11
namespace {

class XkbLockKeys final : public LockKeys {
 public:
  XkbLockKeys(const NativeWindow& window, unsigned int mask) : window_(window), mask_(mask) {}

  std::optional<bool> num_lock() const override {
    XkbStateRec state;
    if (XkbGetState(display(), XkbUseCoreKbd, &state) != Success) return std::nullopt;
    return (state.locked_mods & mask_) != 0;
  }

  void set_num_lock(bool on) override {
    XkbLockModifiers(display(), XkbUseCoreKbd, mask_, on ? mask_ : 0);
    XFlush(display());
  }

  void restore_at_fault(bool on) override {
    at_fault_.reset();
    at_fault_ = std::make_unique<FaultNumLock>(window_, on);
  }

 private:
  Display* display() const { return static_cast<Display*>(window_.display); }

  NativeWindow window_;  // SDL's connection to the X server, and its window
  unsigned int mask_;    // Num Lock's modifier bit on that display
  std::unique_ptr<FaultNumLock> at_fault_;
};

}  // namespace

std::unique_ptr<LockKeys> lock_keys_of(const NativeWindow& window) {
  auto* display = static_cast<Display*>(window.display);
  if (display == nullptr) return nullptr;
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return nullptr;
  const unsigned int mask = XkbKeysymToModifiers(display, XK_Num_Lock);
  if (mask == 0) return nullptr;
  return std::make_unique<XkbLockKeys>(window, mask);
}
#else
std::unique_ptr<LockKeys> lock_keys_of(const NativeWindow&) {
  return nullptr;
}
#endif

}  // namespace vizer
