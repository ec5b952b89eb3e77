#include "window/front_end.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/desktop_check.h"
#include "desktop/speech_queue.h"
#include "journal/journaled_game.h"
#include "output/ansi_screen.h"
#include "platform/system.h"
#include "window/game_window.h"
#include "window/not_started.h"
#include "window/real_num_lock.h"
#include "window/sdl_host.h"
#include "window/window_title.h"

namespace vizer {
namespace {

// How long a note of the journal stays in the title.
constexpr std::chrono::seconds journal_note_time{4};

// The game's texts through the system's speech, as the player chose; none
// when off. Why there is none, or why it stopped, is said once.
std::unique_ptr<SpeechQueue> speech_for(SpeechSetting setting) {
  if (setting == SpeechSetting::off) return nullptr;
  std::function<bool()> wanted = screen_reader_on;
  if (setting == SpeechSetting::on) wanted = [] { return true; };
  return std::make_unique<SpeechQueue>(
      system_speech(), std::move(wanted), [](std::string_view why) {
        std::cerr << "vizer: " + std::string(why) + "; the game goes on without it\n";
      });
}

// The start's warnings are shown in the title until the first key, as the
// game's own warnings are.
int play_in_window(GameWindow& window, Uint32 signal_event, const DesktopStart& start) {
  const std::unique_ptr<SpeechQueue> speech =
      speech_for(speech_start(start.remembered(), start.options()));
  RealNumLock num_lock(window.sdl_window());
  num_lock.restore_at_fault();
  WindowTitle title(window.sdl_window());
  if (const std::vector<std::string>& warnings = start.warnings(); !warnings.empty()) {
    std::string shown = warnings.front();
    for (std::size_t i = 1; i < warnings.size(); ++i) shown += "; " + warnings[i];
    title.show_until_key(shown);
  }
  const auto lock_flags =
      static_cast<std::uint8_t>((num_lock.at_start() ? lock_bit::num_lock : 0) |
                                ((SDL_GetModState() & KMOD_CAPS) != 0 ? lock_bit::caps_lock : 0));
  SdlHost host(window, num_lock, signal_event, lock_flags, title,
               ScreenshotPlace{start.places().screenshots, system_folders(), system_files()},
               speech.get());
  const std::unique_ptr<FileSystem> files = start.game_files();
  const std::unique_ptr<JournalStorage> journal = start.journal();
  JournaledGame runner(host, *files, *journal, lock_flags, [&title](std::string_view note) {
    std::cerr << "vizer: " << note << "\n";
    title.show_for(note, journal_note_time);
  });

  const ProgramEnd end = runner.run();
  if (!end.message.empty()) std::cerr << "vizer: " << end.message << "\n";
  if (!game_restored_lock_keys(end.reason)) {
    num_lock.restore();
    return exit_status_of(end);
  }
  // The game put Num Lock back itself; its end screen stays up until the
  // player dismisses it, and in a terminal it is printed there as well.
  show_on_terminal(ansi_text_screen(runner.game().screen.text_cells()));
  // A key that came with the answer to the last question, which the game
  // never read, was typed for what comes next: it dismisses the end screen,
  // as on the PC it went on to DOS.
  if (runner.game().screen.keystroke_waiting()) return exit_status_of(end);
  const int dismissed = host.keep_showing_until_dismissed();
  return dismissed != 0 ? dismissed : exit_status_of(end);
}

}  // namespace

int run_front_end(const DesktopStart& start) {
  // Signals are ours (ending requests), not turned into SDL_QUIT by SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<GameWindow> window;
  try {
    window = std::make_unique<GameWindow>(window_start(start.remembered(), start.options()));
  } catch (const std::exception& error) {
    return end_early(start.not_started(error.what()));
  }
  if (auto problem = not_a_desktop(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
    return end_early(start.not_started(*problem));
  }
  const Uint32 signal_event = SDL_RegisterEvents(1);
  start.ending_requests().start([signal_event](int number) {
    SDL_Event event{};
    event.type = signal_event;
    event.user.code = number;
    SDL_PushEvent(&event);
  });

  const int status = play_in_window(*window, signal_event, start);
  start.remember(window->opened_scale(), window->at_end(), std::cerr);
  window.reset();
  return start.exit_status(status);
}

}  // namespace vizer
