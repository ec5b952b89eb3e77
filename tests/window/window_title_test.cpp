// Messages in the title bar come and go by themselves: a timed one when its
// time is up, a warning at the next key, and a later message is never cut
// short by the timer of an earlier one.

#include "window/window_title.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace vizer {
namespace {

using namespace std::chrono_literals;

class WindowTitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL's window-less driver: a window with a title, and no display needed.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("Vizer", 0, 0, 64, 48, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::string title() const { return SDL_GetWindowTitle(window_); }

  // Hands every event to the title for a while, as the game's event loop does.
  void run_events_for(std::chrono::milliseconds how_long, WindowTitle& window_title) {
    const auto until = std::chrono::steady_clock::now() + how_long;
    while (std::chrono::steady_clock::now() < until) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, 10) == 1) window_title.handle(event);
    }
  }

  SDL_Window* window_ = nullptr;
};

TEST_F(WindowTitleTest, ATimedMessageGoesWhenItsTimeIsUp) {
  WindowTitle window_title(window_);
  window_title.show_for("saved vizer-0001.png", 50ms);
  EXPECT_EQ(title(), "Vizer - saved vizer-0001.png");
  window_title.key_pressed();
  EXPECT_EQ(title(), "Vizer - saved vizer-0001.png");
  run_events_for(300ms, window_title);
  EXPECT_EQ(title(), "Vizer");
}

TEST_F(WindowTitleTest, AWarningStaysUntilAKey) {
  WindowTitle window_title(window_);
  window_title.show_for("saved vizer-0001.png", 50ms);
  window_title.show_until_key("vizer5.sav cannot be read");
  run_events_for(300ms, window_title);
  EXPECT_EQ(title(), "Vizer - vizer5.sav cannot be read");
  window_title.key_pressed();
  EXPECT_EQ(title(), "Vizer");
}

TEST_F(WindowTitleTest, ALaterMessageKeepsItsOwnTime) {
  WindowTitle window_title(window_);
  window_title.show_for("saved vizer-0001.png", 50ms);
  window_title.show_for("saved vizer-0002.png", 10s);
  run_events_for(300ms, window_title);
  EXPECT_EQ(title(), "Vizer - saved vizer-0002.png");
}

}  // namespace
}  // namespace vizer
