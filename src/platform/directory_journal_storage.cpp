/*
 * Carries out each journal operation as calls on a directory opened for that operation. begin and
 * append share one open file, journal_: begin always opens it anew, append only when there is
 * none. keep_aside and remove close it first, so that a later append looks the name up again
 * instead of writing to the file moved or removed. read and cut_to open a file of their own and
 * leave journal_ alone.
 */
#include "platform/directory_journal_storage.h"

#include <algorithm>
#include <array>

#include "host/failure.h"
#include "host/file_system.h"
#include "platform/paths.h"

namespace vizer {
namespace {

using Kind = FileError::Kind;

const std::string name(journal_file_name);

}  // namespace

DirectoryJournalStorage::DirectoryJournalStorage(std::string directory, const FileCalls& calls)
    : directory_(std::move(directory)), calls_(calls) {}

// Turns a thrown Failure into its number, so that callers can return it; anything else thrown
// passes through.
std::unique_ptr<SystemDirectory> DirectoryJournalStorage::open_directory(int& failure) const {
  try {
    return calls_.open_directory(directory_);
  } catch (const Failure& missing) {
    failure = missing.number;
    return nullptr;
  }
}

// Replaces journal_ only once the open has succeeded; a failure leaves it as it was.
int DirectoryJournalStorage::open_journal(Opening how) {
  int failure = 0;
  const std::unique_ptr<SystemDirectory> directory = open_directory(failure);
  if (!directory) return failure;
  Opened opened = directory->open(name, how);
  if (opened.error) return opened.error.failure;
  journal_ = std::move(opened.file);
  return 0;
}

JournalStorage::Contents DirectoryJournalStorage::read(std::size_t at_most) {
  Contents contents;
  const std::unique_ptr<SystemDirectory> directory = open_directory(contents.failure);
  if (!directory) return contents;
  const Opened opened = directory->open(name, Opening::read_journal);
  // No journal is not a failure: it returns before found is set. Any other error is reported with
  // found set.
  if (opened.error.kind == Kind::missing) return contents;
  contents.found = true;
  if (opened.error) {
    contents.failure = opened.error.failure;
    return contents;
  }
  std::array<char, 64 * 1024> buffer;
  while (contents.bytes.size() <= at_most) {
    // Takes up to one byte more than at_most, so that a caller can tell a journal that is too long
    // from one that just fits. With at_most 100000, full reads take 65536 and then 34465 bytes,
    // 100001 in all.
    const std::size_t room = std::min(buffer.size(), at_most + 1 - contents.bytes.size());
    std::size_t count = 0;
    if (const FileError error = opened.file->read(std::span(buffer.data(), room), count)) {
      contents.failure = error.failure;
      // A journal read only in part is not handed over.
      contents.bytes.clear();
      break;
    }
    if (count == 0) break;
    contents.bytes.append(buffer.data(), count);
  }
  return contents;
}

int DirectoryJournalStorage::begin(std::string_view bytes) {
  journal_.reset();
  if (const int failure = open_journal(Opening::begin_journal); failure != 0) return failure;
  return journal_->write(bytes).failure;
}

int DirectoryJournalStorage::append(std::string_view bytes) {
  if (!journal_) {
    if (const int failure = open_journal(Opening::append_journal); failure != 0) return failure;
  }
  return journal_->write(bytes).failure;
}

int DirectoryJournalStorage::cut_to(std::size_t size) {
  int failure = 0;
  const std::unique_ptr<SystemDirectory> directory = open_directory(failure);
  if (!directory) return failure;
  // A file of its own: one open for appending may not move the end back.
  const Opened opened = directory->open(name, Opening::cut_journal);
  if (opened.error) return opened.error.failure;
  return opened.file->cut_to(size).failure;
}

std::optional<std::string> DirectoryJournalStorage::keep_aside(int& failure) {
  journal_.reset();
  const std::unique_ptr<SystemDirectory> directory = open_directory(failure);
  if (!directory) return std::nullopt;
  for (int attempt = 0; attempt < kept_name_attempts; ++attempt) {
    const std::string kept = kept_journal_name(attempt);
    FileError error = directory->move_new(name, kept);
    // Where the file system cannot rename without replacing: a new name that
    // is never taken from another file, then the old one goes.
    if (error.kind == Kind::unsupported) {
      error = directory->link(name, kept);
      if (!error) error = directory->remove(name);
    }
    if (!error) return path_in(directory_, kept);
    // Only a name already taken leads to the next number; any other error ends the search.
    if (error.kind != Kind::exists) {
      failure = error.failure;
      return std::nullopt;
    }
  }
  failure = failure::path_file_access_error;
  return std::nullopt;
}

void DirectoryJournalStorage::remove() {
  journal_.reset();
  int failure = 0;
  if (const std::unique_ptr<SystemDirectory> directory = open_directory(failure)) {
    directory->remove(name);
  }
}

}  // namespace vizer
