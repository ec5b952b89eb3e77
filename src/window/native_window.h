#pragma once
// SDL's window as the system services name it (desktop/native_window.h).

#include <SDL.h>

#include "desktop/native_window.h"

namespace vizer {

NativeWindow native_window_of(SDL_Window* window);

}  // namespace vizer
