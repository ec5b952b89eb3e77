#include "platform/windows/windows_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/failure.h"
#include "support/native_files.h"

namespace vizer {
namespace {

using testing::failure_of;
using testing::read_all;

// A handle of the test's own on a file, closed when it goes.
class Held {
 public:
  Held(const std::filesystem::path& path, DWORD access, DWORD share)
      : handle_(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~Held() { release(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
  void release() {
    if (held()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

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
  BY_HANDLE_FILE_INFORMATION status_of(const std::string& name) const {
    BY_HANDLE_FILE_INFORMATION status{};
    HANDLE handle = CreateFileW((dir.path() / name).c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE) << name;
    EXPECT_TRUE(GetFileInformationByHandle(handle, &status)) << name;
    CloseHandle(handle);
    return status;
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

// The bytes being written are in a hidden temporary until they are
// complete; the commit puts them in place and leaves nothing else.
TEST_F(WindowsFiles, CommitReplacesTheOldFileAndLeavesNothingElse) {
  dir.write("vizer5.sav", "old");
  auto out = files.open_output("vizer5.sav");
  out->write("new");
  EXPECT_EQ(dir.read("vizer5.sav"), "old");
  const std::vector<std::string> during = names();
  ASSERT_EQ(during.size(), 2u);
  const std::string& temporary = during[0];
  EXPECT_TRUE(temporary.starts_with(".vizer5.sav.") && temporary.ends_with(".tmp")) << temporary;
  EXPECT_NE(attributes_of(temporary) & FILE_ATTRIBUTE_HIDDEN, 0u);
  out->commit();
  out.reset();
  EXPECT_EQ(dir.read("vizer5.sav"), "new");
  EXPECT_EQ(attributes_of("vizer5.sav") & FILE_ATTRIBUTE_HIDDEN, 0u);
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

// A symbolic link stays what it is, and the file it leads to receives the
// save.
TEST_F(WindowsFiles, ASymbolicLinkStaysAndItsFileReceivesTheSave) {
  std::filesystem::create_directory(dir.path() / "sub");
  dir.write("sub/real.sav", "old");
  // Windows lets only some players make symbolic links, and wine makes
  // none (but the save into a POSIX one is tested in e2e.save_faults).
  CreateSymbolicLinkW((dir.path() / "vizer5.sav").c_str(), L"sub\\real.sav", 0);
  const DWORD made = attributes_of("vizer5.sav");
  if (made == INVALID_FILE_ATTRIBUTES || (made & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    GTEST_SKIP() << "no symbolic link can be made here";
  }
  const CommitReport report = save("new");
  EXPECT_EQ(report.durability_failure, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "vizer5.sav"));
  EXPECT_EQ(dir.read("sub/real.sav"), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"sub", "vizer5.sav"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "sub"), {}), 1);
}

// Every name of a file with several hard links sees the save, whether the new
// bytes are fewer or more than the old.
TEST_F(WindowsFiles, AFileOfSeveralLinksIsWrittenInPlace) {
  for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
           {"old bytes, many of them", "new"}, {"old", "new bytes, more of them"}}) {
    SCOPED_TRACE(before);
    std::filesystem::remove(dir.path() / "other");
    dir.write("vizer5.sav", before);
    std::filesystem::create_hard_link(dir.path() / "vizer5.sav", dir.path() / "other");
    const auto index = [&](const std::string& name) {
      const BY_HANDLE_FILE_INFORMATION s = status_of(name);
      return (std::uint64_t{s.nFileIndexHigh} << 32) | s.nFileIndexLow;
    };
    const std::uint64_t file = index("vizer5.sav");

    EXPECT_EQ(save(after).durability_failure, 0);
    EXPECT_EQ(dir.read("vizer5.sav"), after);
    EXPECT_EQ(dir.read("other"), after);
    EXPECT_EQ(index("vizer5.sav"), file);
    EXPECT_EQ(status_of("other").nNumberOfLinks, 2u);
    EXPECT_EQ(names().size(), 2u);
  }
}

// What a killed save left (a temporary of its own name pattern that no live
// game holds locked) goes at the next save; nothing else does, and another
// game's save in progress goes on.
TEST_F(WindowsFiles, TheNextSaveSweepsAwayStaleTemporariesOnly) {
  const std::vector<std::string> stale = {".vizer5.sav.Ab12Cd.tmp", ".vizer5.sav.zzzzzz.tmp"};
  const std::vector<std::string> kept = {
      "vizer5.sav.backup",      ".vizer5.sav.tmp",   ".vizer5.sav.Ab12C.tmp",
      ".vizer5.sav.Ab-12C.tmp", ".other.Ab12Cd.tmp", "vizer5.sav.Ab12Cd",
  };
  for (const auto& name : stale) dir.write(name, "stale");
  for (const auto& name : kept) dir.write(name, "kept");
  WindowsFileSystem other_game(dir.path().string());
  auto other_save = other_game.open_output("vizer5.sav");
  other_save->write("other");

  save("new");
  std::vector<std::string> expected = kept;
  expected.push_back("vizer5.sav");
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> found = names();
  // The other game's temporary, still being written.
  ASSERT_EQ(found.size(), expected.size() + 1);
  EXPECT_EQ(dir.read("vizer5.sav"), "new");

  other_save->commit();
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(dir.read("vizer5.sav"), "other");
}

// A file that stood under the name but could not be read is never written
// over: the save keeps it beside the new one, under a name no other file has.
TEST_F(WindowsFiles, AFileThatCouldNotBeReadIsKeptAside) {
  struct KeepCase {
    const char* name;
    std::vector<std::string> taken;
    std::string kept;
    bool linked;  // the file has a second hard link
  };
  const std::vector<KeepCase> cases = {
      {"first", {}, "vizer5.sav.unreadable", false},
      {"name taken", {"vizer5.sav.unreadable"}, "vizer5.sav.unreadable.1", false},
      {"two taken",
       {"vizer5.sav.unreadable", "vizer5.sav.unreadable.1"},
       "vizer5.sav.unreadable.2",
       false},
      {"several links", {}, "vizer5.sav.unreadable", true},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& name : names()) std::filesystem::remove(dir.path() / name);
    for (const auto& name : c.taken) dir.write(name, "taken");
    dir.write("vizer5.sav", "old");
    if (c.linked) {
      std::filesystem::create_hard_link(dir.path() / "vizer5.sav", dir.path() / "other");
    }
    // Held by another program that shares it with nobody while the game
    // starts.
    WindowsFileSystem game_files(dir.path().string());
    Held held(dir.path() / "vizer5.sav", GENERIC_READ, 0);
    ASSERT_TRUE(held.held());
    EXPECT_EQ(failure_of([&] { game_files.open_input("vizer5.sav"); }), failure::permission_denied);
    held.release();

    auto out = game_files.open_output("vizer5.sav");
    out->write("new");
    EXPECT_EQ(out->commit().kept_unreadable_as, c.kept);
    EXPECT_EQ(dir.read("vizer5.sav"), "new");
    EXPECT_EQ(dir.read(c.kept), "old");
    if (c.linked) {
      EXPECT_EQ(dir.read("other"), "old");
    }
    for (const auto& name : c.taken) EXPECT_EQ(dir.read(name), "taken");

    // Once replaced, the name holds the game's own file.
    auto again = game_files.open_output("vizer5.sav");
    again->write("newer");
    EXPECT_EQ(again->commit().kept_unreadable_as, "");
    EXPECT_EQ(names().size(), c.taken.size() + 2 + (c.linked ? 1 : 0));
  }
}

}  // namespace
}  // namespace vizer
