// The window's cost of one key: from the key event to the return of the
// call that sends the changed pixels to the display, in a real window. Run
// by bench/run under Xvfb; it needs a display.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "desktop/system.h"
#include "driver/game_runner.h"
#include "driver/key_loop.h"
#include "host/keystroke.h"
#include "posix/posix_file_system.h"
#include "support/board_fixture.h"
#include "support/temp_dir.h"
#include "window/game_window.h"
#include "window/real_num_lock.h"
#include "window/sdl_host.h"
#include "window/window_title.h"

namespace vizer {
namespace {

using Clock = std::chrono::steady_clock;

struct WindowGame {
  WindowGame()
      : window(WindowStart{}),
        num_lock(window.sdl_window()),
        title(window.sdl_window()),
        host(window, num_lock, event, 0, title,
             ScreenshotPlace{Folder{"."}, system_folders(), system_files()}) {
    testing::enter_board_screen(runner.game());
    runner.game().screen.present_changes();
  }

  GameWindow window;
  RealNumLock num_lock;
  Uint32 event = SDL_RegisterEvents(1);
  WindowTitle title;
  SdlHost host;
  testing::TempDir dir;
  PosixFileSystem files{dir.path().string()};
  GameRunner runner{host, files};
};

// Lets the window manager and the X server settle after a change of size.
void settle(GameWindow& window) {
  const auto until = Clock::now() + std::chrono::milliseconds(500);
  SDL_Event event;
  while (Clock::now() < until) {
    while (SDL_PollEvent(&event) == 1) {
      if (event.type == SDL_WINDOWEVENT) {
        window.note_resized();
        window.note_exposed();
      }
    }
    window.refresh();
    SDL_Delay(10);
  }
}

void press(SDL_Keycode sym, SDL_Scancode scancode) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = scancode;
  event.key.state = SDL_PRESSED;
  SDL_PushEvent(&event);
}

// scale 0: full screen.
void key_to_update(benchmark::State& state, int scale) {
  if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("needs a display");
    return;
  }
  auto game = std::make_unique<WindowGame>();
  if (scale == 0) {
    game->window.toggle_fullscreen();
  } else {
    SDL_SetWindowSize(game->window.sdl_window(), Screen::width * scale, Screen::height * scale);
  }
  settle(game->window);
  Game& g = game->runner.game();
  bool right = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    press(right ? SDLK_RIGHT : SDLK_LEFT, right ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT);
    for (const Input& input : game->host.wait(WaitFor::poll).inputs) {
      dispatch_key(g, keystroke::upper_case(input.keystroke));
    }
    g.screen.present_changes();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    right = !right;
  }
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(game->window.sdl_window(), &w, &h);
  state.counters["window_w"] = w;
  state.counters["window_h"] = h;
}

void BM_WindowKeyToUpdate(benchmark::State& state) {
  key_to_update(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WindowKeyToUpdate)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WindowKeyToUpdateFullScreen(benchmark::State& state) {
  key_to_update(state, 0);
}
BENCHMARK(BM_WindowKeyToUpdateFullScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vizer
