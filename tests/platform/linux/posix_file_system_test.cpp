#include "platform/linux/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/failure.h"
#include "support/native_files.h"
#include "support/refusing_files.h"

namespace vizer {
namespace {

using testing::failure_of;
using testing::read_all;

class PosixFiles : public testing::NativeFiles {
 protected:
  struct stat status_of(const std::string& name) const {
    struct stat status {};
    EXPECT_EQ(::stat((dir.path() / name).c_str(), &status), 0) << name;
    return status;
  }
};

TEST_F(PosixFiles, ADirectoryOrFifoUnderTheNameIsRefused) {
  std::filesystem::create_directory(dir.path() / "vizer5.sav");
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::path_file_access_error);

  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  // Must not wait for a writer.
  EXPECT_EQ(open_input_failure("fifo"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("fifo"), failure::path_file_access_error);
}

TEST_F(PosixFiles, RefusedAccess) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  dir.write("locked", "x");
  std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::none);
  EXPECT_EQ(open_input_failure("locked"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("locked"), failure::path_file_access_error);

  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(open_output_failure("new"), failure::path_file_access_error);
}

// The bytes being written have no name until they are complete, so a save
// killed before its commit leaves nothing behind.
TEST_F(PosixFiles, CommitReplacesTheOldFileAndLeavesNothingElse) {
  dir.write("vizer5.sav", "old");
  auto out = files.open_output("vizer5.sav");
  out->write("new");
  EXPECT_EQ(dir.read("vizer5.sav"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
  out->commit();
  out.reset();
  EXPECT_EQ(dir.read("vizer5.sav"), "new");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

// A symbolic link stays what it is, and the file it leads to, wherever that
// is, receives the save; a link that leads nowhere yet gets its file.
TEST_F(PosixFiles, ASymbolicLinkStaysAndItsFileReceivesTheSave) {
  struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, where it points
    std::string file;                                        // where the bytes land
    bool file_exists;
  };
  const std::string absolute = (dir.path() / "sub" / "real.sav").string();
  const std::vector<LinkCase> cases = {
      {"into a subdirectory", {{"vizer5.sav", "sub/real.sav"}}, "sub/real.sav", true},
      {"a chain of links", {{"vizer5.sav", "hop"}, {"hop", "sub/real.sav"}}, "sub/real.sav", true},
      {"relative to the link's own directory",
       {{"vizer5.sav", "sub/hop"}, {"sub/hop", "real.sav"}},
       "sub/real.sav",
       true},
      {"absolute", {{"vizer5.sav", absolute}}, "sub/real.sav", true},
      {"leading nowhere yet", {{"vizer5.sav", "sub/new.sav"}}, "sub/new.sav", false},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path() / "sub");
    for (const auto& link : c.links) std::filesystem::remove(dir.path() / link.first);
    std::filesystem::create_directory(dir.path() / "sub");
    if (c.file_exists) dir.write(c.file, "old");
    for (const auto& [link, to] : c.links) std::filesystem::create_symlink(to, dir.path() / link);

    const CommitReport report = save("new");
    EXPECT_EQ(report.durability_failure, 0);
    EXPECT_EQ(report.kept_unreadable_as, "");
    for (const auto& [link, to] : c.links) {
      ASSERT_TRUE(std::filesystem::is_symlink(dir.path() / link)) << link;
      EXPECT_EQ(std::filesystem::read_symlink(dir.path() / link), to);
    }
    EXPECT_EQ(dir.read(c.file), "new");
    const auto file_name = std::filesystem::path(c.file).filename().string();
    std::vector<std::string> in_sub;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "sub")) {
      const std::string n = e.path().filename().string();
      if (n != file_name && n != "hop") in_sub.push_back(n);
    }
    EXPECT_EQ(in_sub, std::vector<std::string>{});
  }
}

TEST_F(PosixFiles, LinkLoopsEndlessChainsAndLinksToDirectoriesAreRefused) {
  std::filesystem::create_symlink("vizer5.sav", dir.path() / "vizer5.sav");
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::bad_file_name);
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::bad_file_name);

  std::filesystem::create_symlink("link1", dir.path() / "chain");
  for (int i = 1; i < 60; ++i) {
    std::filesystem::create_symlink("link" + std::to_string(i + 1),
                                    dir.path() / ("link" + std::to_string(i)));
  }
  dir.write("link60", "old");
  EXPECT_EQ(open_output_failure("chain"), failure::bad_file_name);
  EXPECT_EQ(dir.read("link60"), "old");

  std::filesystem::create_directory(dir.path() / "sub");
  for (const char* to : {"sub", "sub/", "..", "sub/."}) {
    std::filesystem::remove(dir.path() / "to_dir");
    std::filesystem::create_symlink(to, dir.path() / "to_dir");
    EXPECT_EQ(open_output_failure("to_dir"), failure::path_file_access_error) << to;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "sub"));
}

// A link to a file with a slash after it names no file: a bad name, for
// reading as for saving, and the file stays as it was.
TEST_F(PosixFiles, ALinkToAFileWithASlashAfterItIsABadName) {
  dir.write("real.sav", "old");
  std::filesystem::create_symlink("real.sav/", dir.path() / "vizer5.sav");
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::bad_file_name);
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::bad_file_name);
  std::filesystem::create_symlink("missing.sav/", dir.path() / "nowhere");
  EXPECT_EQ(open_output_failure("nowhere"), failure::bad_file_name);
  EXPECT_EQ(dir.read("real.sav"), "old");
}

