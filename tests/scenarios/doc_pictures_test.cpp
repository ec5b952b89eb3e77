// The pictures in docs/pictures/ (the README's and the players' guide's)
// against what the build makes of the scripts beside them: the same set of
// pictures, each with the same size, palette and colour numbers. When the
// game's screens change on purpose, tools/make_doc_pictures.sh refreshes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "output/frame.h"
#include "support/golden_image.h"
#include "support/png_file.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;
using testing::PngFile;
using testing::read_png_file;

const fs::path committed_dir = fs::path(VIZER_SOURCE_DIR) / "docs" / "pictures";
const fs::path built_dir = fs::path(VIZER_BINARY_DIR) / "pictures";
constexpr const char* refresh_hint = "; tools/make_doc_pictures.sh refreshes docs/pictures/";

std::set<std::string> pictures_in(const fs::path& dir) {
  std::set<std::string> names;
  if (!fs::is_directory(dir)) return names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(DocPictures, CommittedSetIsWhatTheScriptsShoot) {
  const auto built = pictures_in(built_dir);
  ASSERT_FALSE(built.empty()) << "no pictures in " << built_dir.string()
                              << " (the vizer_pictures target makes them)";
  EXPECT_EQ(pictures_in(committed_dir), built) << refresh_hint;
}

TEST(DocPictures, EachEqualsItsShotPixelForPixel) {
  for (const auto& name : pictures_in(committed_dir)) {
    SCOPED_TRACE(name);
    const PngFile committed = read_png_file((committed_dir / name).string());
    const PngFile built = read_png_file((built_dir / name).string());
    ASSERT_TRUE(committed.ok);
    if (!built.ok) continue;  // reported by the set comparison
    ASSERT_EQ(committed.width, built.width) << refresh_hint;
    ASSERT_EQ(committed.height, built.height) << refresh_hint;
    EXPECT_EQ(committed.palette, built.palette) << refresh_hint;
    const auto difference =
        testing::difference_of(Frame{committed.width, committed.height, committed.pixels},
                               Frame{built.width, built.height, built.pixels});
    EXPECT_EQ(difference.count, 0)
        << "pixels differ within (" << difference.left << "," << difference.top << ")-("
        << difference.right << "," << difference.bottom << ")" << refresh_hint;
  }
}

}  // namespace
}  // namespace vizer
