/*
 * Words the message for a game that did not get its lock: an empty failure means another game
 * holds it.
 */
#include "desktop/game_lock.h"

#include <filesystem>

#include "progress/progress_file.h"

namespace vizer {

std::string progress_file_shown(const std::string& folder) {
  // With an error code absolute() returns an empty path on failure, leaving the bare file name.
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
  return (absolute.lexically_normal() / std::string(progress_file_name)).string();
}

std::string lock_refusal(const ProgressLock& lock, const std::string& folder) {
  if (lock.failure.empty()) return "vizer is already running with " + progress_file_shown(folder);
  return "vizer cannot make sure that no other game plays on " + progress_file_shown(folder) +
         ": " + lock.failure;
}

}  // namespace vizer
