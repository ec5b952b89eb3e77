#include "platform/screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/directories.h"
#include "png/png_writer.h"

namespace vizer {
namespace {

constexpr int last_number = 9999;

std::string name_of(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "vizer-%04d.png", number);
  return name;
}

ScreenshotResult write_claimed(int fd, const std::string& path, const Frame& frame) {
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const std::string reason = std::strerror(errno);
    close(fd);
    unlink(path.c_str());
    return {path, reason};
  }
  if (auto reason = write_png(file, frame)) {
    unlink(path.c_str());  // ours: a picture cut short is no picture
    return {path, *reason};
  }
  return {path, {}};
}

}  // namespace

ScreenshotResult save_screenshot(const Folder& folder, const Frame& frame) {
  if (folder.create) {
    if (auto reason = make_directories(folder.path)) return {folder.path, *reason};
  }
  for (int number = 1; number <= last_number; ++number) {
    const std::string path = path_in(folder.path, name_of(number));
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return write_claimed(fd, path, frame);
    if (errno != EEXIST) return {path, std::strerror(errno)};
  }
  return {folder.path, "no free name left (" + name_of(1) + " to " + name_of(last_number) + ")"};
}

std::string screenshot_title(const ScreenshotResult& result) {
  if (!result.reason.empty()) return "screenshot not saved: " + result.reason;
  return "saved " + result.path.substr(result.path.rfind('/') + 1);
}

std::string screenshot_report(const ScreenshotResult& result) {
  if (!result.reason.empty()) return "screenshot not saved: " + result.path + ": " + result.reason;
  return "screenshot saved as " + result.path;
}

}  // namespace vizer
