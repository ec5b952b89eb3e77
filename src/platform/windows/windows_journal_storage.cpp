#include "platform/windows/windows_journal_storage.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "host/failure.h"
#include "host/file_system.h"
#include "platform/windows/link_target.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_errors.h"

namespace vizer {
namespace {

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// WriteFile takes a 32-bit count.
constexpr std::size_t largest_write = std::size_t{1} << 30;

// The journal's name is plain ASCII.
std::wstring journal_name() {
  return widened(journal_file_name).value_or(L"");
}

// The failure of what Windows refused last.
int last_failure() {
  return failure_for_windows_error(GetLastError());
}

// Whether an open file is what a journal may be: a plain file on a disk,
// not a link that led elsewhere.
bool is_plain_file(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION status{};
  return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &status) &&
         (status.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// 0, or the failure of the write.
int write_all(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), largest_write));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return last_failure();
    if (written == 0) return failure::device_io_error;
    bytes.remove_prefix(written);
  }
  return 0;
}

}  // namespace

WindowsJournalStorage::WindowsJournalStorage(std::string directory)
    : directory_(std::move(directory)) {}

std::string WindowsJournalStorage::shown(const std::string& file) const {
  if (directory_ == ".") return file;
  return directory_.ends_with('\\') || directory_.ends_with('/') ? directory_ + file
                                                                 : directory_ + "\\" + file;
}

std::wstring WindowsJournalStorage::journal_path(int& failure) const {
  try {
    return joined(directory_path(directory_), journal_name());
  } catch (const Failure& missing) {
    failure = missing.number;
    return {};
  }
}

JournalStorage::Contents WindowsJournalStorage::read(std::size_t at_most) {
  Contents contents;
  const std::wstring path = journal_path(contents.failure);
  if (path.empty()) return contents;
  // The link itself, when one stands there, so that it is refused below.
  const Handle file =
      open_file(path, GENERIC_READ, share_all, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
  if (!file) {
    const DWORD error = GetLastError();
    if (!found_no_file(error)) {
      contents.found = true;
      contents.failure = failure_for_windows_error(error);
    }
    return contents;
  }
  contents.found = true;
  if (!is_plain_file(file.get())) {
    contents.failure = failure::path_file_access_error;
    return contents;
  }
  std::array<char, 64 * 1024> buffer;
  while (contents.bytes.size() <= at_most) {
    const auto room =
        static_cast<DWORD>(std::min(buffer.size(), at_most + 1 - contents.bytes.size()));
    DWORD n = 0;
    if (!ReadFile(file.get(), buffer.data(), room, &n, nullptr)) {
      contents.failure = last_failure();
      contents.bytes.clear();
      break;
    }
    if (n == 0) break;
    contents.bytes.append(buffer.data(), n);
  }
  return contents;
}

int WindowsJournalStorage::open_for_writing(DWORD disposition) {
  journal_.close();
  int failure = 0;
  const std::wstring path = journal_path(failure);
  if (path.empty()) return failure;
  // Never through a link, which would lead the journal elsewhere.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return failure::bad_file_name;
  }
  // Appending only: every write goes to the end, wherever the last one left
  // off. Hidden, as a dot file is on other systems.
  Handle file = open_file(path, FILE_APPEND_DATA | SYNCHRONIZE, share_all, disposition,
                          FILE_ATTRIBUTE_HIDDEN);
  if (!file) return last_failure();
  if (!is_plain_file(file.get())) return failure::path_file_access_error;
  journal_ = std::move(file);
  return 0;
}

int WindowsJournalStorage::begin(std::string_view bytes) {
  // A journal left standing goes first: appending only, the handle could
  // not cut it short.
  remove();
  const int failure = open_for_writing(CREATE_NEW);
  return failure != 0 ? failure : write_all(journal_.get(), bytes);
}

int WindowsJournalStorage::append(std::string_view bytes) {
  if (!journal_) {
    if (const int failure = open_for_writing(OPEN_EXISTING); failure != 0) return failure;
  }
  return write_all(journal_.get(), bytes);
}

int WindowsJournalStorage::cut_to(std::size_t size) {
  int failure = 0;
  const std::wstring path = journal_path(failure);
  if (path.empty()) return failure;
  // A handle of its own: one that only appends cannot move the end back.
  const Handle file =
      open_file(path, GENERIC_WRITE, share_all, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
  if (!file) return last_failure();
  if (!is_plain_file(file.get())) return failure::path_file_access_error;
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  if (!SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get())) {
    return last_failure();
  }
  return 0;
}

std::optional<std::string> WindowsJournalStorage::keep_aside(int& failure) {
  journal_.close();
  const std::wstring path = journal_path(failure);
  if (path.empty()) return std::nullopt;
  const std::wstring directory = path.substr(0, path.size() - journal_name().size());
  for (int attempt = 0; attempt < kept_name_attempts; ++attempt) {
    const std::string kept = kept_journal_name(attempt);
    // Never replacing: where a name is taken, the next one is tried.
    if (MoveFileExW(path.c_str(), (directory + widened(kept).value_or(L"")).c_str(), 0)) {
      return shown(kept);
    }
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
      failure = failure_for_windows_error(error);
      return std::nullopt;
    }
  }
  failure = failure::path_file_access_error;
  return std::nullopt;
}

void WindowsJournalStorage::remove() {
  journal_.close();
  int failure = 0;
  const std::wstring path = journal_path(failure);
  if (!path.empty()) DeleteFileW(path.c_str());
}

}  // namespace vizer
