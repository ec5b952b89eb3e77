// The file calls of Windows (platform/file_calls.h): names in UTF-16 in the
// long-path form of their directory, where Windows changes nothing in them;
// hidden temporaries locked on a byte far past any data and shared with
// readers only, put in place with one MoveFileExW (replacing, written
// through); hard links; the journal opened for appending only.

#include <windows.h>

#include <algorithm>
#include <utility>

#include "host/failure.h"
#include "platform/system.h"
#include "platform/windows/handle.h"
#include "platform/windows/link_target.h"
#include "platform/windows/save_lock.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_errors.h"
#include "platform/windows/windows_file_names.h"
#include "platform/windows/write_all.h"

namespace vizer {
namespace {

using Kind = FileError::Kind;

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// WriteFile takes a 32-bit count.
constexpr std::size_t largest_write = std::size_t{1} << 30;
// The attributes a save carries over from the old file.
constexpr DWORD kept_attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

FileError failed(DWORD error) {
  return {Kind::failed, failure_for_windows_error(error)};
}

FileError last_failed() {
  return failed(GetLastError());
}

bool already_there(DWORD error) {
  return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

// The error of a call on a name: no file there, something there already, or
// another failure.
FileError error_at_name(DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND) return {Kind::missing, failure_for_windows_error(error)};
  if (already_there(error)) return {Kind::exists, failure_for_windows_error(error)};
  return failed(error);
}

FileError unless(bool done) {
  return done ? FileError{} : last_failed();
}

// The journal's and the game's names are checked UTF-8.
std::wstring wide(const std::string& name) {
  return widened(name).value_or(L"");
}

bool is_directory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Whether an open file is a plain file on a disk, not a link that led
// elsewhere.
bool is_plain_file(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION status{};
  return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &status) &&
         (status.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

bool set_attributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = attributes;
  return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

std::optional<FileIdentity> identity_of(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION status{};
  if (!GetFileInformationByHandle(file, &status)) return std::nullopt;
  return FileIdentity{status.dwVolumeSerialNumber,
                      (std::uint64_t{status.nFileIndexHigh} << 32) | status.nFileIndexLow};
}

class WindowsFile final : public SystemFile {
 public:
  explicit WindowsFile(Handle file) : file_(std::move(file)) {}

  HANDLE handle() const { return file_.get(); }

  FileError read(std::span<char> into, std::size_t& count) override {
    DWORD n = 0;
    if (!ReadFile(file_.get(), into.data(), static_cast<DWORD>(into.size()), &n, nullptr)) {
      return last_failed();
    }
    count = n;
    return {};
  }

  FileError write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const auto chunk = static_cast<DWORD>(std::min(bytes.size(), largest_write));
      DWORD written = 0;
      if (!WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr)) return last_failed();
      if (written == 0) return {Kind::failed, failure::device_io_error};
      bytes.remove_prefix(written);
    }
    return {};
  }

  FileError write_at(std::string_view bytes, std::uint64_t offset) override {
    return unless(write_all_at(file_.get(), bytes, offset));
  }

  FileError flush() override { return unless(FlushFileBuffers(file_.get()) != 0); }

  FileError cut_to(std::uint64_t size) override {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return unless(SetFileInformationByHandle(file_.get(), FileEndOfFileInfo, &end, sizeof end) !=
                  0);
  }

  Locking lock() override {
    if (lock_byte(file_.get(), save_lock_high, save_lock_low)) return Locking::taken;
    return GetLastError() == ERROR_LOCK_VIOLATION ? Locking::held_elsewhere : Locking::unsupported;
  }

  std::optional<FileIdentity> identity() const override { return identity_of(file_.get()); }

  void close() override { file_.close(); }

 private:
  Handle file_;
};

Opened opened(Handle file) {
  return {std::make_unique<WindowsFile>(std::move(file)), {}};
}

Opened not_a_plain_file() {
  return {nullptr, {Kind::unsupported, failure::path_file_access_error}};
}

class WindowsDirectory final : public SystemDirectory {
 public:
  // `directory`: a directory_path (link_target.h).
  explicit WindowsDirectory(std::wstring directory) : directory_(std::move(directory)) {}

  const std::wstring& path() const { return directory_; }

