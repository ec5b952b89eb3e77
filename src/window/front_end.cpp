#include "window/front_end.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/desktop_check.h"
#include "desktop/lock_refusal.h"
#include "desktop/settings_file.h"
#include "desktop/speech_queue.h"
#include "journal/journaled_game.h"
#include "output/ansi_screen.h"
#include "platform/system.h"
#include "progress/progress_file.h"
#include "window/game_window.h"
#include "window/not_started.h"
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

// How the lines that the program prints begin.
constexpr std::string_view program_prefix = "vizer: ";

// How long a note of the journal stays in the title.
constexpr std::chrono::seconds journal_note_time{4};

// Prints each warning, a line of `printed` with the program's name, and
// keeps it without the name for the title.
void take_warnings(const std::string& printed, std::vector<std::string>& warnings) {
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    std::cerr << line << "\n";
    warnings.push_back(line.starts_with(program_prefix) ? line.substr(program_prefix.size())
                                                        : line);
  }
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

// `warnings`: what the start could not read, shown in the title until the
// first key as the game's own warnings are.
int play_in_window(GameWindow& window, Uint32 signal_event, const FilePlaces& places,
                   const std::vector<std::string>& warnings, SpeechSetting speech_setting) {
  const std::unique_ptr<SpeechQueue> speech = speech_for(speech_setting);
  RealNumLock num_lock(window.sdl_window());
  num_lock.restore_at_fault();
  WindowTitle title(window.sdl_window());
  if (!warnings.empty()) {
    std::string shown = warnings.front();
    for (std::size_t i = 1; i < warnings.size(); ++i) shown += "; " + warnings[i];
    title.show_until_key(shown);
  }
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
  // A key that came with the answer to the last question, which the game
  // never read, was typed for what comes next: it dismisses the end screen,
  // as on the PC it went on to DOS.
  if (runner.game().screen.keystroke_waiting()) return exit_status_of(end);
  const int dismissed = host.keep_showing_until_dismissed();
  return dismissed != 0 ? dismissed : exit_status_of(end);
}

}  // namespace

int run_front_end(const FrontEndOptions& options) {
  const Folders& folders = system_folders();
  const Files& files = system_files();
  const PlayerDirectories directories = folders.player_directories();
  std::vector<std::string> warnings = directories.warnings;
  for (const std::string& warning : warnings) std::cerr << program_prefix << warning << "\n";
  const auto found = file_places(options, directories);
  if (const auto* problem = std::get_if<std::string>(&found)) {
    say_not_started(*problem, options.desktop);
    return 1;
  }
  const FilePlaces& places = std::get<FilePlaces>(found);
  if (auto problem = game_folder_problem(places.game, folders)) {
    say_not_started(*problem, options.desktop);
    return 1;
  }
  // Before anything is read or written: a second game touches nothing.
  const GameLockClaim lock = lock_game_file(places.game.path, progress_file_name);
  if (!lock.held) {
    const std::string message = lock_refusal(lock, places.game.path);
    std::cerr << message << "\n";
    if (options.desktop) show_in_message_box(message);
    return 1;
  }
  std::ostringstream settings_warnings;
  const WindowSettings remembered =
      places.settings_file.empty()
          ? WindowSettings{}
          : load_window_settings(places.settings_file, files, settings_warnings);
  take_warnings(settings_warnings.str(), warnings);

  const std::unique_ptr<EndingRequests> ending = watch_ending_requests();
  // Signals are ours (ending requests), not turned into SDL_QUIT by SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<GameWindow> window;
  try {
    window = std::make_unique<GameWindow>(window_start(remembered, options));
  } catch (const std::exception& error) {
    say_not_started(error.what(), options.desktop);
    return 1;
  }
  if (auto problem = not_a_desktop(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
    say_not_started(*problem, options.desktop);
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
      play_in_window(*window, signal_event, places, warnings, speech_start(remembered, options));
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
