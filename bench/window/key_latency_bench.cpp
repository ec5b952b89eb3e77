// The window's cost of one key: from the key event to the return of the call
// that sends the changed pixels to the display, in a real window, the game
// behind it (the host's wait, the key loop's action, the present). Its floor
// is bench/floor/key_floor.cpp, which sends the same areas without the game;
// bench/run runs the two in turn under Xvfb with openbox. Also: how many
// times Alt+Enter draws and sends the whole window.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "driver/game_runner.h"
#include "driver/key_loop.h"
#include "host/keystroke.h"
#include "platform/system.h"
#include "support/board_fixture.h"
#include "support/native_file_system.h"
#include "support/temp_dir.h"
#include "window/game_window.h"
#include "window/real_num_lock.h"
#include "window/sdl_host.h"
#include "window/window_title.h"
#include "window_keys.h"

namespace vizer {
namespace {

using bench::Clock;
using bench::IterationTimes;
using bench::KeyPair;

struct WindowGame {
  explicit WindowGame(const WindowStart& start)
      : window(start),
        num_lock(window.sdl_window()),
        title(window.sdl_window()),
        host(window, num_lock, event, 0, title,
             ScreenshotPlace{Folder{"."}, system_folders(), system_files()}, nullptr) {
    testing::enter_board_screen(runner.game());
    runner.game().screen.present_changes();
  }

  // What the window does for each key the host's wait brings.
  void take_keys() {
    Game& game = runner.game();
    for (const Input& input : host.wait(WaitFor::poll).inputs) {
      dispatch_key(game, keystroke::upper_case(input.keystroke));
    }
    game.screen.present_changes();
  }

  GameWindow window;
  RealNumLock num_lock;
  Uint32 event = SDL_RegisterEvents(1);
  WindowTitle title;
  SdlHost host;
  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  GameRunner runner{host, files};
};

void BM_WindowKey(benchmark::State& state) {
  if (!bench::has_display(state)) return;
  auto game = std::make_unique<WindowGame>(bench::start_of_arguments(state));
  bench::settle([&] {
    game->window.note_resized();
    game->window.note_exposed();
    game->window.refresh();
  });
  const KeyPair& key = bench::key_of_argument(state);
  for (const char* c = key.before; *c != '\0'; ++c) {
    dispatch_key(game->runner.game(), keystroke::upper_case(std::string(1, *c)));
  }
  game->runner.game().screen.present_changes();
  int which = 0;
  IterationTimes times;
  for (auto _ : state) {
    const auto start = Clock::now();
    bench::push_key(key, which);
    game->take_keys();
    times.add(Clock::now() - start, state);
    which = 1 - which;
  }
  times.report(state);
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(game->window.sdl_window(), &w, &h);
  state.counters["window_w"] = w;
  state.counters["window_h"] = h;
}

BENCHMARK(BM_WindowKey)
    ->Apply(bench::key_arguments)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Alt+Enter on the window in the scaling given: how many times the whole
// window is drawn and sent until it settles, in full screen and back.
void BM_WindowFullScreenToggle(benchmark::State& state) {
  if (!bench::has_display(state)) return;
  auto game = std::make_unique<WindowGame>(
      WindowStart{false, 1, state.range(0) == 0 ? Scaling::sharp : Scaling::integer});
  const auto take_events = [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
      if (event.type != SDL_WINDOWEVENT) continue;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) game->window.note_resized();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) game->window.note_exposed();
    }
    game->window.refresh();
  };
  bench::settle(take_events);
  int toggles = 0;
  const int draws_before = game->window.whole_draws();
  const int sends_before = game->window.whole_sends();
  for (auto _ : state) {
    game->window.toggle_fullscreen();
    ++toggles;
    // As the event loop does: events in batches, until the window manager
    // and the X server are done with the change.
    const auto until = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < until) {
      take_events();
      SDL_Delay(5);
    }
  }
  state.counters["draws_per_toggle"] =
      static_cast<double>(game->window.whole_draws() - draws_before) / toggles;
  state.counters["sends_per_toggle"] =
      static_cast<double>(game->window.whole_sends() - sends_before) / toggles;
}
BENCHMARK(BM_WindowFullScreenToggle)->Arg(0)->Arg(1)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vizer
