/*
 * Checks that the picture a host builds up from what the screen presents stays equal to the
 * screen's own. A single Screen draws on a ShadowHost; after each drawing, poll_key gets the
 * changes presented, and the shadow's frame is compared with frame_of. The drawings run in order
 * on the same screen, so the mode, viewport and cursor left by one are the starting point of the
 * next.
 */
#include "output/presented_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/native_file_system.h"
#include "support/shadow_host.h"

namespace vizer {
namespace {

using testing::ShadowHost;

struct Drawing {
  const char* name;
  std::function<void(Screen&)> draw;
};

// Every way of drawing, each presented on its own: a way whose pixels the
// screen did not report would leave the host's copy behind.
TEST(PresentedFrame, EveryWayOfDrawingIsReportedWhereItDrew) {
  const std::vector<Drawing> drawings = {
      {"plot",
       [](Screen& s) {
         s.plot({5, 7}, 4);
       }},
      {"line",
       [](Screen& s) {
         s.draw_line({3, 400}, {630, 20}, 2);
       }},
      {"box",
       [](Screen& s) {
         s.draw_box({50, 60}, {70, 90}, 9);
       }},
      {"fill box",
       [](Screen& s) {
         s.fill_box({200, 200}, {260, 230}, 5);
       }},
      {"flood fill",
       [](Screen& s) {
         // Starts inside the box drawn two steps earlier, whose outline in colour 9 bounds the
         // fill.
         s.flood_fill({60, 75}, 12, 9);
       }},
      {"viewport with fill and border",
       [](Screen& s) { s.set_viewport(300, 300, 400, 350, 3, 14); }},
      {"clear viewport", [](Screen& s) { s.clear_viewport(); }},
      {"turtle", [](Screen& s) { s.draw_turtle("c4bu90r30d30l30u30"); }},
      {"text",
       [](Screen& s) {
         s.reset_viewport();
         s.locate(5, 10);
         s.set_text_colour(11);
         s.print_text("Across", false);
       }},
      {"text that scrolls",
       [](Screen& s) {
         // Six letters from column 75 end exactly in column 80.
         s.locate(30, 75);
         s.print_text("scroll", true);
       }},
      {"clear screen", [](Screen& s) { s.clear_screen(); }},
      {"text mode",
       [](Screen& s) {
         s.set_mode(Mode::text);
         s.locate(3, 4);
         s.print_text("end", false);
       }},
      {"text mode, one cell",
       [](Screen& s) {
         s.locate(25, 80);
         s.print_text("x", false);
       }},
  };
  ShadowHost host;
  NativeFileSystem files("/nonexistent");
  Screen screen(host, files);
  screen.set_mode(Mode::graphics);
  std::vector<int> failures;
  screen.set_failure_trap([&](int number) { failures.push_back(number); });
  // One key more than there are drawings: one for the poll before the loop and one for each poll
  // in it.
  for (std::size_t i = 0; i <= drawings.size(); ++i) host.type("k");
  screen.poll_key();
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.name);
    drawing.draw(screen);
    screen.poll_key();
    const Frame now = frame_of(screen);
    // Sizes come first, since switching to text mode changes them.
    ASSERT_EQ(host.shadow.frame().width, now.width);
    ASSERT_EQ(host.shadow.frame().height, now.height);
    EXPECT_EQ(host.shadow.frame().pixels, now.pixels);
    // A drawing that failed could leave both frames unchanged and equal, so the comparison alone
    // would not notice it.
    EXPECT_EQ(failures, std::vector<int>{});
  }
}

}  // namespace
}  // namespace vizer
