// The floor under the window's key figure: a bare SDL window with no game
// behind it, that does the least a front-end must do for the same key. It
// takes the key event from SDL's queue and converts and sends the very areas
// that the game's present gives for that key, through the same drawing of
// the same scaling (window/frame_drawing.h), with SDL_UpdateWindowSurfaceRects:
// the frames and areas are recorded from the game before the timing starts.
// Timed as BM_WindowKey is (bench/window/key_latency_bench.cpp), with the same
// arguments, from pushing the event to the return of the call that sends the
// pixels; bench/run shows the window's figure against this one.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "driver/key_loop.h"
#include "host/keystroke.h"
#include "output/frame.h"
#include "support/board_fixture.h"
#include "support/native_file_system.h"
#include "support/temp_dir.h"
#include "window/frame_drawing.h"
#include "window_keys.h"

namespace vizer {
namespace {

using bench::Clock;
using bench::IterationTimes;
using bench::KeyPair;

// What a key changed: the frame after it and the areas its present gave.
struct RecordedKey {
  Frame after;
  std::vector<FrameRect> areas;
  long changed = 0;  // pixels that really changed
};

class RecordingHost : public Host {
 public:
  void present(const Screen&, std::span<const FrameRect> changed) override {
    areas.assign(changed.begin(), changed.end());
  }
  WaitResult wait(WaitFor) override { return {WaitResult::Kind::script_used_up, {}, 0, 0}; }
  std::vector<FrameRect> areas;
};

// The board, the keys set up, then each of the pair of keys as the game
// presents it.
std::array<RecordedKey, 2> record_keys(const KeyPair& key, Frame& board) {
  RecordingHost host;
  testing::TempDir dir;
  NativeFileSystem files(dir.path().string());
  Game game(host, files);
  testing::enter_board_screen(game);
  for (const char* c = key.before; *c != '\0'; ++c) {
    dispatch_key(game, keystroke::upper_case(std::string(1, *c)));
  }
  game.screen.present_changes();
  board = frame_of(game.screen);
  std::array<RecordedKey, 2> recorded;
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    const Frame before = frame_of(game.screen);
    const std::string keystroke =
        key.arrow[i] == SDLK_RIGHT  ? keystroke::cursor_key(keystroke::CursorKey::right)
        : key.arrow[i] == SDLK_LEFT ? keystroke::cursor_key(keystroke::CursorKey::left)
                                    : keystroke::upper_case(key.text[i]);
    host.areas.clear();
    dispatch_key(game, keystroke);
    game.screen.present_changes();
    recorded[i].after = frame_of(game.screen);
    recorded[i].areas = host.areas;
    for (std::size_t p = 0; p < before.pixels.size(); ++p) {
      if (before.pixels[p] != recorded[i].after.pixels[p]) ++recorded[i].changed;
    }
  }
  return recorded;
}

void BM_FloorKey(benchmark::State& state) {
  if (!bench::has_display(state)) return;
  const KeyPair& key = bench::key_of_argument(state);
  Frame board;
  const std::array<RecordedKey, 2> recorded = record_keys(key, board);

  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  const WindowStart start = bench::start_of_arguments(state);
  const int scale = start.scale.value_or(1);
  SDL_Window* window = SDL_CreateWindow(
      "Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width * scale,
      Screen::height * scale,
      SDL_WINDOW_RESIZABLE | (start.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  FrameDrawer drawer(start.scaling);
  const auto draw_whole = [&] {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    drawer.draw(board, *surface);
    SDL_UpdateWindowSurface(window);
  };
  draw_whole();
  bench::settle(draw_whole);
  std::vector<SDL_Rect> sent;
  int which = 0;
  IterationTimes times;
  for (auto _ : state) {
    const auto begin = Clock::now();
    bench::push_key(key, which);
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
      if (event.type != SDL_KEYDOWN && event.type != SDL_TEXTINPUT) continue;
      const RecordedKey& shown = recorded[static_cast<std::size_t>(which)];
      SDL_Surface* surface = SDL_GetWindowSurface(window);
      sent.clear();
      for (const FrameRect& area : shown.areas) {
        const SDL_Rect rect = drawer.draw_area(shown.after, *surface, area);
        if (rect.w > 0 && rect.h > 0) sent.push_back(rect);
      }
      SDL_UpdateWindowSurfaceRects(window, sent.data(), static_cast<int>(sent.size()));
    }
    times.add(Clock::now() - begin, state);
    which = 1 - which;
  }
  times.report(state);
  long areas = 0;
  for (const FrameRect& area : recorded[0].areas) areas += long{area.width} * area.height;
  state.counters["area_px"] = static_cast<double>(areas);
  state.counters["changed_px"] = static_cast<double>(recorded[0].changed);
  state.counters["areas"] = static_cast<double>(recorded[0].areas.size());
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(BM_FloorKey)->Apply(bench::key_arguments)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vizer
