#include "window/window_title.h"

namespace vizer {
namespace {

Uint32 time_up_event() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// On SDL's timer thread: only posts the event.
Uint32 post_time_up(Uint32, void*) {
  SDL_Event event{};
  event.type = time_up_event();
  SDL_PushEvent(&event);
  return 0;  // once
}

}  // namespace

std::string title_with(std::string_view message) {
  // Plain ASCII: SDL converts the title for X11 through the C library's
  // locale, which is "C" in this program, and there a dash outside ASCII
  // would leave the title bar unchanged.
  return std::string(WindowTitle::plain) + " - " + std::string(message);
}

WindowTitle::WindowTitle(SDL_Window* window) : window_(window) {
  SDL_InitSubSystem(SDL_INIT_TIMER);
}

WindowTitle::~WindowTitle() {
  cancel_timer();
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

void WindowTitle::show_for(std::string_view message, std::chrono::milliseconds how_long) {
  show(message);
  const auto milliseconds = static_cast<Uint32>(how_long.count());
  // On SDL's clock, which is the one its timers keep.
  ends_at_ = SDL_GetTicks64() + milliseconds;
  timer_ = SDL_AddTimer(milliseconds, post_time_up, nullptr);
  // Without a timer the message stays until the next key instead.
  until_key_ = timer_ == 0;
}

void WindowTitle::show_until_key(std::string_view message) {
  show(message);
  until_key_ = true;
}

void WindowTitle::key_pressed() {
  if (until_key_) show_plain();
}

bool WindowTitle::handle(const SDL_Event& event) {
  if (event.type != time_up_event()) return false;
  // An earlier message's timer may have fired just before it was removed.
  if (!until_key_ && SDL_GetTicks64() >= ends_at_) show_plain();
  return true;
}

void WindowTitle::show(std::string_view message) {
  cancel_timer();
  SDL_SetWindowTitle(window_, title_with(message).c_str());
}

void WindowTitle::show_plain() {
  cancel_timer();
  until_key_ = false;
  SDL_SetWindowTitle(window_, std::string(plain).c_str());
}

void WindowTitle::cancel_timer() {
  if (timer_ != 0) SDL_RemoveTimer(timer_);
  timer_ = 0;
}

}  // namespace vizer
