// The window's cost of one key, against its floor. From the key event to the
// return of the call that sends the changed pixels to the display, in a real
// window: BM_WindowKey runs the game (the host's wait, the key loop's
// action, the present); BM_FloorKey is a bare SDL window that only converts
// and sends the very areas the game changed for that key, from frames
// recorded beforehand, through the same drawing of the same scaling. Each
// takes its arguments as scaling (0 sharp, 1 integer), window (0 full
// screen, 2 a window of twice the frame) and key (0 a cursor key, 1 a letter,
// 2 a clue key). Run by bench/run under Xvfb with openbox; it needs a display.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "desktop/system.h"
#include "driver/game_runner.h"
#include "driver/key_loop.h"
#include "host/keystroke.h"
#include "posix/posix_file_system.h"
#include "support/board_fixture.h"
#include "support/temp_dir.h"
#include "window/frame_drawing.h"
#include "window/game_window.h"
#include "window/real_num_lock.h"
#include "window/sdl_host.h"
#include "window/window_title.h"

namespace vizer {
namespace {

using Clock = std::chrono::steady_clock;

// Each kind of key as two that undo each other, pressed in turn, and the
// keys that set the board up for them.
struct KeyPair {
  std::array<const char*, 2> text;  // typed as text ("" for an arrow)
  std::array<SDL_Keycode, 2> arrow;
  const char* before;  // typed once first
};

const std::array<KeyPair, 3> key_pairs = {{
    {{"", ""}, {SDLK_RIGHT, SDLK_LEFT}, ""},
    {{"w", "a"}, {0, 0}, "a"},  // a letter over a letter
    {{"+", "-"}, {0, 0}, ""},
}};

// Each iteration's time, and their median as a counter: the mean that
// Google Benchmark reports takes in every hiccup of a busy machine.
class IterationTimes {
 public:
  void add(Clock::duration time, benchmark::State& state) {
    const double seconds = std::chrono::duration<double>(time).count();
    state.SetIterationTime(seconds);
    times_.push_back(seconds * 1e6);
  }
  void report(benchmark::State& state) {
    if (times_.empty()) return;
    std::nth_element(times_.begin(),
                     times_.begin() + static_cast<std::ptrdiff_t>(times_.size() / 2), times_.end());
    state.counters["median_us"] = times_[times_.size() / 2];
  }

 private:
  std::vector<double> times_;
};

bool has_display(benchmark::State& state) {
  if (SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr) return true;
  state.SkipWithError("needs a display");
  return false;
}

Scaling scaling_of_argument(const benchmark::State& state) {
  return state.range(0) == 0 ? Scaling::sharp : Scaling::integer;
}

WindowStart start_of_arguments(const benchmark::State& state) {
  const auto scale = static_cast<int>(state.range(1));
  return WindowStart{scale == 0, scale == 0 ? std::nullopt : std::optional<int>(scale),
                     scaling_of_argument(state)};
}

const KeyPair& key_of_argument(const benchmark::State& state) {
  return key_pairs[static_cast<std::size_t>(state.range(2))];
}

void push_key(const KeyPair& key, int which) {
  SDL_Event event{};
  const auto i = static_cast<std::size_t>(which);
  if (key.arrow[i] != 0) {
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key.arrow[i];
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key.arrow[i]);
    event.key.state = SDL_PRESSED;
  } else {
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, key.text[i], sizeof event.text.text);
  }
  SDL_PushEvent(&event);
}

// The window manager and the X server settle after the window opened.
template <class OnWindowEvent>
void settle(OnWindowEvent on_window_event) {
  const auto until = Clock::now() + std::chrono::milliseconds(500);
  SDL_Event event;
  while (Clock::now() < until) {
    while (SDL_PollEvent(&event) == 1) {
      if (event.type == SDL_WINDOWEVENT) on_window_event();
    }
    SDL_Delay(10);
  }
}

struct WindowGame {
  explicit WindowGame(const WindowStart& start)
      : window(start),
        num_lock(window.sdl_window()),
        title(window.sdl_window()),
        host(window, num_lock, event, 0, title,
             ScreenshotPlace{Folder{"."}, system_folders(), system_files()}) {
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
  PosixFileSystem files{dir.path().string()};
  GameRunner runner{host, files};
};

void BM_WindowKey(benchmark::State& state) {
  if (!has_display(state)) return;
  auto game = std::make_unique<WindowGame>(start_of_arguments(state));
  settle([&] {
    game->window.note_resized();
    game->window.note_exposed();
    game->window.refresh();
  });
  const KeyPair& key = key_of_argument(state);
  for (const char* c = key.before; *c != '\0'; ++c) {
    dispatch_key(game->runner.game(), keystroke::upper_case(std::string(1, *c)));
  }
  game->runner.game().screen.present_changes();
  int which = 0;
  IterationTimes times;
  for (auto _ : state) {
    const auto start = Clock::now();
    push_key(key, which);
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
  PosixFileSystem files(dir.path().string());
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
  if (!has_display(state)) return;
  const KeyPair& key = key_of_argument(state);
  Frame board;
  const std::array<RecordedKey, 2> recorded = record_keys(key, board);

  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  const WindowStart start = start_of_arguments(state);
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
  settle(draw_whole);
  std::vector<SDL_Rect> sent;
  int which = 0;
  IterationTimes times;
  for (auto _ : state) {
    const auto begin = Clock::now();
    push_key(key, which);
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

void key_arguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"scaling", "window", "key"});
  for (int scaling : {0, 1}) {
    for (int window : {0, 2}) {
      for (int key : {0, 1, 2}) benchmark->Args({scaling, window, key});
    }
  }
}

BENCHMARK(BM_WindowKey)->Apply(key_arguments)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorKey)->Apply(key_arguments)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Alt+Enter on the window in the scaling given: how many times the whole
// window is drawn and sent until it settles, in full screen and back.
void BM_WindowFullScreenToggle(benchmark::State& state) {
  if (!has_display(state)) return;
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
  settle(take_events);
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
