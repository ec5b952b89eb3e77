/*
 * Words the refusal of a second game, telling a lock already held (empty failure) from one that
 * failed.
 */
#include "desktop/lock_refusal.h"

#include <filesystem>

#include "desktop/utf8_path.h"
#include "progress/progress_file.h"

namespace vizer {

std::string progress_file_shown(const std::string& folder) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path_of_utf8(folder), ignored);
  // Normalizing works on the text alone: "/a/../b" gives "/b", and links are not followed.
  return utf8_of_path(absolute.lexically_normal() / path_of_utf8(progress_file_name));
}

std::string lock_refusal(const GameLockClaim& lock, const std::string& folder) {
  if (lock.failure.empty()) return "vizer is already running with " + progress_file_shown(folder);
  return "vizer cannot make sure that no other game plays on " + progress_file_shown(folder) +
         ": " + lock.failure;
}

}  // namespace vizer
