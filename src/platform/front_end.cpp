#include "platform/front_end.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <stdexcept>

#include "driver/run_game.h"
#include "game/game.h"
#include "output/ansi_screen.h"
#include "platform/game_window.h"
#include "platform/real_num_lock.h"
#include "platform/sdl_keyboard.h"
#include "platform/signal_watcher.h"
#include "posix/posix_file_system.h"

namespace vizer {
namespace {

ProgramEnd play(Game& game) {
  try {
    return run_game(game);
  } catch (const ProgramEnd& end) {
    return end;
  } catch (const std::exception& error) {
    return ProgramEnd{1, error.what()};
  }
}

}  // namespace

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
  SdlKeyboard keyboard(*window, num_lock, signal_event);
  PosixFileSystem files(".");
  Game game(keyboard, files);
  keyboard.show(game.screen);
  KeyboardBuffer& buffer = game.screen.keyboard_buffer();
  buffer.shift_state =
      static_cast<std::uint8_t>((num_lock.at_start() ? lock_bit::num_lock : 0) |
                                ((SDL_GetModState() & KMOD_CAPS) != 0 ? lock_bit::caps_lock : 0));

  const ProgramEnd end = play(game);
  for (const auto& warning : game.warnings) std::cerr << "vizer: " << warning << "\n";
  if (!end.message.empty()) std::cerr << "vizer: " << end.message << "\n";
  // The game reached its end screen (the only text-mode screen) unless it was
  // cut short; a failed save ends there too, with status 1.
  const bool game_finished = !keyboard.ended_at_once() && game.screen.mode() == Mode::text;
  if (!game_finished) {
    num_lock.restore();
    return end.status;
  }
  // The game put Num Lock back itself; its end screen stays up until the
  // player dismisses it, and in a terminal it is printed there as well.
  if (isatty(STDOUT_FILENO) == 1) {
    std::cout << ansi_text_screen(game.screen.text_cells()) << std::flush;
  }
  const int dismissed = keyboard.keep_showing_until_dismissed();
  return dismissed != 0 ? dismissed : end.status;
}

}  // namespace vizer
