#pragma once
// What the window's key benchmark (bench/window) and its floor (bench/floor)
// share: the keys, pressed as SDL events, the benchmarks' arguments and each
// run's median key. Each takes its arguments as scaling (0 sharp, 1
// integer), window (0 full screen, 2 a window of twice the frame) and key (0
// a cursor key, 1 a letter, 2 a clue key).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "desktop/window_settings.h"
#include "display/screen.h"

namespace vizer::bench {

using Clock = std::chrono::steady_clock;

// Each kind of key as two that undo each other, pressed in turn, and the
// keys that set the board up for them.
struct KeyPair {
  std::array<const char*, 2> text;  // typed as text ("" for an arrow)
  std::array<SDL_Keycode, 2> arrow;
  const char* before;  // typed once first
};

inline const std::array<KeyPair, 3> key_pairs = {{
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

inline bool has_display(benchmark::State& state) {
  if (SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr) return true;
  state.SkipWithError("needs a display");
  return false;
}

inline Scaling scaling_of_argument(const benchmark::State& state) {
  return state.range(0) == 0 ? Scaling::sharp : Scaling::integer;
}

inline WindowStart start_of_arguments(const benchmark::State& state) {
  const auto scale = static_cast<int>(state.range(1));
  return WindowStart{scale == 0, scale == 0 ? std::nullopt : std::optional<int>(scale),
                     scaling_of_argument(state)};
}

inline const KeyPair& key_of_argument(const benchmark::State& state) {
  return key_pairs[static_cast<std::size_t>(state.range(2))];
}

inline void push_key(const KeyPair& key, int which) {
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

inline void key_arguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"scaling", "window", "key"});
  for (int scaling : {0, 1}) {
    for (int window : {0, 2}) {
      for (int key : {0, 1, 2}) benchmark->Args({scaling, window, key});
    }
  }
}

}  // namespace vizer::bench
