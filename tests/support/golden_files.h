#pragma once
// Where the committed references of tests/golden/ live, where a mismatch
// leaves what the game made instead (tests/golden/ in the build tree, never
// the source tree), and whether this run rewrites the references
// (VIZER_UPDATE_GOLDEN=1; see tests/golden/README.md).

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace vizer::testing {

inline std::filesystem::path golden_reference_path(const std::string& file_name) {
  return std::filesystem::path(VIZER_SOURCE_DIR) / "tests" / "golden" / file_name;
}

inline std::filesystem::path golden_output_dir() {
  return std::filesystem::path(VIZER_BINARY_DIR) / "tests" / "golden";
}

inline bool updating_golden_files() {
  const char* update = std::getenv("VIZER_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

}  // namespace vizer::testing
