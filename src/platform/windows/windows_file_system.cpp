#include "platform/windows/windows_file_system.h"

#include <windows.h>

#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "host/failure.h"
#include "platform/windows/handle.h"
#include "platform/windows/link_target.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_errors.h"
#include "platform/windows/windows_file_names.h"
#include "platform/windows/write_all.h"

namespace vizer {

namespace {

constexpr DWORD read_buffer_size = 64 * 1024;
constexpr int temporary_name_attempts = 100;
constexpr std::wstring_view suffix_characters =
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t suffix_length = 6;
// Hidden by name and by attribute, and with an ending of their own, so that
// no file of the player's is ever taken for one of the game's temporaries.
constexpr std::wstring_view temporary_start = L".";
constexpr std::wstring_view temporary_end = L".tmp";
// Another game saving the same multiply-linked file holds it for a moment;
// something holding it for longer does not stop the save.
constexpr int lock_attempts = 100;
constexpr DWORD lock_pause_ms = 10;
// Locks on Windows stop other handles from reading and writing the bytes
// they cover. The game's locks cover one byte far past any data, so they
// keep other games out of a save without stopping anyone reading the file.
constexpr DWORD lock_offset_high = 0x40000000;
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The attributes a save carries over from the old file.
constexpr DWORD kept_attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool try_lock(HANDLE file) {
  OVERLAPPED at{};
  at.OffsetHigh = lock_offset_high;
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

bool is_directory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool set_attributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = attributes;
  return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

// --- Reading ---------------------------------------------------------------------

class WindowsInputFile : public InputFile {
 public:
  WindowsInputFile(Handle file, std::shared_ptr<WindowsFileSystem::NameSet> unreadable,
                   std::string name)
      : file_(std::move(file)),
        unreadable_(std::move(unreadable)),
        name_(std::move(name)),
        buffer_(read_buffer_size) {}

  int read_byte() override {
    if (next_ == filled_ && !refill()) return -1;
    return static_cast<unsigned char>(buffer_[next_++]);
  }

 private:
  bool refill() {
    DWORD n = 0;
    if (!ReadFile(file_.get(), buffer_.data(), read_buffer_size, &n, nullptr)) {
      unreadable_->insert(name_);
      raise_last_windows_error();
    }
    next_ = 0;
    filled_ = n;
    return n > 0;
  }

  Handle file_;
  std::shared_ptr<WindowsFileSystem::NameSet> unreadable_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

// --- Temporaries ---------------------------------------------------------------------

std::wstring temporary_prefix(std::wstring_view name) {
  const std::size_t room =
      longest_file_name - temporary_start.size() - 1 - suffix_length - temporary_end.size();
  std::wstring_view kept = name.substr(0, room);
  // Never half a character.
  if (kept.size() < name.size() && IS_HIGH_SURROGATE(kept.back())) kept.remove_suffix(1);
  return std::wstring(temporary_start) + std::wstring(kept) + L".";
}

std::wstring temporary_name(std::wstring_view prefix) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, suffix_characters.size() - 1);
  std::wstring name(prefix);
  for (std::size_t i = 0; i < suffix_length; ++i) name += suffix_characters[pick(random)];
  return name += temporary_end;
}

bool is_temporary(std::wstring_view name, std::wstring_view prefix) {
  if (name.size() != prefix.size() + suffix_length + temporary_end.size() ||
      !name.starts_with(prefix) || !name.ends_with(temporary_end)) {
    return false;
  }
  return name.substr(prefix.size(), suffix_length).find_first_not_of(suffix_characters) ==
         std::wstring_view::npos;
}

// A temporary is locked by the game writing it for as long as it is open,
// so that another game's sweep can tell it from one a killed save left.
struct Temporary {
  Handle file;
  std::wstring name;
};

Temporary create_temporary(const std::wstring& directory, std::wstring_view prefix) {
  for (int attempt = 0; attempt < temporary_name_attempts; ++attempt) {
    std::wstring name = temporary_name(prefix);
    // Readable by another game's sweep, which must find it locked, but
    // neither writable nor removable while it is being written.
    Handle file = open_file(joined(directory, name), GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW,
                            FILE_ATTRIBUTE_HIDDEN);
    if (!file) {
      const DWORD error = GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
        raise_failure(failure_for_windows_error(error));
      }
      continue;
    }
    // Another game's sweep took it before the lock: it is going, and
    // another name is needed.
    if (try_lock(file.get())) return {std::move(file), std::move(name)};
  }
  raise_failure(failure::path_file_access_error);
}

// Removes `name` when it is a temporary that no live game holds: a plain
// file that can be locked. It goes by its name, so a temporary that its
// game has just put in the target's place is not taken.
void remove_if_stale(const std::wstring& directory, const std::wstring& name) {
  const std::wstring path = joined(directory, name);
  const Handle file =
      open_file(path, GENERIC_READ, share_all, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
  BY_HANDLE_FILE_INFORMATION status{};
  if (!file || !GetFileInformationByHandle(file.get(), &status) ||
      (status.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
    return;
  }
  if (try_lock(file.get())) DeleteFileW(path.c_str());
}

// Removes what saves killed before their commit left beside the target. In
// a directory that cannot be listed they stay: they harm nothing.
void remove_stale_temporaries(const std::wstring& directory, std::wstring_view prefix) {
  WIN32_FIND_DATAW entry{};
  const std::wstring pattern = joined(directory, std::wstring(prefix) + L"*");
  HANDLE listing =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (listing == INVALID_HANDLE_VALUE) return;
  std::vector<std::wstring> stale;
  do {
    if (is_temporary(entry.cFileName, prefix)) stale.emplace_back(entry.cFileName);
  } while (FindNextFileW(listing, &entry));
  FindClose(listing);
  for (const std::wstring& name : stale) remove_if_stale(directory, name);
}

// --- Keeping an unreadable file ----------------------------------------------------

struct KeptFile {
  std::wstring name;   // empty when nothing stood under the name
  bool moved = false;  // moved away rather than linked, so the name is free
};

// Gives the file under `name` a second name beside it that no other file
// has: a hard link, or where links cannot be made, a move that never
// replaces.
KeptFile keep_aside(const std::wstring& directory, const std::wstring& name) {
  const std::wstring path = joined(directory, name);
  const std::string utf8_name = narrowed(name);
  for (int number = 0; number < kept_name_attempts; ++number) {
    std::wstring kept = widened(kept_aside_name(utf8_name, number)).value_or(L"");
    const std::wstring kept_path = joined(directory, kept);
    if (CreateHardLinkW(kept_path.c_str(), path.c_str(), nullptr)) return {std::move(kept), false};
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return {};
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
      if (MoveFileExW(path.c_str(), kept_path.c_str(), 0)) return {std::move(kept), true};
      error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND) return {};
      if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
        raise_failure(failure_for_windows_error(error));
      }
    }
  }
  raise_failure(failure::path_file_access_error);
}

