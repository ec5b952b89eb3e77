#pragma once
// Compares a text with a committed reference, tests/golden/NAME.txt. On a
// mismatch it writes NAME-actual.txt to tests/golden/ in the build tree and
// names the first line that differs. With VIZER_UPDATE_GOLDEN=1 in the
// environment it rewrites the reference from the text instead (see
// tests/golden/README.md).

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/golden_files.h"

namespace vizer::testing {

inline void write_text_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Success when `actual` equals the reference NAME byte for byte.
inline ::testing::AssertionResult matches_golden_text(const std::string& name,
                                                      const std::string& actual) {
  const auto reference = golden_reference_path(name + ".txt");
  if (updating_golden_files()) {
    write_text_file(reference, actual);
    std::cout << "[ golden ] rewrote " << reference.string() << "\n";
    return ::testing::AssertionSuccess();
  }
  const auto actual_path = golden_output_dir() / (name + "-actual.txt");
  std::filesystem::remove(actual_path);

  std::ifstream file(reference, std::ios::binary);
  if (!file) {
    write_text_file(actual_path, actual);
    return ::testing::AssertionFailure()
           << name << ": cannot read the reference " << reference.string()
           << " (VIZER_UPDATE_GOLDEN=1 writes it); the text is in " << actual_path.string();
  }
  const std::string expected{std::istreambuf_iterator<char>(file), {}};
  if (expected == actual) return ::testing::AssertionSuccess();

  write_text_file(actual_path, actual);
  std::istringstream want(expected), got(actual);
  std::string want_line, got_line;
  int line = 1;
  for (;; ++line) {
    const bool more_wanted = static_cast<bool>(std::getline(want, want_line));
    const bool more_got = static_cast<bool>(std::getline(got, got_line));
    if (!more_wanted || !more_got || want_line != got_line) {
      if (!more_wanted) want_line = "(the reference ends)";
      if (!more_got) got_line = "(the text ends)";
      break;
    }
  }
  std::size_t column = 0;
  while (column < want_line.size() && column < got_line.size() &&
         want_line[column] == got_line[column]) {
    ++column;
  }
  return ::testing::AssertionFailure()
         << name << ": line " << line << " differs from " << reference.string()
         << " from character " << column + 1 << "\n  expected " << want_line << "\n  actual   "
         << got_line << "\nsee " << actual_path.string();
}

}  // namespace vizer::testing
