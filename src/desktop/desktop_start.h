#pragma once
// The start and the end that every desktop front-end of the game shares,
// whatever draws its window: the command line read; where the files go,
// from the player's directories; the game's folder made or checked; the
// lock on its progress file taken; vizer.conf read; the system's ending
// requests watched. At the end, what the player chose is remembered and the
// exit status is the one the system wants. The system's services are handed
// in, so that a front-end composes this rather than copying it, and a test
// can hand in others.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "desktop/file_places.h"
#include "desktop/front_end_options.h"
#include "desktop/window_settings.h"
#include "host/file_system.h"
#include "host/journal_storage.h"
#include "platform/system_services.h"

namespace vizer {

// A run that ends before its game: what it writes to standard output and to
// standard error, what it shows in a message box (nothing from a terminal),
// and its exit status.
struct EarlyEnd {
  int status = 0;
  std::string output;
  std::string error;
  std::string message_box;
};

class DesktopStart {
 public:
  // From the command line (without the program's name) to a game ready to
  // be played, or why there is none. The start's warnings are written to
  // `warnings` as they come, one line each with the program's name.
  static std::variant<DesktopStart, EarlyEnd> begin(const std::vector<std::string_view>& args,
                                                    std::string_view version,
                                                    const SystemServices& system,
                                                    std::ostream& warnings);

  // Why the game's window cannot open (`problem`), as a run that ends
  // before its game says it.
  EarlyEnd not_started(const std::string& problem) const;

  const FrontEndOptions& options() const { return options_; }
  const FilePlaces& places() const { return places_; }
  const WindowSettings& remembered() const { return remembered_; }
  // What the start could not read, without the program's name, for the
  // front-end to show until the first key.
  const std::vector<std::string>& warnings() const { return warnings_; }
  EndingRequests& ending_requests() const { return *ending_; }

  // The game's own files and its journal, in its folder.
  std::unique_ptr<FileSystem> game_files() const;
  std::unique_ptr<JournalStorage> journal() const;

  // Keeps in vizer.conf what the player chose, once the window that opened
  // at opened_scale ended as `end`; what fails goes to `warnings`.
  void remember(int opened_scale, const WindowEnd& end, std::ostream& warnings) const;

  // The process's exit status for the game's `status`, once its window is
  // gone: where an ending request ended the game, the one the system wants.
  int exit_status(int status) const;

 private:
  DesktopStart(const SystemServices& system, FrontEndOptions options, FilePlaces places);

  SystemServices system_;
  FrontEndOptions options_;
  FilePlaces places_;
  WindowSettings remembered_;
  std::vector<std::string> warnings_;
  std::unique_ptr<GameLock> lock_;
  std::unique_ptr<EndingRequests> ending_;
};

}  // namespace vizer
