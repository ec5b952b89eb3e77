// What a save keeps on Windows besides what every system keeps
// (tests/platform/file_system_test.cpp): the names Windows takes, read-only
// and held files, attributes.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/failure.h"
#include "support/native_files.h"
#include "support/system_files.h"

namespace vizer {
namespace {

using testing::Held;
using testing::read_all;

class WindowsFiles : public testing::NativeFiles {
 protected:
  // As Windows spells them, in UTF-16, sorted.
  std::vector<std::wstring> wide_names() const {
    std::vector<std::wstring> found;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      found.push_back(e.path().filename().wstring());
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  DWORD attributes_of(const std::string& name) const {
    return GetFileAttributesW((dir.path() / name).c_str());
  }
};

TEST_F(WindowsFiles, BadNamesAreRefused) {
  const std::vector<std::string> bad = {// Paths, streams and wildcards.
                                        "a\\b", "..\\x", "C:x", "vizer5.sav:hidden", "a<b", "a>b",
                                        "a\"b", "a|b", "a?b", "a*b", "a\tb",
                                        "a\x1f"
                                        "b",
                                        // Dots and blanks that Windows drops.
                                        "vizer5.sav.", "vizer5.sav ", "x..", "x. ",
                                        // Devices, with or without an extension, in any case.
                                        "CON", "con", "Prn", "AUX", "NUL", "nul.txt", "NUL.tar.gz",
                                        "COM1", "com9.sav", "LPT1", "lpt0", "COM\xc2\xb9",
                                        "LPT\xc2\xb3.x", "CONIN$", "conout$", "aux .txt", "NUL  ",
                                        // No UTF-8.
                                        "\xff\xfe", "caf\xe9", "\xed\xa0\x80"};
  for (const auto& name : bad) {
    EXPECT_EQ(open_input_failure(name), failure::bad_file_name) << name;
    EXPECT_EQ(open_output_failure(name), failure::bad_file_name) << name;
  }
  EXPECT_EQ(names(), std::vector<std::string>{});
}

TEST_F(WindowsFiles, NamesCloseToReservedOnesAndUnicodeNamesAreFiles) {
  const std::vector<std::pair<std::string, std::wstring>> good = {
      {"COM10", L"COM10"},         {"console", L"console"},
      {"NULL", L"NULL"},           {"LPT", L"LPT"},
      {".hidden", L".hidden"},     {"a.con", L"a.con"},
      {"x.nul.txt", L"x.nul.txt"}, {"caf\xc3\xa9.sav", L"caf\u00e9.sav"},
      {"\xe2\x9c\x93", L"\u2713"}, {"\xf0\x9f\x98\x80", L"\U0001F600"},
  };
  std::vector<std::wstring> expected;
  for (const auto& [name, wide] : good) {
    SCOPED_TRACE(name);
    save(name, name);
    EXPECT_EQ(read_all(*files.open_input(name)), name);
    expected.push_back(wide);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(wide_names(), expected);
}

TEST_F(WindowsFiles, ADirectoryUnderTheNameIsRefused) {
  std::filesystem::create_directory(dir.path() / "vizer5.sav");
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::path_file_access_error);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "vizer5.sav"));
}

// A read-only file is the player's word not to write it, and a file that
// another program holds without sharing cannot be replaced: both are
// refused before anything is written.
TEST_F(WindowsFiles, ReadOnlyAndHeldFilesAreRefused) {
  dir.write("vizer5.sav", "old");
  ASSERT_TRUE(SetFileAttributesW((dir.path() / "vizer5.sav").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::path_file_access_error);
  EXPECT_EQ(read_all(*files.open_input("vizer5.sav")), "old");
  ASSERT_TRUE(SetFileAttributesW((dir.path() / "vizer5.sav").c_str(), FILE_ATTRIBUTE_NORMAL));

  Held held(dir.path() / "vizer5.sav", GENERIC_READ, 0);
  ASSERT_TRUE(held.held());
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::permission_denied);
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::permission_denied);
  held.release();
  EXPECT_EQ(dir.read("vizer5.sav"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

// The old file's attributes stay with the name: a save replaces the bytes,
// not what the player made of the file. Like any change, it marks the file
// for the next backup (the archive attribute).
TEST_F(WindowsFiles, KeepsTheAttributesOfTheOldFile) {
  constexpr DWORD looked_at = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
  for (const DWORD attributes : {DWORD{FILE_ATTRIBUTE_NORMAL}, DWORD{FILE_ATTRIBUTE_HIDDEN}}) {
    SCOPED_TRACE(attributes);
    dir.write("vizer5.sav", "old");
    ASSERT_TRUE(SetFileAttributesW((dir.path() / "vizer5.sav").c_str(), attributes));
    save("new");
    EXPECT_EQ(dir.read("vizer5.sav"), "new");
    EXPECT_EQ(attributes_of("vizer5.sav") & looked_at,
              (attributes & FILE_ATTRIBUTE_HIDDEN) | FILE_ATTRIBUTE_ARCHIVE);
    ASSERT_TRUE(SetFileAttributesW((dir.path() / "vizer5.sav").c_str(), FILE_ATTRIBUTE_NORMAL));
  }
  save("brand new", "other");
  EXPECT_EQ(attributes_of("other") & looked_at, DWORD{FILE_ATTRIBUTE_ARCHIVE});
}

}  // namespace
}  // namespace vizer
