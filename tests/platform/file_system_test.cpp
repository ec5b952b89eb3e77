// What every file system of the game's keeps, whichever system it is on.

#include <gtest/gtest.h>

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

using testing::failure_of;
using testing::NativeFiles;
using testing::read_all;

TEST_F(NativeFiles, BadNamesAreRefused) {
  const std::vector<std::string> bad = {"",
                                        ".",
                                        "..",
                                        "../x",
                                        "a/b",
                                        "/etc/passwd",
                                        "x/",
                                        std::string("a\0b", 3),
                                        std::string(300, 'n')};
  for (const auto& name : bad) {
    EXPECT_EQ(open_input_failure(name), failure::bad_file_name) << name;
    EXPECT_EQ(open_output_failure(name), failure::bad_file_name) << name;
  }
  EXPECT_EQ(names(), std::vector<std::string>{});
}

TEST_F(NativeFiles, EveryByteRoundTrips) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  auto out = files.open_output("all");
  out->write(bytes);
  out->write(bytes);
  out->commit();
  auto in = files.open_input("all");
  EXPECT_EQ(read_all(*in), bytes + bytes);
  EXPECT_EQ(in->read_byte(), -1);
}

TEST_F(NativeFiles, ReadsAcrossBufferBoundaries) {
  std::string bytes(200'000, 'a');
  for (std::size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>(i % 251);
  dir.write("big", bytes);
  auto in = files.open_input("big");
  EXPECT_EQ(read_all(*in), bytes);
}

TEST_F(NativeFiles, MissingFileAndMissingDirectory) {
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::file_not_found);

  NativeFileSystem nowhere((dir.path() / "gone").string());
  EXPECT_EQ(failure_of([&] { nowhere.open_input("vizer5.sav"); }), failure::path_not_found);
  EXPECT_EQ(failure_of([&] { nowhere.open_output("vizer5.sav"); }), failure::path_not_found);

  dir.write("plain", "");
  NativeFileSystem in_a_file((dir.path() / "plain").string());
  EXPECT_EQ(failure_of([&] { in_a_file.open_input("vizer5.sav"); }), failure::path_not_found);
}

TEST_F(NativeFiles, AnUncommittedFileLeavesTheOldOneAndNoTrace) {
  dir.write("vizer5.sav", "old");
  files.open_output("vizer5.sav")->write("new");
  files.open_output("other");
  EXPECT_EQ(dir.read("vizer5.sav"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

TEST_F(NativeFiles, TheLongestNameCanBeWritten) {
  const std::string name(255, 'n');
  auto out = files.open_output(name);
  out->write("x");
  out->commit();
  EXPECT_EQ(dir.read(name), "x");
}

// A missing file, and a file that was read whatever it held, are replaced as
// usual: only a failed read keeps a file aside.
TEST_F(NativeFiles, OnlyAFailedReadKeepsAFileAside) {
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::file_not_found);
  EXPECT_EQ(save("first").kept_unreadable_as, "");

  dir.write("vizer5.sav", "\x1a damaged \xff\r\n");
  read_all(*files.open_input("vizer5.sav"));
  EXPECT_EQ(save("second").kept_unreadable_as, "");
  EXPECT_EQ(dir.read("vizer5.sav"), "second");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

// The bytes being written have no name until they are complete, or, where
// the system has no unnamed files, a hidden temporary's; the commit puts
// them in place and leaves nothing else.
TEST_F(NativeFiles, CommitReplacesTheOldFileAndLeavesNothingElse) {
  dir.write("vizer5.sav", "old");
  auto out = files.open_output("vizer5.sav");
  out->write("new");
  EXPECT_EQ(dir.read("vizer5.sav"), "old");
  const std::vector<std::string> during = names();
  if (testing::saves_without_a_name) {
    EXPECT_EQ(during, std::vector<std::string>{"vizer5.sav"});
  } else {
    ASSERT_EQ(during.size(), 2u);
    const std::string& temporary = during[0];
    EXPECT_TRUE(temporary.starts_with(".vizer5.sav.") && temporary.ends_with(".tmp")) << temporary;
    EXPECT_TRUE(testing::is_hidden(dir.path() / temporary));
  }
  out->commit();
  out.reset();
  EXPECT_EQ(dir.read("vizer5.sav"), "new");
  EXPECT_FALSE(testing::is_hidden(dir.path() / "vizer5.sav"));
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

// A symbolic link stays what it is, and the file it leads to, wherever that
// is, receives the save; a link that leads nowhere yet gets its file (but
// on Windows, where such a link stays what it is).
TEST_F(NativeFiles, ASymbolicLinkStaysAndItsFileReceivesTheSave) {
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
#ifndef _WIN32
      {"leading nowhere yet", {{"vizer5.sav", "sub/new.sav"}}, "sub/new.sav", false},
#endif
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path() / "sub");
    for (const auto& link : c.links) std::filesystem::remove(dir.path() / link.first);
    std::filesystem::create_directory(dir.path() / "sub");
    if (c.file_exists) dir.write(c.file, "old");
    for (const auto& [link, to] : c.links) {
      // Windows lets only some players make symbolic links, and wine makes
      // none (but the save into a POSIX one is tested in e2e.save_faults).
      if (!testing::make_symbolic_link(to, dir.path() / link)) {
        GTEST_SKIP() << "no symbolic link can be made here";
      }
    }

    const CommitReport report = save("new");
    EXPECT_EQ(report.durability_failure, 0);
    EXPECT_EQ(report.kept_unreadable_as, "");
    for (const auto& [link, to] : c.links) {
      ASSERT_TRUE(std::filesystem::is_symlink(dir.path() / link)) << link;
      EXPECT_EQ(std::filesystem::read_symlink(dir.path() / link),
                std::filesystem::path(to).make_preferred());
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

// Every name of a file with several hard links sees the save, whether the new
// bytes are fewer or more than the old.
TEST_F(NativeFiles, AFileOfSeveralLinksIsWrittenInPlace) {
  for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
           {"old bytes, many of them", "new"}, {"old", "new bytes, more of them"}}) {
    SCOPED_TRACE(before);
    std::filesystem::remove(dir.path() / "other");
    dir.write("vizer5.sav", before);
    std::filesystem::create_hard_link(dir.path() / "vizer5.sav", dir.path() / "other");
    const std::uint64_t file = testing::file_identity(dir.path() / "vizer5.sav");

    EXPECT_EQ(save(after).durability_failure, 0);
    EXPECT_EQ(dir.read("vizer5.sav"), after);
    EXPECT_EQ(dir.read("other"), after);
    EXPECT_EQ(testing::file_identity(dir.path() / "vizer5.sav"), file);
    EXPECT_EQ(testing::link_count(dir.path() / "other"), 2u);
    EXPECT_EQ(names().size(), 2u);
  }
}

// What a killed save left (a temporary of its own name pattern that no live
// game holds locked) goes at the next save; nothing else does, and another
// game's save in progress goes on.
TEST_F(NativeFiles, TheNextSaveSweepsAwayStaleTemporariesOnly) {
  const std::vector<std::string> stale = {".vizer5.sav.Ab12Cd.tmp", ".vizer5.sav.zzzzzz.tmp"};
  const std::vector<std::string> kept = {
      ".vizer5.sav.Xy34Zw.tmp",  // another game's, being written
      "vizer5.sav.backup",      ".vizer5.sav.tmp",   ".vizer5.sav.Ab12C.tmp",
      ".vizer5.sav.Ab-12C.tmp", ".other.Ab12Cd.tmp", "vizer5.sav.Ab12Cd",
  };
  for (const auto& name : stale) dir.write(name, "stale");
  for (const auto& name : kept) dir.write(name, "kept");
  const testing::LockedAsASave held(dir.path() / kept[0]);
  ASSERT_TRUE(held.ok());
  NativeFileSystem other_game(dir.path().string());
  auto other_save = other_game.open_output("vizer5.sav");
  other_save->write("other");

  save("new");
  std::vector<std::string> expected = kept;
  expected.push_back("vizer5.sav");
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> found = names();
  // The other game's temporary, still being written, where it has a name.
  std::vector<std::string> extra;
  std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(),
                      std::back_inserter(extra));
  EXPECT_LE(extra.size(), 1u);
  for (const auto& name : extra) {
    EXPECT_TRUE(name.starts_with(".vizer5.sav.") && name.ends_with(".tmp")) << name;
  }
  EXPECT_EQ(found.size(), expected.size() + extra.size());
  EXPECT_EQ(dir.read("vizer5.sav"), "new");

  other_save->commit();
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(dir.read("vizer5.sav"), "other");
}

// A file that stood under the name but could not be read is never written
// over: the save keeps it beside the new one, under a name no other file has.
TEST_F(NativeFiles, AFileThatCouldNotBeReadIsKeptAside) {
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
    NativeFileSystem game_files(dir.path().string());
    testing::Unreadable unreadable(dir.path() / "vizer5.sav");
    if (!unreadable.ok()) GTEST_SKIP() << "no file can be made unreadable here";
    EXPECT_EQ(failure_of([&] { game_files.open_input("vizer5.sav"); }),
              testing::Unreadable::failure);
    unreadable.tried();

    auto out = game_files.open_output("vizer5.sav");
    out->write("new");
    EXPECT_EQ(out->commit().kept_unreadable_as, c.kept);
    EXPECT_EQ(dir.read("vizer5.sav"), "new");
    testing::Unreadable::let_read(dir.path() / c.kept);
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
