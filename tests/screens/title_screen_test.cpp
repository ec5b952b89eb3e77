/*
 * Checks the title screen's drawing, its texts and the way it takes its key. TitleGame shows the
 * title in its constructor with a key already queued, so a test starts with the finished picture
 * and the recorded waits. The last test plays through TestGame instead, to see where control goes
 * after the title.
 */
#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include <string_view>

#include "screens/publisher_texts.h"
#include "support/native_file_system.h"
#include "support/test_game.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

// The title screen as start-up shows it, waiting for its key.
struct TitleGame {
  // Members are built in this order: files needs the path of dir, and game needs both host and
  // files, so they can't be rearranged freely.
  testing::ScriptedHost host;
  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  Game game{host, files};

  TitleGame() {
    game.screen.set_mode(Mode::graphics);
    // The key has to be queued before the title is shown, since show_title_screen waits for one
    // before it returns.
    host.type("x");
    show_title_screen(game);
  }
  int pixel(int x, int y) const { return game.screen.pixel(x, y); }
};

struct PixelCase {
  const char* what;
  int x, y;
  int colour;
};

TEST(TitleScreen, FrameLetteringAndBox) {
  const TitleGame t;
  // Points on a line are paired with points beside it, so a shape that is filled in or shifted
  // fails as well as a missing one. At the cut corner, for instance, (4, 4) is white while (2, 2)
  // stays black.
  const PixelCase cases[] = {
      {"outer frame, top", 320, 0, 15},
      {"outer frame, right", 639, 240, 15},
      {"outer frame, bottom", 320, 459, 15},
      {"outer frame, left", 0, 240, 15},
      {"outer frame, top-left diagonal", 4, 4, 15},
      {"cut-off corner", 2, 2, 0},
      {"inner frame, top", 320, 12, 15},
      {"inner frame, left", 12, 240, 15},
      {"inner frame, right", 628, 240, 15},
      {"inner frame, bottom", 320, 447, 15},
      {"band, top", 320, 6, 1},
      {"band, left", 6, 240, 1},
      {"band, right", 634, 240, 1},
      {"band, bottom", 320, 453, 1},
      {"band, top-left corner", 6, 5, 1},
      {"inside the inner frame", 20, 20, 0},
      {"below the frame", 320, 470, 0},
      {"V, left arm", 100, 200, 4},
      {"V, notch", 130, 200, 0},
      {"V, point", 130, 230, 4},
      {"V, right arm top", 180, 125, 4},
      {"I, stem", 218, 150, 4},
      {"Z, diagonal", 294, 156, 4},
      {"E, stem", 358, 156, 4},
      {"E, between the bars", 390, 170, 0},
      {"R, stem", 446, 170, 4},
      {"R, counter", 470, 140, 0},
      {"R, leg", 490, 186, 4},
      {"box, top", 300, 196, 15},
      {"box, bottom", 300, 240, 15},
      {"box, left", 200, 200, 15},
      {"box, right", 506, 200, 15},
  };
  for (const PixelCase& c : cases) {
    EXPECT_EQ(t.pixel(c.x, c.y), c.colour) << c.what << " (" << c.x << "," << c.y << ")";
  }
  // The outer frame's bottom line is at y 459, so everything from 460 down must be black.
  for (int y = 460; y < Screen::height; ++y) {
    for (int x = 0; x < Screen::width; ++x) ASSERT_EQ(t.pixel(x, y), 0) << x << "," << y;
  }
}

TEST(TitleScreen, Texts) {
  const TitleGame t;
  const Screen& s = t.game.screen;
  EXPECT_TRUE(testing::cells_show(s, 3, 5, "VOL I - 5", 15));
  // The three leading blanks are compared too, so the date itself begins at column 63.
  EXPECT_TRUE(testing::cells_show(s, 3, 60, "   March 13, 1995", 15));
  EXPECT_TRUE(testing::cells_show(s, 14, 36, "QUORVELLE Crossword", 15));
  EXPECT_TRUE(testing::cells_show(s, 15, 29, publisher::title_notice, 15));
  EXPECT_TRUE(testing::cells_show(s, 18, 28, publisher::freeware_line, 15));
  EXPECT_TRUE(testing::cells_show(s, 19, 27, publisher::sharing_line, 15));
  EXPECT_TRUE(testing::cells_show(s, 21, 7, publisher::reproduction_notice, 15));
  EXPECT_TRUE(testing::cells_show(s, 27, 50, "Press Any Key...", 15));
}

// One key ends the title; on return the title's inner viewport is still
// current, so start-up's clear empties the inside and keeps the frame.
TEST(TitleScreen, WaitsForOneKeyAndLeavesItsViewport) {
  TitleGame t;
  // Comparing the whole list proves that the title waited once and for nothing else; the empty key
  // queue shows that it used up the x.
  EXPECT_EQ(t.host.waits, std::vector{WaitFor::title});
  EXPECT_EQ(t.host.keys_left(), 0u);
  t.game.screen.clear_viewport();
  // This point was red, in the left arm of the V, before the clear. The band at (320, 6) and the
  // inner frame at (320, 12) lie outside the viewport and keep their colours.
  EXPECT_EQ(t.pixel(100, 200), 0);
  EXPECT_EQ(t.pixel(320, 6), 1);
  EXPECT_EQ(t.pixel(30, 40), 0);
  EXPECT_EQ(t.pixel(29, 40), 0);
  EXPECT_EQ(t.pixel(320, 12), 15);
}

TEST(TitleScreen, EscDoesNotQuit) {
  testing::TestGame t;
  t.host.type("\x1b");
  EXPECT_FALSE(t.play().has_value());
  // Esc is the one scripted key and goes to the title. A last wait of poll shows that the game
  // went on into play.
  EXPECT_EQ(t.host.waits.back(), WaitFor::poll);
}

}  // namespace
}  // namespace vizer
