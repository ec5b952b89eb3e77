#include "platform/windows/windows_lock_keys.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <memory>

#include "platform/system.h"

namespace vizer {
namespace {

bool num_lock_is_on() {
  return (GetKeyState(VK_NUMLOCK) & 1) != 0;
}

// A press and a release of Num Lock, as the keyboard sends them.
void press_num_lock() {
  std::array<INPUT, 2> strokes{};
  for (INPUT& stroke : strokes) {
    stroke.type = INPUT_KEYBOARD;
    stroke.ki.wVk = VK_NUMLOCK;
    stroke.ki.dwFlags = KEYEVENTF_EXTENDEDKEY;
  }
  strokes[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
}

// What a fault puts Num Lock back to: 0 off, 1 on, -1 nothing. A filter has
// no way to be handed an object.
std::atomic<int> at_fault{-1};
bool filter_set = false;
LPTOP_LEVEL_EXCEPTION_FILTER filter_before = nullptr;

LONG WINAPI restore_num_lock(EXCEPTION_POINTERS* fault) {
  const int wanted = at_fault.exchange(-1);
  if (wanted >= 0 && num_lock_is_on() != (wanted == 1)) press_num_lock();
  return filter_before != nullptr ? filter_before(fault) : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

WindowsLockKeys::~WindowsLockKeys() {
  if (!filter_set) return;
  at_fault = -1;
  SetUnhandledExceptionFilter(filter_before);
  filter_set = false;
}

std::optional<bool> WindowsLockKeys::num_lock() const {
  return num_lock_is_on();
}

void WindowsLockKeys::set_num_lock(bool on) {
  if (num_lock_is_on() != on) press_num_lock();
}

void WindowsLockKeys::restore_at_fault(bool on) {
  at_fault = on ? 1 : 0;
  if (!filter_set) filter_before = SetUnhandledExceptionFilter(restore_num_lock);
  filter_set = true;
}

std::unique_ptr<LockKeys> lock_keys_of(const NativeWindow&) {
  return std::make_unique<WindowsLockKeys>();
}

}  // namespace vizer
