// A full disk, as POSIX systems give one to write to.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "png/png_writer.h"

namespace vizer {
namespace {

// The screenshot's message is built around the reason alone, so the writer
// must give the disk's words and nothing more.
TEST(Screenshot, AFullDiskGivesTheDisksReasonAlone) {
  std::FILE* full = std::fopen("/dev/full", "wb");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(write_png(full, Frame{4, 2, std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}}),
            std::optional<std::string>("No space left on device"));
}

}  // namespace
}  // namespace vizer