// Puts things back as they were when the save could not go on.
void undo_keep_aside(const std::wstring& directory, const std::wstring& name,
                     const KeptFile& kept) {
  if (kept.name.empty()) return;
  const std::wstring kept_path = joined(directory, kept.name);
  if (kept.moved) {
    MoveFileExW(kept_path.c_str(), joined(directory, name).c_str(), 0);
  } else {
    DeleteFileW(kept_path.c_str());
  }
}

// --- Writing -------------------------------------------------------------------------

// Puts the finished temporary in the target's place in one step, replacing
// the old file, and written through. Not with ReplaceFileW, which would
// carry over the old file's ACL but is no single step everywhere: wine's
// moves the old file away before it moves the new one in, and a save
// killed between the two left no vizer5.sav at all.
bool put_in_place(const std::wstring& temporary, const std::wstring& target) {
  return MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Writes a temporary beside the target and puts it in the target's place.
class ReplacingOutput : public OutputFile {
 public:
  ReplacingOutput(Target target, Temporary temporary,
                  std::shared_ptr<WindowsFileSystem::NameSet> unreadable, std::string name)
      : target_(std::move(target)),
        temporary_(std::move(temporary)),
        unreadable_(std::move(unreadable)),
        name_(std::move(name)) {}

  ~ReplacingOutput() override {
    temporary_.file.close();
    if (!temporary_.name.empty()) {
      DeleteFileW(joined(target_.directory, temporary_.name).c_str());
    }
  }

  void write(std::string_view bytes) override {
    if (!write_all_at(temporary_.file.get(), bytes, written_)) raise_last_windows_error();
    written_ += bytes.size();
  }

  CommitReport commit() override {
    if (committed_) return {};
    HANDLE file = temporary_.file.get();
    if (!FlushFileBuffers(file)) raise_last_windows_error();
    // No longer hidden: a new file gets plain attributes, a replaced one
    // those it had (and, as every change, the archive attribute).
    const DWORD attributes =
        (target_.existing ? target_.existing->dwFileAttributes & kept_attributes : 0) |
        FILE_ATTRIBUTE_ARCHIVE;
    if (!set_attributes(file, attributes)) raise_last_windows_error();
    // The move opens the temporary itself.
    temporary_.file.close();

    const bool unreadable = unreadable_->contains(name_);
    const KeptFile kept = unreadable ? keep_aside(target_.directory, target_.name) : KeptFile{};
    if (!put_in_place(joined(target_.directory, temporary_.name), target_.path())) {
      const DWORD error = GetLastError();
      undo_keep_aside(target_.directory, target_.name, kept);
      raise_failure(failure_for_windows_error(error));
    }
    // Some file systems (wine's among them) keep a dot file hidden by its
    // name, and the mark goes with it: the file must not stay hidden.
    SetFileAttributesW(target_.path().c_str(), attributes);
    temporary_.name.clear();
    committed_ = true;
    unreadable_->erase(name_);

    CommitReport report;
    if (!kept.name.empty()) report.kept_unreadable_as = target_.shown(narrowed(kept.name));
    return report;
  }

 private:
  Target target_;
  Temporary temporary_;
  std::shared_ptr<WindowsFileSystem::NameSet> unreadable_;
  std::string name_;
  std::uint64_t written_ = 0;
  bool committed_ = false;
};

// Writes a file of several hard links in place, so that every name keeps
// seeing it. The bytes are held until commit and written in one go over the
// old ones, and only then is the length cut: a file as small as the game's
// is never seen short or mixed, and bytes left past its end by a save cut
// short are past the lines that count.
class InPlaceOutput : public OutputFile {
 public:
  explicit InPlaceOutput(Handle file) : file_(std::move(file)) {}

  void write(std::string_view bytes) override { bytes_ += bytes; }

  CommitReport commit() override {
    if (committed_) return {};
    lock_briefly();
    if (!write_all_at(file_.get(), bytes_, 0)) raise_last_windows_error();
    committed_ = true;
    // The file shows the new bytes from here on; what fails now fails to
    // make them durable.
    CommitReport report;
    const auto note = [&report](bool done) {
      if (!done && report.durability_failure == 0) {
        report.durability_failure = failure_for_windows_error(GetLastError());
      }
    };
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(bytes_.size());
    note(FlushFileBuffers(file_.get()) != 0);
    note(SetFileInformationByHandle(file_.get(), FileEndOfFileInfo, &end, sizeof end) != 0);
    note(FlushFileBuffers(file_.get()) != 0);
    return report;
  }

 private:
  void lock_briefly() const {
    for (int attempt = 0; attempt < lock_attempts; ++attempt) {
      if (try_lock(file_.get()) || GetLastError() != ERROR_LOCK_VIOLATION) return;
      Sleep(lock_pause_ms);
    }
  }

  Handle file_;
  std::string bytes_;
  bool committed_ = false;
};

// The existing file of the target, to be written in place.
std::unique_ptr<OutputFile> open_in_place(const Target& target) {
  Handle file = open_file(target.path(), GENERIC_WRITE, share_all, OPEN_EXISTING, 0);
  if (!file) raise_last_windows_error();
  return std::make_unique<InPlaceOutput>(std::move(file));
}

}  // namespace

