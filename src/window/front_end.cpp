#include "window/front_end.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "desktop/desktop_check.h"
#include "desktop/settings_file.h"
#include "desktop/speech_queue.h"
#include "desktop/system.h"
#include "journal/journaled_game.h"
#include "output/ansi_screen.h"
#include "progress/progress_file.h"
#include "window/game_window.h"
#include "window/real_num_lock.h"
#include "window/sdl_host.h"
#include "window/window_title.h"

namespace vizer {
namespace {

// The progress file's folder, made on the first start from the menu; a
// folder named on the command line must be there already.
std::optional<std::string> game_folder_problem(const Folder& folder, const Folders& folders) {
  if (folder.create) {
    if (auto reason = folders.make_directories(folder.path)) {
      return "cannot make " + folder.path + ": " + *reason;
    }
    return std::nullopt;
  }
  return folders.directory_problem(folder.path);
}

// How long a note of the journal stays in the title.
constexpr std::chrono::seconds journal_note_time{4};

// The progress file of a folder as the player finds it from anywhere.
std::string progress_file_shown(const std::string& folder) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ignored);
  return (absolute.lexically_normal() / std::string(progress_file_name)).string();
}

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

int play_in_window(GameWindow& window, Uint32 signal_event, const FilePlaces& places,
                   SpeechSetting speech_setting) {
  const std::unique_ptr<SpeechQueue> speech = speech_for(speech_setting);
  RealNumLock num_lock(window.sdl_window());
  num_lock.restore_at_fault();
  WindowTitle title(window.sdl_window());
  const auto lock_flags =
      static_cast<std::uint8_t>((num_lock.at_start() ? lock_bit::num_lock : 0) |
                                ((SDL_GetModState() & KMOD_CAPS) != 0 ? lock_bit::caps_lock : 0));
  SdlHost host(window, num_lock, signal_event, lock_flags, title,
               ScreenshotPlace{places.screenshots, system_folders(), system_files()}, speech.get());
  const std::unique_ptr<FileSystem> files = system_files().game_files(places.game.path);
  const std::unique_ptr<JournalStorage> journal = system_files().journal_storage(places.game.path);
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
  const int dismissed = host.keep_showing_until_dismissed();
  return dismissed != 0 ? dismissed : exit_status_of(end);
}

}  // namespace

int run_front_end(const FrontEndOptions& options) {
  const Folders& folders = system_folders();
  const Files& files = system_files();
  const PlayerDirectories directories = folders.player_directories();
  for (const std::string& warning : directories.warnings) std::cerr << "vizer: " << warning << "\n";
  const auto found = file_places(options, directories);
  if (const auto* problem = std::get_if<std::string>(&found)) {
    std::cerr << "vizer: " << *problem << "\n";
    return 1;
  }
  const FilePlaces& places = std::get<FilePlaces>(found);
  if (auto problem = game_folder_problem(places.game, folders)) {
    std::cerr << "vizer: " << *problem << "\n";
    return 1;
  }
  // Before anything is read or written: a second game touches nothing.
  const std::unique_ptr<GameLock> lock = lock_progress_file(places.game.path);
  if (!lock) {
    const std::string message =
        "vizer is already running with " + progress_file_shown(places.game.path);
    std::cerr << message << "\n";
    // Started from the menu, the game has no terminal to say it on.
    if (options.desktop) {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(WindowTitle::plain).c_str(),
                               message.c_str(), nullptr);
    }
    return 1;
  }
  const WindowSettings remembered =
      places.settings_file.empty() ? WindowSettings{}
                                   : load_window_settings(places.settings_file, files, std::cerr);

  const std::unique_ptr<EndingRequests> ending = watch_ending_requests();
  // Signals are ours (ending requests), not turned into SDL_QUIT by SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<GameWindow> window;
  try {
    window = std::make_unique<GameWindow>(window_start(remembered, options));
  } catch (const std::exception& error) {
    std::cerr << "vizer: " << error.what() << "\n";
    return 1;
  }
  if (auto problem = not_a_desktop(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
    std::cerr << "vizer: " << *problem << "\n";
    return 1;
  }
  const Uint32 signal_event = SDL_RegisterEvents(1);
  ending->start([signal_event](int number) {
    SDL_Event event{};
    event.type = signal_event;
    event.user.code = number;
    SDL_PushEvent(&event);
  });

  const int status =
      play_in_window(*window, signal_event, places, speech_start(remembered, options));
  if (!places.settings_file.empty()) {
    const WindowSettings chosen =
        remembered_after(remembered, options, window->opened_scale(), window->at_end());
    if (chosen != remembered) {
      save_window_settings(places.settings_file, chosen, folders, files, std::cerr);
    }
  }
  window.reset();
  const int signal = ending->received();
  return signal != 0 && status == 128 + signal ? ending->exit_status_after(signal) : status;
}

}  // namespace vizer
