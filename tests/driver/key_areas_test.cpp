// What a key in play reports as changed: close to the pixels it really
// changed, so that a window sends no more than it must.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/changed_areas.h"
#include "driver/key_loop.h"
#include "host/keystroke.h"
#include "support/board_fixture.h"

namespace vizer {
namespace {

using keystroke::cursor_key;
using keystroke::CursorKey;

struct KeyAreas {
  long changed = 0;   // pixels whose colour changed
  long reported = 0;  // pixels of the areas the present reported
  std::vector<FrameRect> areas;
};

KeyAreas areas_of_key(testing::BoardGame& game, const std::string& key) {
  const std::vector<std::uint8_t> before(game.screen().pixels().begin(),
                                         game.screen().pixels().end());
  const std::size_t presents = game.host.presents.size();
  dispatch_key(game.game, key);
  game.screen().present_changes();
  KeyAreas result;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] != game.screen().pixels()[i]) ++result.changed;
  }
  if (game.host.presents.size() > presents) result.areas = game.host.presents.back();
  for (const FrameRect& area : result.areas) result.reported += long{area.width} * area.height;
  return result;
}

// In the order played, from the board as it starts: moves (one wrapping round
// the row), letters (one over another), the space bar and the clue keys.
TEST(KeyAreas, AreAtMostThreeTimesThePixelsTheKeyChanged) {
  testing::BoardGame game;
  game.screen().present_changes();
  const std::vector<std::string> keys = {cursor_key(CursorKey::right),
                                         "A",
                                         "W",
                                         " ",
                                         cursor_key(CursorKey::left),
                                         cursor_key(CursorKey::down),
                                         "M",
                                         "+",
                                         "-",
                                         "[",
                                         "+",
                                         "]"};
  for (const std::string& key : keys) {
    const KeyAreas areas = areas_of_key(game, key);
    ASSERT_GT(areas.changed, 0) << "key " << key;
    EXPECT_LE(areas.reported, area_per_changed_element * areas.changed)
        << "key " << key << ": " << areas.reported << " pixels for " << areas.changed;
  }
}

// "+" with Across active prints the Down box again as it was: nothing of it
// is reported, only the Across box.
TEST(KeyAreas, ABoxPrintedAgainUnchangedIsNotReported) {
  testing::BoardGame game;
  game.screen().present_changes();
  const KeyAreas areas = areas_of_key(game, "+");
  ASSERT_FALSE(areas.areas.empty());
  // Text row 24, the Across box's middle row, is pixel rows 368 to 383.
  for (const FrameRect& area : areas.areas) {
    EXPECT_GE(area.y, 368);
    EXPECT_LE(area.y + area.height, 384) << "an area outside the Across box's row";
  }
}

}  // namespace
}  // namespace vizer
