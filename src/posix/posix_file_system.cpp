#include "posix/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <utility>
#include <vector>

#include "display/failure.h"

namespace vizer {

namespace {

constexpr std::size_t read_buffer_size = 64 * 1024;
constexpr int temporary_name_attempts = 100;
constexpr std::string_view suffix_characters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t suffix_length = 6;

// The failure number for an operating system error on a file of the
// directory.
int failure_for(int error) {
  switch (error) {
    case ENOENT:
    case EMFILE:
    case ENFILE:
      return failure::file_not_found;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return failure::path_file_access_error;
    case EBUSY:
    case ETXTBSY:
      return failure::permission_denied;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
      return failure::bad_file_name;
    case ENOSPC:
    case EDQUOT:
      return failure::disk_full;
    default:
      return failure::device_io_error;
  }
}

[[noreturn]] void raise_errno() {
  raise_failure(failure_for(errno));
}

void check_plain_name(std::string_view name) {
  if (name.empty() || name.size() > NAME_MAX || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    raise_failure(failure::bad_file_name);
  }
}

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a late write error of the file system is seen.
  void close() {
    if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) raise_errno();
  }

 private:
  int fd_;
};

// The directory itself: a missing one (or a file in its place) is "Path not
// found", whatever the file name.
Descriptor open_directory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) raise_failure(failure::path_not_found);
    raise_errno();
  }
  return Descriptor(fd);
}

class PosixInputFile : public InputFile {
 public:
  explicit PosixInputFile(Descriptor file) : file_(std::move(file)), buffer_(read_buffer_size) {}

  int read_byte() override {
    if (next_ == filled_ && !refill()) return -1;
    return static_cast<unsigned char>(buffer_[next_++]);
  }

 private:
  bool refill() {
    for (;;) {
      const ssize_t n = ::read(file_.get(), buffer_.data(), buffer_.size());
      if (n >= 0) {
        next_ = 0;
        filled_ = static_cast<std::size_t>(n);
        return n > 0;
      }
      if (errno != EINTR) raise_errno();
    }
  }

  Descriptor file_;
  std::vector<char> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

class PosixOutputFile : public OutputFile {
 public:
  PosixOutputFile(Descriptor directory, std::string name, std::string temporary_name,
                  Descriptor file)
      : directory_(std::move(directory)),
        name_(std::move(name)),
        temporary_name_(std::move(temporary_name)),
        file_(std::move(file)) {}

  ~PosixOutputFile() override {
    if (!committed_) ::unlinkat(directory_.get(), temporary_name_.c_str(), 0);
  }

  void write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(file_.get(), bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        raise_errno();
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  void commit() override {
    if (committed_) return;
    if (::fsync(file_.get()) != 0) raise_errno();
    file_.close();
    if (::renameat(directory_.get(), temporary_name_.c_str(), directory_.get(), name_.c_str()) !=
        0) {
      raise_errno();
    }
    committed_ = true;
    sync_directory();
  }

 private:
  // Makes the rename itself durable. Some file systems cannot sync a
  // directory; only a real I/O error is worth reporting here.
  void sync_directory() {
    const Descriptor directory(::openat(directory_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0 && ::fsync(directory.get()) != 0 && errno == EIO) {
      raise_failure(failure::device_io_error);
    }
  }

  Descriptor directory_;
  std::string name_;
  std::string temporary_name_;
  Descriptor file_;
  bool committed_ = false;
};

// Creates a new file beside `name`, never one that exists already.
std::pair<std::string, Descriptor> create_temporary(const Descriptor& directory,
                                                    std::string_view name) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, suffix_characters.size() - 1);
  const std::string prefix = std::string(name.substr(0, NAME_MAX - suffix_length - 1)) + ".";
  for (int attempt = 0; attempt < temporary_name_attempts; ++attempt) {
    std::string temporary = prefix;
    for (std::size_t i = 0; i < suffix_length; ++i) temporary += suffix_characters[pick(random)];
    const int fd = ::openat(directory.get(), temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) return {std::move(temporary), Descriptor(fd)};
    if (errno != EEXIST && errno != EINTR) raise_errno();
  }
  raise_failure(failure::path_file_access_error);
}

}  // namespace

PosixFileSystem::PosixFileSystem(std::string directory) : directory_(std::move(directory)) {}

std::unique_ptr<InputFile> PosixFileSystem::open_input(std::string_view name) {
  check_plain_name(name);
  const Descriptor directory = open_directory(directory_);
  const std::string file_name(name);
  // Without waiting: a FIFO under the name must not hang the game.
  Descriptor file(
      ::openat(directory.get(), file_name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) raise_errno();
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) raise_errno();
  // Only a plain file holds progress; a directory or a device in its place is
  // refused rather than read without end.
  if (!S_ISREG(status.st_mode)) raise_failure(failure::path_file_access_error);
  return std::make_unique<PosixInputFile>(std::move(file));
}

std::unique_ptr<OutputFile> PosixFileSystem::open_output(std::string_view name) {
  check_plain_name(name);
  Descriptor directory = open_directory(directory_);
  const std::string file_name(name);
  struct stat status {};
  if (::fstatat(directory.get(), file_name.c_str(), &status, 0) == 0) {
    // The rename on commit would fail, or replace something that is not
    // ours to replace: refuse now, before anything is written.
    if (!S_ISREG(status.st_mode)) raise_failure(failure::path_file_access_error);
    if (::faccessat(directory.get(), file_name.c_str(), W_OK, AT_EACCESS) != 0) raise_errno();
  } else if (errno != ENOENT) {
    raise_errno();
  }
  auto [temporary, file] = create_temporary(directory, name);
  return std::make_unique<PosixOutputFile>(std::move(directory), file_name, std::move(temporary),
                                           std::move(file));
}

}  // namespace vizer
