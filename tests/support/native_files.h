#pragma once
// A scratch directory with the system's own file system on it, and what the
// tests of file systems ask of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/failure.h"
#include "support/native_file_system.h"
#include "support/temp_dir.h"

namespace vizer::testing {

// The failure number an operation raises; 0 for none.
template <class Operation>
int failure_of(Operation&& operation) {
  try {
    operation();
  } catch (const Failure& f) {
    return f.number;
  }
  return 0;
}

inline std::string read_all(InputFile& file) {
  std::string bytes;
  for (int b = file.read_byte(); b != -1; b = file.read_byte()) {
    bytes.push_back(static_cast<char>(b));
  }
  return bytes;
}

class NativeFiles : public ::testing::Test {
 protected:
  // The directory's names in UTF-8, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      const std::u8string name = e.path().filename().u8string();
      found.emplace_back(name.begin(), name.end());
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  int open_input_failure(std::string_view name) {
    return failure_of([&] { files.open_input(name); });
  }
  int open_output_failure(std::string_view name) {
    return failure_of([&] { files.open_output(name); });
  }
  CommitReport save(std::string_view bytes, std::string_view name = "vizer5.sav") {
    auto out = files.open_output(name);
    out->write(bytes);
    return out->commit();
  }

  TempDir dir;
  NativeFileSystem files{dir.path().string()};
};

}  // namespace vizer::testing
