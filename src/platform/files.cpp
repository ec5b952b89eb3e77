/*
 * Reads and replaces files by path, over a file system opened on the folder that holds them. Both
 * factories pass on the same calls_ reference, so the FileCalls given to the constructor must
 * outlive this object. Writes go through game_files, reads through the derived class's
 * read_small_file.
 */
#include "platform/files.h"

#include "host/failure.h"
#include "platform/directory_file_system.h"
#include "platform/directory_journal_storage.h"
#include "platform/paths.h"

namespace vizer {

std::unique_ptr<FileSystem> Files::game_files(const std::string& folder) const {
  return std::make_unique<DirectoryFileSystem>(folder, calls_);
}

std::unique_ptr<JournalStorage> Files::journal_storage(const std::string& folder) const {
  return std::make_unique<DirectoryJournalStorage>(folder, calls_);
}

std::optional<std::string> Files::replace_file(const std::string& path,
                                               std::string_view text) const {
  const std::size_t separator = last_separator(path);
  // The folder keeps its separator, so "/a.conf" gives "/" rather than an empty name. Without a
  // separator, npos + 1 wraps to 0 below, and the whole path is the file name in ".".
  const std::string folder = separator == std::string::npos ? "." : path.substr(0, separator + 1);
  try {
    const auto file = game_files(folder)->open_output(path.substr(separator + 1));
    file->write(text);
    // A disk that reports trouble once the file is in place has the text
    // all the same.
    file->commit();
  } catch (const Failure& failure) {
    return std::string(failure_message(failure.number));
  }
  return std::nullopt;
}

std::optional<std::string> Files::read_settings_file(const std::string& path,
                                                     std::vector<std::string>& warnings) const {
  SmallFile file = read_small_file(path, longest_settings_file);
  switch (file.outcome) {
    case SmallFile::Outcome::read:
      return std::move(file.text);
    case SmallFile::Outcome::missing:
      break;
    case SmallFile::Outcome::failed:
      warnings.push_back("ignoring " + path + ": " + file.reason);
      break;
    case SmallFile::Outcome::too_long:
      // With 64 * 1024 the message ends in "longer than 65536 bytes".
      warnings.push_back("ignoring " + path + ": longer than " +
                         std::to_string(longest_settings_file) + " bytes");
      break;
  }
  return std::nullopt;
}

}  // namespace vizer