// A directory that takes no new file, around a file the player may write:
// the save goes into the file itself, as for a file of several links, and
// tells nothing more. A file that may not be written is still refused.
TEST_F(PosixFiles, ADirectoryThatRefusesNewFilesSavesInPlaceWhereTheFileIsWritable) {
  dir.write("vizer5.sav", "the old bytes, longer");
  dir.write("locked", "kept");
  const auto inode = status_of("vizer5.sav").st_ino;
  testing::RefusingNewFiles refusing(dir.path());
  if (!refusing.ok()) GTEST_SKIP() << "this file system cannot refuse new files here";
  testing::RefusingWrites locked(dir.path() / "locked");
  if (!locked.ok()) GTEST_SKIP() << "this file system cannot refuse writes here";

  const CommitReport report = save("new bytes");
  EXPECT_EQ(report.durability_failure, 0);
  EXPECT_TRUE(report.kept_unreadable_as.empty());
  EXPECT_EQ(open_output_failure("locked"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("other"), failure::path_file_access_error);
  refusing.undo();
  EXPECT_EQ(dir.read("vizer5.sav"), "new bytes");
  EXPECT_EQ(status_of("vizer5.sav").st_ino, inode);
  EXPECT_EQ(dir.read("locked"), "kept");
  auto found = names();
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"locked", "vizer5.sav"}));
}

// Every name of a file with several hard links sees the save, whether the new
// bytes are fewer or more than the old.
TEST_F(PosixFiles, AFileOfSeveralLinksIsWrittenInPlace) {
  for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
           {"old bytes, many of them", "new"}, {"old", "new bytes, more of them"}}) {
    SCOPED_TRACE(before);
    std::filesystem::remove(dir.path() / "other");
    dir.write("vizer5.sav", before);
    std::filesystem::create_hard_link(dir.path() / "vizer5.sav", dir.path() / "other");
    const ino_t inode = status_of("vizer5.sav").st_ino;

    EXPECT_EQ(save(after).durability_failure, 0);
    EXPECT_EQ(dir.read("vizer5.sav"), after);
    EXPECT_EQ(dir.read("other"), after);
    EXPECT_EQ(status_of("vizer5.sav").st_ino, inode);
    EXPECT_EQ(status_of("other").st_nlink, 2u);
    EXPECT_EQ(names().size(), 2u);
  }
}

// The save keeps the old file's permission bits, and its group where the
// player may set it; root, whom a read-only file does not stop, keeps it
// read-only.
TEST_F(PosixFiles, KeepsTheModeAndGroupOfTheOldFile) {
  const gid_t group = ::geteuid() == 0 ? 4242 : ::getegid();
  std::vector<mode_t> modes = {0600, 0640, 0660, 0604, 0644};
  if (::geteuid() == 0) modes.insert(modes.end(), {0444, 0400});
  for (const mode_t mode : modes) {
    SCOPED_TRACE(mode);
    dir.write("vizer5.sav", "old");
    ASSERT_EQ(::chmod((dir.path() / "vizer5.sav").c_str(), mode), 0);
    ASSERT_EQ(::chown((dir.path() / "vizer5.sav").c_str(), static_cast<uid_t>(-1), group), 0);
    save("new");
    EXPECT_EQ(dir.read("vizer5.sav"), "new");
    EXPECT_EQ(status_of("vizer5.sav").st_mode & 07777, mode);
    EXPECT_EQ(status_of("vizer5.sav").st_gid, group);
  }
}

// What a killed save left (a temporary of its own name pattern that no live
// game holds locked) goes at the next save; nothing else does.
TEST_F(PosixFiles, TheNextSaveSweepsAwayStaleTemporariesOnly) {
  const std::vector<std::string> stale = {".vizer5.sav.Ab12Cd.tmp", ".vizer5.sav.zzzzzz.tmp"};
  const std::vector<std::string> kept = {
      ".vizer5.sav.Xy34Zw.tmp",  // another game's, being written
      "vizer5.sav.backup",      ".vizer5.sav.tmp",   ".vizer5.sav.Ab12C.tmp",
      ".vizer5.sav.Ab-12C.tmp", ".other.Ab12Cd.tmp", "vizer5.sav.Ab12Cd",
  };
  for (const auto& name : stale) dir.write(name, "stale");
  for (const auto& name : kept) dir.write(name, "kept");
  const int held = ::open((dir.path() / kept[0]).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  save("new");
  ::close(held);
  std::vector<std::string> expected = kept;
  expected.push_back("vizer5.sav");
  std::vector<std::string> found = names();
  std::sort(expected.begin(), expected.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
}

// A file that stood under the name but could not be read is never written
// over: the save keeps it beside the new one, under a name no other file has.
TEST_F(PosixFiles, AFileThatCouldNotBeReadIsKeptAside) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root from reading";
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
    if (c.linked)
      std::filesystem::create_hard_link(dir.path() / "vizer5.sav", dir.path() / "other");
    // Writable, but not readable.
    ASSERT_EQ(::chmod((dir.path() / "vizer5.sav").c_str(), 0200), 0);
    PosixFileSystem game_files(dir.path().string());
    EXPECT_EQ(failure_of([&] { game_files.open_input("vizer5.sav"); }),
              failure::path_file_access_error);

    auto out = game_files.open_output("vizer5.sav");
    out->write("new");
    EXPECT_EQ(out->commit().kept_unreadable_as, c.kept);
    EXPECT_EQ(dir.read("vizer5.sav"), "new");
    EXPECT_EQ(status_of("vizer5.sav").st_mode & 0777, 0600u);
    ASSERT_EQ(::chmod((dir.path() / c.kept).c_str(), 0600), 0);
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