WindowsFileSystem::WindowsFileSystem(std::string directory) : directory_(std::move(directory)) {}

std::unique_ptr<InputFile> WindowsFileSystem::open_input(std::string_view name) {
  const std::wstring wide_name = windows_file_name(name);
  const std::wstring path = joined(directory_path(directory_), wide_name);
  const std::string file_name(name);
  Handle file = open_file(path, GENERIC_READ, share_all, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN);
  if (!file) {
    const DWORD error = GetLastError();
    // A directory under the name is refused, not a file that failed to read.
    if (!found_no_file(error) && !is_directory(path)) unreadable_->insert(file_name);
    raise_failure(failure_for_windows_error(error));
  }
  // Only a file on a disk holds progress.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) raise_failure(failure::path_file_access_error);
  return std::make_unique<WindowsInputFile>(std::move(file), unreadable_, file_name);
}

std::unique_ptr<OutputFile> WindowsFileSystem::open_output(std::string_view name) {
  const std::wstring wide_name = windows_file_name(name);
  const std::string file_name(name);
  Target target = resolve_target(directory_path(directory_), wide_name);
  const bool unreadable = unreadable_->contains(name);
  if (target.existing) {
    // What the save would write over is not ours to: refuse now, before
    // anything is written.
    const DWORD attributes = target.existing->dwFileAttributes;
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
      raise_failure(failure::path_file_access_error);
    }
  }
  const std::wstring prefix = temporary_prefix(target.name);
  remove_stale_temporaries(target.directory, prefix);
  // A file of several links is written in place; a file the game could not
  // read is never written over, even in place.
  const bool may_write_in_place = target.existing && !unreadable;
  if (may_write_in_place && target.existing->nNumberOfLinks > 1) return open_in_place(target);
  try {
    // A file can be put out of the way only with leave to delete it, and
    // only while no other program holds it unshared.
    if (target.existing && !open_file(target.path(), DELETE, share_all, OPEN_EXISTING, 0)) {
      raise_last_windows_error();
    }
    Temporary temporary = create_temporary(target.directory, prefix);
    return std::make_unique<ReplacingOutput>(std::move(target), std::move(temporary), unreadable_,
                                             file_name);
  } catch (const Failure& refused) {
    // A directory that takes no new file (or lets none go), around a file
    // that may be written: the file itself takes the save, as for one of
    // several links.
    if (may_write_in_place && refused.number == failure::path_file_access_error) {
      return open_in_place(target);
    }
    throw;
  }
}

}  // namespace vizer
