#include "platform/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/directories.h"
#include "posix/write_all.h"

namespace vizer {
namespace {

// Far more than any real vizer.conf; a bigger file is not one.
constexpr std::size_t longest_file = 4096;

struct FileText {
  std::string text;
  int error = 0;  // errno of the failure; ENOENT: there is no file
  bool too_long = false;
};

FileText read_small_file(const std::string& path) {
  FileText result;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  std::array<char, 1024> buffer;
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.error = errno;
      break;
    }
    if (got == 0) break;
    result.text.append(buffer.data(), static_cast<std::size_t>(got));
    if (result.text.size() > longest_file) {
      result.too_long = true;
      break;
    }
  }
  close(fd);
  return result;
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// The reason it failed, or nothing.
std::optional<std::string> write_atomically(const std::string& path, const std::string& text) {
  if (auto reason = make_directories(folder_of(path))) return reason;
  std::string temporary = path + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  const bool written = write_all_at(fd, text, 0) && fsync(fd) == 0;
  const int write_error = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    const std::string reason = std::strerror(written ? errno : write_error);
    unlink(temporary.c_str());
    return reason;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    unlink(temporary.c_str());
    return reason;
  }
  return std::nullopt;
}

}  // namespace

WindowSettings load_window_settings(const std::string& path, std::ostream& warnings) {
  const FileText file = read_small_file(path);
  if (file.error == ENOENT) return {};
  if (file.error != 0) {
    warnings << "vizer: ignoring " << path << ": " << std::strerror(file.error) << "\n";
    return {};
  }
  if (file.too_long) {
    warnings << "vizer: ignoring " << path << ": longer than " << longest_file << " bytes\n";
    return {};
  }
  auto parsed = parse_window_settings(file.text);
  if (auto* problem = std::get_if<std::string>(&parsed)) {
    warnings << "vizer: ignoring " << path << ": " << *problem << "\n";
    return {};
  }
  return std::get<WindowSettings>(parsed);
}

bool save_window_settings(const std::string& path, const WindowSettings& settings,
                          std::ostream& warnings) {
  if (auto reason = write_atomically(path, format_window_settings(settings))) {
    warnings << "vizer: cannot remember the window's settings in " << path << ": " << *reason
             << "\n";
    return false;
  }
  return true;
}

}  // namespace vizer
