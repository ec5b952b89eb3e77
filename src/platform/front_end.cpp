#include "platform/front_end.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <stdexcept>

#include "driver/game_runner.h"
#include "output/ansi_screen.h"
#include "platform/game_window.h"
#include "platform/real_num_lock.h"
#include "platform/sdl_host.h"
#include "platform/signal_watcher.h"
#include "posix/posix_file_system.h"

namespace vizer {

int run_front_end() {
  SignalWatcher signals;
  // Signals are ours (SignalWatcher), not turned into SDL_QUIT by SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<GameWindow> window;
  try {
    window = std::make_unique<GameWindow>();
  } catch (const std::exception& error) {
    std::cerr << "vizer: " << error.what() << "\n";
    return 1;
  }
  const Uint32 signal_event = SDL_RegisterEvents(1);
  signals.start(signal_event);

  RealNumLock num_lock(window->sdl_window());
  const auto lock_flags =
      static_cast<std::uint8_t>((num_lock.at_start() ? lock_bit::num_lock : 0) |
                                ((SDL_GetModState() & KMOD_CAPS) != 0 ? lock_bit::caps_lock : 0));
  SdlHost host(*window, num_lock, signal_event, lock_flags);
  PosixFileSystem files(".");
  GameRunner runner(host, files, lock_flags);

  const ProgramEnd end = runner.run();
  if (!end.message.empty()) std::cerr << "vizer: " << end.message << "\n";
  if (!game_restored_lock_keys(end.reason)) {
    num_lock.restore();
    return exit_status_of(end);
  }
  // The game put Num Lock back itself; its end screen stays up until the
  // player dismisses it, and in a terminal it is printed there as well.
  if (isatty(STDOUT_FILENO) == 1) {
    std::cout << ansi_text_screen(runner.game().screen.text_cells()) << std::flush;
  }
  const int dismissed = host.keep_showing_until_dismissed();
  return dismissed != 0 ? dismissed : exit_status_of(end);
}

}  // namespace vizer
