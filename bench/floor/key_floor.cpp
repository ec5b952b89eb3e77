// The floor under the window's key figure: a bare SDL program, with no game
// behind it, that does the least a front-end must do for the same key. It
// takes the key event from SDL's queue and sends the pixels that an arrow key
// on the board changes the way the game's window sends them: the 37 x 16
// area of the first two squares, scaled by the largest whole factor that
// fits, looked up from colour numbers into the window surface and sent with
// SDL_UpdateWindowSurfaceRects. Timed as BM_WindowKeyToUpdate is, from
// pushing the event to the return of the call that sends the pixels; bench/run
// shows the window's figure against this one.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int frame_w = 640;
constexpr int frame_h = 480;
// What an arrow key between the first two squares of the board changes.
constexpr SDL_Rect changed{69, 80, 37, 16};

struct BareWindow {
  BareWindow() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frame_w,
                              frame_h, SDL_WINDOW_RESIZABLE);
    for (int y = 0; y < frame_h; ++y) {
      for (int x = 0; x < frame_w; ++x) {
        frame[static_cast<std::size_t>(y * frame_w + x)] = static_cast<std::uint8_t>((x ^ y) & 15);
      }
    }
  }
  ~BareWindow() {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  // The changed area, scaled by the largest whole factor that fits and
  // centred, into the window surface; then sent. Each pixel is looked up
  // once and written factor times, each row then copied down its band.
  void send_changed_area() {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const int factor = std::max(1, std::min(surface->w / frame_w, surface->h / frame_h));
    const SDL_Rect out{(surface->w - frame_w * factor) / 2 + changed.x * factor,
                       (surface->h - frame_h * factor) / 2 + changed.y * factor, changed.w * factor,
                       changed.h * factor};
    // Sixteen colours in the surface's format: which ones costs nothing.
    std::array<Uint32, 16> native{};
    for (std::size_t i = 0; i < native.size(); ++i) {
      const auto grey = static_cast<Uint8>(i * 17);
      native[i] = SDL_MapRGB(surface->format, grey, grey, grey);
    }
    auto row = [&](int y) {
      return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface->pixels) +
                                       (out.y + y) * surface->pitch) +
             out.x;
    };
    for (int y = 0; y < changed.h; ++y) {
      const std::uint8_t* source =
          &frame[static_cast<std::size_t>((changed.y + y) * frame_w + changed.x)];
      Uint32* first = row(y * factor);
      Uint32* pixel = first;
      for (int x = 0; x < changed.w; ++x) pixel = std::fill_n(pixel, factor, native[source[x]]);
      for (int copy = 1; copy < factor; ++copy) {
        std::memcpy(row(y * factor + copy), first, static_cast<std::size_t>(out.w) * 4);
      }
    }
    SDL_UpdateWindowSurfaceRects(window, &out, 1);
  }

  SDL_Window* window = nullptr;
  std::vector<std::uint8_t> frame = std::vector<std::uint8_t>(frame_w * frame_h);
};

// Lets the window manager and the X server settle after a change of size.
void settle() {
  const auto until = Clock::now() + std::chrono::milliseconds(500);
  SDL_Event event;
  while (Clock::now() < until) {
    while (SDL_PollEvent(&event) == 1) {
    }
    SDL_Delay(10);
  }
}

// scale 0: full screen.
void key_to_update(benchmark::State& state, int scale) {
  if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("needs a display");
    return;
  }
  BareWindow bare;
  if (scale == 0) {
    SDL_SetWindowFullscreen(bare.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowSize(bare.window, frame_w * scale, frame_h * scale);
  }
  settle();
  SDL_Surface* surface = SDL_GetWindowSurface(bare.window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(bare.window);
  bool right = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = right ? SDLK_RIGHT : SDLK_LEFT;
    event.key.keysym.scancode = right ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT;
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    while (SDL_PollEvent(&event) == 1) {
      if (event.type == SDL_KEYDOWN) bare.send_changed_area();
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    right = !right;
  }
}

void BM_FloorKeyToUpdate(benchmark::State& state) {
  key_to_update(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FloorKeyToUpdate)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_FloorKeyToUpdateFullScreen(benchmark::State& state) {
  key_to_update(state, 0);
}
BENCHMARK(BM_FloorKeyToUpdateFullScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
