#include "desktop/desktop_start.h"

#include <algorithm>
#include <utility>

#include "desktop/lock_refusal.h"
#include "desktop/settings_file.h"
#include "progress/progress_file.h"

namespace vizer {
namespace {

// How the lines that the program prints begin.
constexpr std::string_view program_prefix = "vizer: ";

// A start that stops with `message`, said on standard error with the
// program's name and, for a start from the desktop, in a message box.
EarlyEnd stopped(const std::string& message, bool from_the_desktop, int status = 1) {
  return {status,
          {},
          std::string(program_prefix) + message + "\n",
          from_the_desktop ? message : std::string()};
}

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

// The options, or how the run ends without a game: a bad option, --help,
// --version, or no desktop to open a window on.
std::variant<FrontEndOptions, EarlyEnd> read_options(const std::vector<std::string_view>& args,
                                                     std::string_view version,
                                                     const SystemServices& system) {
  const auto parsed = parse_front_end_options(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    // A shortcut or a launcher of the player's own may hold the bad option.
    const bool desktop =
        std::ranges::find(args, "--desktop") != args.end() || system.started_from_the_desktop();
    return stopped(error->message + "\n" + std::string(vizer_usage), desktop, 2);
  }
  FrontEndOptions options = std::get<FrontEndOptions>(parsed);
  if (options.help) {
    return EarlyEnd{0, std::string(vizer_usage) + "\n" + std::string(vizer_option_list), {}, {}};
  }
  if (options.version) return EarlyEnd{0, "vizer " + std::string(version) + "\n", {}, {}};
  if (system.started_from_the_desktop()) options.desktop = true;
  if (auto problem = system.missing_desktop()) return stopped(*problem, options.desktop);
  return options;
}

}  // namespace

DesktopStart::DesktopStart(const SystemServices& system, FrontEndOptions options, FilePlaces places)
    : system_(system), options_(std::move(options)), places_(std::move(places)) {}

std::variant<DesktopStart, EarlyEnd> DesktopStart::begin(const std::vector<std::string_view>& args,
                                                         std::string_view version,
                                                         const SystemServices& system,
                                                         std::ostream& warnings) {
  auto read = read_options(args, version, system);
  if (auto* end = std::get_if<EarlyEnd>(&read)) return std::move(*end);
  const FrontEndOptions& options = std::get<FrontEndOptions>(read);

  const PlayerDirectories directories = system.folders.player_directories();
  for (const std::string& warning : directories.warnings) {
    warnings << program_prefix << warning << "\n";
  }
  const auto found = file_places(options, directories);
  if (const auto* problem = std::get_if<std::string>(&found)) {
    return stopped(*problem, options.desktop);
  }
  DesktopStart start(system, options, std::get<FilePlaces>(found));
  start.warnings_ = directories.warnings;
  const FilePlaces& places = start.places_;
  if (auto problem = game_folder_problem(places.game, system.folders)) {
    return stopped(*problem, options.desktop);
  }
  // Before anything is read or written: a second game touches nothing.
  GameLockClaim lock = system.lock_game_file(places.game.path, progress_file_name);
  if (!lock.held) {
    const std::string message = lock_refusal(lock, places.game.path);
    return EarlyEnd{1, {}, message + "\n", options.desktop ? message : std::string()};
  }
  start.lock_ = std::move(lock.held);
  if (!places.settings_file.empty()) {
    std::vector<std::string> ignored;
    start.remembered_ = load_window_settings(places.settings_file, system.files, ignored);
    for (std::string& warning : ignored) {
      warnings << program_prefix << warning << "\n";
      start.warnings_.push_back(std::move(warning));
    }
  }
  start.ending_ = system.watch_ending_requests();
  return start;
}

EarlyEnd DesktopStart::not_started(const std::string& problem) const {
  return stopped(problem, options_.desktop);
}

std::unique_ptr<FileSystem> DesktopStart::game_files() const {
  return system_.files.game_files(places_.game.path);
}

std::unique_ptr<JournalStorage> DesktopStart::journal() const {
  return system_.files.journal_storage(places_.game.path);
}

void DesktopStart::remember(int opened_scale, const WindowEnd& end, std::ostream& warnings) const {
  if (places_.settings_file.empty()) return;
  const WindowSettings chosen = remembered_after(remembered_, options_, opened_scale, end);
  if (chosen != remembered_) {
    save_window_settings(places_.settings_file, chosen, system_.folders, system_.files, warnings);
  }
}

int DesktopStart::exit_status(int status) const {
  const int request = ending_->received();
  return request != 0 && status == 128 + request ? ending_->exit_status_after(request) : status;
}

}  // namespace vizer
