#pragma once
// A Windows handle closed when it goes.

#include <windows.h>

#include <utility>

namespace vizer {

class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Handle() { close(); }
  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Gives the handle up to a caller that closes it.
  HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
  void close() {
    if (*this) CloseHandle(release());
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// CreateFileW with no security attributes and no template.
inline Handle open_file(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
                        DWORD flags) {
  return Handle(CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr));
}

}  // namespace vizer
