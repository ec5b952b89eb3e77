#include "platform/directory_file_system.h"

#include <chrono>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "host/failure.h"

namespace vizer {

namespace {

using Kind = FileError::Kind;

constexpr std::size_t read_buffer_size = 64 * 1024;
constexpr int temporary_name_attempts = 100;
constexpr std::string_view suffix_characters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t suffix_length = 6;
// Hidden, and with an ending of their own, so that no file of the player's
// is ever taken for one of the game's temporaries.
constexpr std::string_view temporary_start = ".";
constexpr std::string_view temporary_end = ".tmp";
// Another game saving the same multiply-linked file holds it for a moment;
// something holding it for longer does not stop the save.
constexpr int lock_attempts = 100;
constexpr std::chrono::milliseconds lock_pause{10};

void raise_if(const FileError& error) {
  if (error) raise_failure(error.failure);
}

// --- Reading ---------------------------------------------------------------------

class DirectoryInputFile : public InputFile {
 public:
  DirectoryInputFile(std::unique_ptr<SystemFile> file,
                     std::shared_ptr<DirectoryFileSystem::NameSet> unreadable, std::string name)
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
    std::size_t count = 0;
    if (const FileError error = file_->read(buffer_, count)) {
      unreadable_->insert(name_);
      raise_failure(error.failure);
    }
    next_ = 0;
    filled_ = count;
    return count > 0;
  }

  std::unique_ptr<SystemFile> file_;
  std::shared_ptr<DirectoryFileSystem::NameSet> unreadable_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

// --- Temporaries ---------------------------------------------------------------------

std::string temporary_prefix(const FileCalls& calls, std::string_view name) {
  const std::size_t reserved = temporary_start.size() + 1 + suffix_length + temporary_end.size();
  return std::string(temporary_start) + calls.name_start(name, reserved) + ".";
}

std::string temporary_name(std::string_view prefix) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, suffix_characters.size() - 1);
  std::string name(prefix);
  for (std::size_t i = 0; i < suffix_length; ++i) name += suffix_characters[pick(random)];
  return name += temporary_end;
}

bool is_temporary(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + suffix_length + temporary_end.size() ||
      !name.starts_with(prefix) || !name.ends_with(temporary_end)) {
    return false;
  }
  return name.substr(prefix.size(), suffix_length).find_first_not_of(suffix_characters) ==
         std::string_view::npos;
}

// A temporary is locked by the game writing it for as long as it is open,
// so that another game's sweep can tell it from one a killed save left.
// Where the file system has no locks it stays unlocked, and no sweep takes
// it either.
bool locked_as_ours(SystemFile& file) {
  return file.lock() != Locking::held_elsewhere;
}

struct Temporary {
  std::unique_ptr<SystemFile> file;
  std::string name;  // empty while it has none
};

Temporary create_temporary(const SaveTarget& target, std::string_view prefix) {
  target.check_movable();
  Opened unnamed = target.create_temporary({});
  if (unnamed.file && locked_as_ours(*unnamed.file)) return {std::move(unnamed.file), {}};
  if (unnamed.error && unnamed.error.kind != Kind::unsupported)
    raise_failure(unnamed.error.failure);
  for (int attempt = 0; attempt < temporary_name_attempts; ++attempt) {
    std::string name = temporary_name(prefix);
    Opened created = target.create_temporary(name);
    if (created.error.kind == Kind::exists) continue;
    raise_if(created.error);
    // Another game's sweep may have taken it before the lock; then it is
    // gone, or going, and another name is needed.
    if (locked_as_ours(*created.file) &&
        target.directory().identity(name) == created.file->identity()) {
      return {std::move(created.file), std::move(name)};
    }
  }
  raise_failure(failure::path_file_access_error);
}

