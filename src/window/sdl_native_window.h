#pragma once
// SDL's window as the system services name it (platform/native_window.h).

#include <SDL.h>

#include "platform/native_window.h"

namespace vizer {

NativeWindow native_window_of(SDL_Window* window);

}  // namespace vizer
