// What the journal keeps on Windows besides what every system keeps
// (tests/platform/journal_storage_test.cpp).

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "support/native_file_system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

// Hidden, as the game's own business; and begun anew over itself, which a
// hidden file lets no plain overwrite do.
TEST(WindowsJournal, IsHiddenAndBegunAnewOverItself) {
  testing::TempDir dir;
  const std::string journal(journal_file_name);
  NativeJournalStorage storage(dir.path().string());
  for (const char* bytes : {"a first journal, the longer", "second"}) {
    ASSERT_EQ(storage.begin(bytes), 0);
    EXPECT_EQ(dir.read(journal), bytes);
    EXPECT_NE(GetFileAttributesW((dir.path() / journal).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  }
}

}  // namespace
}  // namespace vizer
