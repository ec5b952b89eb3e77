#include "window/not_started.h"

#include <SDL.h>

#include <iostream>

#include "window/window_title.h"

namespace vizer {

void show_in_message_box(const std::string& message) {
  // Where there is no display at all, SDL finds nothing to show it on and
  // says so; standard error has it all the same.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(WindowTitle::plain).c_str(),
                           message.c_str(), nullptr);
}

void say_not_started(const std::string& message, bool from_the_desktop) {
  std::cerr << "vizer: " << message << "\n";
  if (from_the_desktop) show_in_message_box(message);
}

}  // namespace vizer