// Gives a finished unnamed temporary a fresh name of its own beside the target.
std::string name_temporary(const SaveTarget& target, SystemFile& file, std::string_view prefix) {
  for (int attempt = 0; attempt < temporary_name_attempts; ++attempt) {
    std::string name = temporary_name(prefix);
    const FileError error = target.name_temporary(file, name);
    if (!error) return name;
    if (error.kind != Kind::exists) raise_failure(error.failure);
  }
  raise_failure(failure::path_file_access_error);
}

// Removes `name` when it is a temporary that no live game holds: a plain
// file that can be locked, and is still the file locked.
void remove_if_stale(const SystemDirectory& directory, const std::string& name) {
  const Opened opened = directory.open(name, Opening::sweep);
  if (opened.file && opened.file->lock() == Locking::taken &&
      directory.identity(name) == opened.file->identity()) {
    directory.remove(name);
  }
}

// Removes what saves killed before their commit left beside the target. In
// a directory that cannot be listed they stay: they harm nothing.
void remove_stale_temporaries(const SystemDirectory& directory, std::string_view prefix) {
  for (const std::string& name : directory.names(prefix)) {
    if (is_temporary(name, prefix)) remove_if_stale(directory, name);
  }
}

// --- Keeping an unreadable file ----------------------------------------------------

struct KeptFile {
  std::string name;    // empty when nothing stood under the name
  bool moved = false;  // moved away rather than linked, so the name is free
};

// Gives the file under `name` a second name beside it that no other file
// has: a link, or where links cannot be made, a move that never replaces.
KeptFile keep_aside(const SystemDirectory& directory, const std::string& name) {
  for (int number = 0; number < kept_name_attempts; ++number) {
    std::string kept = kept_aside_name(name, number);
    FileError error = directory.link(name, kept);
    if (!error) return {std::move(kept), false};
    if (error.kind == Kind::missing) return {};
    if (error.kind == Kind::exists) continue;
    error = directory.move_new(name, kept);
    if (!error) return {std::move(kept), true};
    if (error.kind == Kind::missing) return {};
    // Neither a link nor a move that never replaces can be made here.
    if (error.kind == Kind::unsupported) raise_failure(failure::path_file_access_error);
    if (error.kind != Kind::exists) raise_failure(error.failure);
  }
  raise_failure(failure::path_file_access_error);
}

// Puts things back as they were when the save could not go on.
void undo_keep_aside(const SystemDirectory& directory, const std::string& name,
                     const KeptFile& kept) {
  if (kept.name.empty()) return;
  if (kept.moved) {
    directory.move_new(kept.name, name);
  } else {
    directory.remove(kept.name);
  }
}

// --- Writing -------------------------------------------------------------------------

// Writes a temporary beside the target and puts it in the target's place.
class ReplacingOutput : public OutputFile {
 public:
  ReplacingOutput(std::unique_ptr<SaveTarget> target, std::string prefix, Temporary temporary,
                  std::shared_ptr<DirectoryFileSystem::NameSet> unreadable, std::string name)
      : target_(std::move(target)),
        prefix_(std::move(prefix)),
        temporary_(std::move(temporary)),
        unreadable_(std::move(unreadable)),
        name_(std::move(name)) {}

  ~ReplacingOutput() override {
    temporary_.file->close();
    if (!temporary_.name.empty()) target_->directory().remove(temporary_.name);
  }
  ReplacingOutput(const ReplacingOutput&) = delete;
  ReplacingOutput& operator=(const ReplacingOutput&) = delete;

  void write(std::string_view bytes) override {
    raise_if(temporary_.file->write_at(bytes, written_));
    written_ += bytes.size();
  }

