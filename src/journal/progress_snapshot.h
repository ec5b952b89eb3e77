#pragma once
// The progress file as it stood when the game began, read once: its digest
// binds the journal, and the game's own load at start-up reads these same
// bytes (or meets the same failure at the same point), so that the file a
// journal was bound to is always the file the game loaded, even when it
// changes meanwhile. Everything else goes to the file system underneath,
// and a save of the progress file is told, just before it puts its file in
// place, what that file will be.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "host/file_system.h"
#include "journal/journal_format.h"
#include "journal/sha256.h"

namespace vizer {

class ProgressSnapshot : public FileSystem {
 public:
  // Reads the progress file through `files`, which must outlive this; never throws.
  explicit ProgressSnapshot(FileSystem& files);

  const ProgressBinding& binding() const { return binding_; }

  // Called with the file each save of the progress file is about to put in
  // place, as a start would then find it.
  using BeforeSave = std::function<void(const ProgressBinding&)>;
  void before_each_save(BeforeSave noted) { before_save_ = std::move(noted); }

  // The first open of the progress file gives the snapshot.
  std::unique_ptr<InputFile> open_input(std::string_view name) override;
  std::unique_ptr<OutputFile> open_output(std::string_view name) override;

  // A progress file longer than this is not kept, only digested; the game
  // then reads it anew. No file the game writes comes near it.
  static constexpr std::size_t longest_kept = 1024 * 1024;

 private:
  // Digests the whole file, keeping its bytes while they are not too many;
  // throws Failure where the file does.
  void read_whole(InputFile& file, Sha256& digest);

  FileSystem& files_;
  ProgressBinding binding_;
  std::string bytes_;
  bool kept_ = true;  // bytes_ holds the whole file as read
  bool served_ = false;
  BeforeSave before_save_;
};

}  // namespace vizer