  Opened open(const std::string& name, Opening how) const override {
    const std::wstring path = joined(directory_, wide(name));
    switch (how) {
      case Opening::read:
        return open_to_read(path);
      case Opening::write_in_place: {
        Handle file = open_file(path, GENERIC_WRITE, share_all, OPEN_EXISTING, 0);
        return file ? opened(std::move(file)) : Opened{nullptr, last_failed()};
      }
      case Opening::sweep:
        return open_to_sweep(path);
      case Opening::read_journal:
        return open_journal_to_read(path);
      case Opening::begin_journal:
        // A hidden file takes no plain overwrite: the old journal goes first.
        DeleteFileW(path.c_str());
        return open_journal_for_writing(path, CREATE_NEW);
      case Opening::append_journal:
        return open_journal_for_writing(path, OPEN_EXISTING);
      case Opening::cut_journal:
        break;
    }
    // A handle of its own: one that only appends cannot move the end back.
    Handle file =
        open_file(path, GENERIC_WRITE, share_all, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
    if (!file) return {nullptr, last_failed()};
    return is_plain_file(file.get()) ? opened(std::move(file)) : not_a_plain_file();
  }

  std::vector<std::string> names(std::string_view prefix) const override {
    std::vector<std::string> found;
    WIN32_FIND_DATAW entry{};
    const std::wstring pattern = joined(directory_, wide(std::string(prefix)) + L"*");
    HANDLE listing = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                      FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) return found;
    do {
      found.push_back(narrowed(entry.cFileName));
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
    return found;
  }

  std::optional<FileIdentity> identity(const std::string& name) const override {
    const Handle file =
        open_file(joined(directory_, wide(name)), FILE_READ_ATTRIBUTES, share_all, OPEN_EXISTING,
                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
    if (!file) return std::nullopt;
    return identity_of(file.get());
  }

  FileError link(const std::string& from, const std::string& to) const override {
    if (CreateHardLinkW(joined(directory_, wide(to)).c_str(),
                        joined(directory_, wide(from)).c_str(), nullptr)) {
      return {};
    }
    return error_at_name(GetLastError());
  }

  FileError move_new(const std::string& from, const std::string& to) const override {
    if (MoveFileExW(joined(directory_, wide(from)).c_str(), joined(directory_, wide(to)).c_str(),
                    0)) {
      return {};
    }
    return error_at_name(GetLastError());
  }

  FileError remove(const std::string& name) const override {
    return unless(DeleteFileW(joined(directory_, wide(name)).c_str()) != 0);
  }

  // Each move writes through.
  int sync() const override { return 0; }

 private:
  static Opened open_to_read(const std::wstring& path) {
    Handle file =
        open_file(path, GENERIC_READ, share_all, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN);
    if (!file) {
      const DWORD error = GetLastError();
      // A directory under the name is refused, not a file that failed to read.
      const Kind kind = found_no_file(error) ? Kind::missing
                        : is_directory(path) ? Kind::unsupported
                                             : Kind::failed;
      return {nullptr, {kind, failure_for_windows_error(error)}};
    }
    // Only a file on a disk holds progress.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return not_a_plain_file();
    return opened(std::move(file));
  }

  // A plain file that can be locked; a link stands for itself.
  static Opened open_to_sweep(const std::wstring& path) {
    Handle file =
        open_file(path, GENERIC_READ, share_all, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
    return file && is_plain_file(file.get()) ? opened(std::move(file)) : not_a_plain_file();
  }

  // The link itself, when one stands there, so that it is refused.
  static Opened open_journal_to_read(const std::wstring& path) {
    Handle file =
        open_file(path, GENERIC_READ, share_all, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
    if (!file) {
      const DWORD error = GetLastError();
      return {
          nullptr,
          {found_no_file(error) ? Kind::missing : Kind::failed, failure_for_windows_error(error)}};
    }
    return is_plain_file(file.get()) ? opened(std::move(file)) : not_a_plain_file();
  }

  // Appending only: every write goes to the end, wherever the last one left
  // off. Hidden, as a dot file is on other systems; never through a link,
  // which would lead the journal elsewhere.
  static Opened open_journal_for_writing(const std::wstring& path, DWORD disposition) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      return {nullptr, {Kind::unsupported, failure::bad_file_name}};
    }
    Handle file = open_file(path, FILE_APPEND_DATA | SYNCHRONIZE, share_all, disposition,
                            FILE_ATTRIBUTE_HIDDEN);
    if (!file) return {nullptr, last_failed()};
    return is_plain_file(file.get()) ? opened(std::move(file)) : not_a_plain_file();
  }

  std::wstring directory_;
};

class WindowsSaveTarget final : public SaveTarget {
 public:
  explicit WindowsSaveTarget(Target&& target)
      : target_(std::move(target)), directory_(target_.directory), name_(narrowed(target_.name)) {}

  const SystemDirectory& directory() const override { return directory_; }
  const std::string& name() const override { return name_; }
  unsigned links() const override {
    return target_.existing ? target_.existing->nNumberOfLinks : 0;
  }
  std::string shown(const std::string& file) const override { return target_.shown(file); }

  // A file can be put out of the way only with leave to delete it, and only
  // while no other program holds it unshared.
  void check_movable() const override {
    if (target_.existing && !open_file(target_.path(), DELETE, share_all, OPEN_EXISTING, 0)) {
      raise_last_windows_error();
    }
  }

  // Readable by another game's sweep, which must find it locked, but
  // neither writable nor removable while it is being written. Windows has
  // no unnamed files.
  Opened create_temporary(const std::string& name) const override {
    if (name.empty()) return {nullptr, {Kind::unsupported, failure::path_file_access_error}};
    Handle file = open_file(joined(target_.directory, wide(name)), GENERIC_WRITE, FILE_SHARE_READ,
                            CREATE_NEW, FILE_ATTRIBUTE_HIDDEN);
    if (!file) return {nullptr, error_at_name(GetLastError())};
    return opened(std::move(file));
  }

  FileError name_temporary(SystemFile&, const std::string&) const override {
    return {Kind::unsupported, failure::path_file_access_error};
  }

  // Not with ReplaceFileW, which would carry over the old file's ACL but is
  // no single step everywhere: wine's moves the old file away before it
  // moves the new one in, and a save killed between the two left no
  // vizer5.sav at all.
  FileError replace_with(SystemFile& temporary, const std::string& name) const override {
    // No longer hidden: a new file gets plain attributes, a replaced one
    // those it had (and, as every change, the archive attribute).
    const DWORD attributes =
        (target_.existing ? target_.existing->dwFileAttributes & kept_attributes : 0) |
        FILE_ATTRIBUTE_ARCHIVE;
    if (!set_attributes(static_cast<WindowsFile&>(temporary).handle(), attributes)) {
      return last_failed();
    }
    // The move opens the temporary itself.
    temporary.close();
    if (!MoveFileExW(joined(target_.directory, wide(name)).c_str(), target_.path().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return last_failed();
    }
    // Some file systems (wine's among them) keep a dot file hidden by its
    // name, and the mark goes with it: the file must not stay hidden.
    SetFileAttributesW(target_.path().c_str(), attributes);
    return {};
  }

 private:
  Target target_;
  WindowsDirectory directory_;
  std::string name_;
};

class WindowsFileCalls final : public FileCalls {
 public:
  void check_name(std::string_view name) const override { windows_file_name(name); }

  std::string name_start(std::string_view name, std::size_t reserved) const override {
    const std::wstring whole = wide(std::string(name));
    std::wstring_view kept = std::wstring_view(whole).substr(0, longest_file_name - reserved);
    // Never half a character.
    if (kept.size() < whole.size() && IS_HIGH_SURROGATE(kept.back())) kept.remove_suffix(1);
    return narrowed(kept);
  }

  std::unique_ptr<SystemDirectory> open_directory(const std::string& path) const override {
    return std::make_unique<WindowsDirectory>(directory_path(path));
  }

  std::unique_ptr<SaveTarget> save_target(const std::string& path,
                                          const std::string& name) const override {
    Target target = resolve_target(directory_path(path), windows_file_name(name));
    // What the save would write over is not ours to: refuse now, before
    // anything is written.
    if (target.existing && (target.existing->dwFileAttributes &
                            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
      raise_failure(failure::path_file_access_error);
    }
    return std::make_unique<WindowsSaveTarget>(std::move(target));
  }
};

}  // namespace

const FileCalls& system_file_calls() {
  static const WindowsFileCalls calls;
  return calls;
}

}  // namespace vizer