  CommitReport commit() override {
    if (committed_) return {};
    SystemFile& file = *temporary_.file;
    raise_if(file.flush());
    if (temporary_.name.empty()) temporary_.name = name_temporary(*target_, file, prefix_);

    const SystemDirectory& directory = target_->directory();
    const KeptFile kept =
        unreadable_->contains(name_) ? keep_aside(directory, target_->name()) : KeptFile{};
    if (const FileError error = target_->replace_with(file, temporary_.name)) {
      undo_keep_aside(directory, target_->name(), kept);
      raise_failure(error.failure);
    }
    temporary_.name.clear();
    committed_ = true;
    unreadable_->erase(name_);

    CommitReport report;
    report.durability_failure = directory.sync();
    if (!kept.name.empty()) report.kept_unreadable_as = target_->shown(kept.name);
    return report;
  }

 private:
  std::unique_ptr<SaveTarget> target_;
  std::string prefix_;
  Temporary temporary_;
  std::shared_ptr<DirectoryFileSystem::NameSet> unreadable_;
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
  explicit InPlaceOutput(std::unique_ptr<SystemFile> file) : file_(std::move(file)) {}

  void write(std::string_view bytes) override { bytes_ += bytes; }

  CommitReport commit() override {
    if (committed_) return {};
    lock_briefly();
    raise_if(file_->write_at(bytes_, 0));
    committed_ = true;
    // The file shows the new bytes from here on; what fails now fails to
    // make them durable.
    CommitReport report;
    const auto note = [&report](const FileError& error) {
      if (error && report.durability_failure == 0) report.durability_failure = error.failure;
    };
    note(file_->flush());
    note(file_->cut_to(bytes_.size()));
    note(file_->flush());
    return report;
  }

 private:
  void lock_briefly() const {
    for (int attempt = 0; attempt < lock_attempts; ++attempt) {
      if (file_->lock() != Locking::held_elsewhere) return;
      std::this_thread::sleep_for(lock_pause);
    }
  }

  std::unique_ptr<SystemFile> file_;
  std::string bytes_;
  bool committed_ = false;
};

// The existing file of the target, to be written in place.
std::unique_ptr<OutputFile> open_in_place(const SaveTarget& target) {
  Opened opened = target.directory().open(target.name(), Opening::write_in_place);
  raise_if(opened.error);
  return std::make_unique<InPlaceOutput>(std::move(opened.file));
}

}  // namespace

DirectoryFileSystem::DirectoryFileSystem(std::string directory, const FileCalls& calls)
    : directory_(std::move(directory)), calls_(calls) {}

std::unique_ptr<InputFile> DirectoryFileSystem::open_input(std::string_view name) {
  calls_.check_name(name);
  const std::string file_name(name);
  Opened opened = calls_.open_directory(directory_)->open(file_name, Opening::read);
  if (opened.error) {
    // Neither no file nor something other than a file under the name is a
    // file that failed to read.
    if (opened.error.kind == Kind::failed) unreadable_->insert(file_name);
    raise_failure(opened.error.failure);
  }
  return std::make_unique<DirectoryInputFile>(std::move(opened.file), unreadable_, file_name);
}

std::unique_ptr<OutputFile> DirectoryFileSystem::open_output(std::string_view name) {
  calls_.check_name(name);
  const std::string file_name(name);
  std::unique_ptr<SaveTarget> target = calls_.save_target(directory_, file_name);
  const bool unreadable = unreadable_->contains(name);
  std::string prefix = temporary_prefix(calls_, target->name());
  remove_stale_temporaries(target->directory(), prefix);

  // A file the game could not read is never written over, even in place.
  const bool may_write_in_place = target->links() > 0 && !unreadable;
  if (may_write_in_place && target->links() > 1) return open_in_place(*target);

  Temporary temporary;
  try {
    temporary = create_temporary(*target, prefix);
  } catch (const Failure& refused) {
    // A directory that takes no new file (or lets none go), around a file
    // that may be written: the file itself takes the save, as for one of
    // several links.
    if (may_write_in_place && refused.number == failure::path_file_access_error) {
      return open_in_place(*target);
    }
    throw;
  }
  return std::make_unique<ReplacingOutput>(std::move(target), std::move(prefix),
                                           std::move(temporary), unreadable_, file_name);
}

}  // namespace vizer
