#include "window/not_started.h"

#include <SDL.h>

#include <iostream>
#include <string>

#include "window/window_title.h"

namespace vizer {
namespace {

// The message, in a box titled as the game's window, until it is dismissed.
void show_in_message_box(const std::string& message) {
  // Where there is no display at all, SDL finds nothing to show it on and
  // says so; standard error has it all the same.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(WindowTitle::plain).c_str(),
                           message.c_str(), nullptr);
}

}  // namespace

int end_early(const EarlyEnd& end) {
  std::cout << end.output;
  std::cerr << end.error;
  if (!end.message_box.empty()) show_in_message_box(end.message_box);
  return end.status;
}

}  // namespace vizer
