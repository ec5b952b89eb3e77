#pragma once
// Messages in the window's title bar: "Vizer - saved vizer-0001.png" for a
// few seconds after a screenshot, a warning until the player's next key. The
// plain title "Vizer" comes back by itself: a timer posts an event when the
// time is up, so the window goes on sleeping in its event wait meanwhile.

#include <SDL.h>

#include <chrono>
#include <string>
#include <string_view>

namespace vizer {

class WindowTitle {
 public:
  // The title whenever no message is on show.
  static constexpr std::string_view plain = "Vizer";

  explicit WindowTitle(SDL_Window* window);
  ~WindowTitle();
  WindowTitle(const WindowTitle&) = delete;
  WindowTitle& operator=(const WindowTitle&) = delete;

  // Each message replaces the one before.
  void show_for(std::string_view message, std::chrono::milliseconds how_long);
  void show_until_key(std::string_view message);

  // The event loop hands over every key pressed, and every event: handle()
  // takes the timer's own (returning true) and puts the plain title back.
  void key_pressed();
  bool handle(const SDL_Event& event);

 private:
  void show(std::string_view message);
  void show_plain();
  void cancel_timer();

  SDL_Window* window_;
  SDL_TimerID timer_ = 0;
  Uint64 ends_at_ = 0;  // when the timed message on show goes, in SDL's ticks
  bool until_key_ = false;
};

// "Vizer - message".
std::string title_with(std::string_view message);

}  // namespace vizer
