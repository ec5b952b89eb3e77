/*
 * The constructor reads the progress file to its end or to a failure, filling the binding and, up
 * to a limit, a copy of the bytes. The first open_input() of that file hands the copy to a
 * SnapshotInput, which replays bytes and failure alike; later opens reach the file system. Saves
 * go the other way: NotedSave digests what passes through it and reports the result from commit().
 */
#include "journal/progress_snapshot.h"

#include "host/failure.h"
#include "journal/sha256.h"
#include "progress/progress_file.h"

namespace vizer {
namespace {

// The bytes read, then the failure that stopped the read, if one did.
class SnapshotInput : public InputFile {
 public:
  SnapshotInput(std::string bytes, int failure) : bytes_(std::move(bytes)), failure_(failure) {}

  int read_byte() override {
    // The cast keeps a byte 0xFF as 255; as a negative char it would read as -1, the end of the
    // file.
    if (next_ < bytes_.size()) return static_cast<unsigned char>(bytes_[next_++]);
    if (failure_ != 0) raise_failure(failure_);
    return -1;
  }

 private:
  std::string bytes_;
  int failure_;
  std::size_t next_ = 0;
};

// A save of the progress file, digested as it is written.
class NotedSave : public OutputFile {
 public:
  // noted_ refers to the snapshot's own before_save_, so the snapshot must outlive each file it
  // opened for saving.
  NotedSave(std::unique_ptr<OutputFile> file, const ProgressSnapshot::BeforeSave& noted)
      : file_(std::move(file)), noted_(noted) {}

  void write(std::string_view bytes) override {
    file_->write(bytes);
    digest_.add(bytes);
    size_ += bytes.size();
  }
  CommitReport commit() override {
    ProgressBinding saved;
    saved.opened = true;
    saved.size = size_;
    saved.digest = digest_.finish();
    // Runs before the inner commit, so a callback that throws leaves the file uncommitted.
    // finish() has spent the digest by now, so commit() is for one call only.
    noted_(saved);
    return file_->commit();
  }

 private:
  std::unique_ptr<OutputFile> file_;
  const ProgressSnapshot::BeforeSave& noted_;
  Sha256 digest_;
  std::uint64_t size_ = 0;
};

}  // namespace

std::unique_ptr<OutputFile> ProgressSnapshot::open_output(std::string_view name) {
  auto file = files_.open_output(name);
  if (!before_save_ || name != progress_file_name) return file;
  return std::make_unique<NotedSave>(std::move(file), before_save_);
}

ProgressSnapshot::ProgressSnapshot(FileSystem& files) : files_(files) {
  Sha256 digest;
  try {
    const auto file = files_.open_input(progress_file_name);
    binding_.opened = true;
    read_whole(*file, digest);
  } catch (const Failure& failure) {
    // A read that failed part way: the bytes before the failure count.
    binding_.failure = failure.number;
  }
  binding_.digest = digest.finish();
}

void ProgressSnapshot::read_whole(InputFile& file, Sha256& digest) {
  for (int byte = file.read_byte(); byte != -1; byte = file.read_byte()) {
    const char c = static_cast<char>(byte);
    digest.add({&c, 1});
    ++binding_.size;
    if (!kept_) continue;
    // A file of exactly longest_kept bytes is still kept; one byte more drops the whole copy,
    // while digest and size go on to the end.
    if (bytes_.size() < longest_kept) {
      bytes_.push_back(c);
    } else {
      kept_ = false;
      bytes_ = std::string();
    }
  }
}

std::unique_ptr<InputFile> ProgressSnapshot::open_input(std::string_view name) {
  if (served_ || !kept_ || name != progress_file_name) return files_.open_input(name);
  // Set before the raise below, so a failed open is replayed once and the next open tries the real
  // file.
  served_ = true;
  // An open that failed fails again, as it did.
  if (!binding_.opened) raise_failure(binding_.failure);
  return std::make_unique<SnapshotInput>(std::move(bytes_), binding_.failure);
}

}  // namespace vizer
