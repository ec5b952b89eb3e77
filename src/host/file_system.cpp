#include "host/file_system.h"

#include "host/failure.h"

namespace vizer {

void check_plain_file_name(std::string_view name) {
  constexpr std::size_t longest_name = 255;
  if (name.empty() || name.size() > longest_name || name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    raise_failure(failure::bad_file_name);
  }
}

std::string kept_aside_name(std::string_view name, int attempt) {
  std::string kept = std::string(name) + ".unreadable";
  if (attempt > 0) kept += "." + std::to_string(attempt);
  return kept;
}

}  // namespace vizer
