#include "replay/replay.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "desktop/lock_refusal.h"
#include "desktop/utf8_path.h"
#include "host/file_system.h"
#include "journal/journaled_game.h"
#include "journal/no_journal.h"
#include "output/presented_frame.h"
#include "output/text_dump.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "png/png_writer.h"
#include "progress/progress_file.h"
#include "replay/replay_host.h"
#include "replay/state_dump.h"

namespace vizer {
namespace {

// The script as a stream, read as the game asks for keys: the file (a pipe
// too) or the text given on the command line.
std::unique_ptr<std::istream> open_script(const ReplayOptions& options) {
  if (options.script_text) return std::make_unique<std::istringstream>(*options.script_text);
  auto in = std::make_unique<std::ifstream>(path_of_utf8(*options.script_file), std::ios::binary);
  if (!*in) throw std::runtime_error("cannot read " + *options.script_file);
  return in;
}

void write_text_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + utf8_of_path(path));
}

// NAME.png, and in text mode NAME.txt with the cells, in out_dir, through
// the same file system as the game's own files: each is written whole or
// not at all, under a name that the system takes for a file (no device
// name on Windows). Returns why a file could not be written, or nothing.
std::optional<std::string> write_shot(const std::string& out_dir, const PresentedFrame& shown,
                                      const std::string& name) {
  std::string file = name + ".png";
  const auto cannot_write = [&](std::string_view reason) {
    return "cannot write " + utf8_of_path(path_of_utf8(out_dir) / path_of_utf8(file)) + ": " +
           std::string(reason);
  };
  try {
    if (auto reason =
            system_files().replace_file(path_in(out_dir, file), png_bytes(shown.frame()))) {
      return cannot_write(*reason);
    }
    file = name + ".txt";
    if (shown.mode() == Mode::text) {
      if (auto reason =
              system_files().replace_file(path_in(out_dir, file), text_dump(shown.text_cells()))) {
        return cannot_write(*reason);
      }
    } else {
      // A stale dump would not match the picture.
      std::filesystem::remove(path_of_utf8(out_dir) / path_of_utf8(file));
    }
  } catch (const std::exception& error) {
    return cannot_write(error.what());
  }
  return std::nullopt;
}

}  // namespace

int run_replay(const ReplayOptions& options, std::ostream& err) {
  std::unique_ptr<std::istream> script_stream;
  try {
    script_stream = open_script(options);
  } catch (const std::exception& error) {
    err << "vizer-replay: " << error.what() << "\n";
    return 1;
  }
  if (auto problem = system_folders().directory_problem(options.dir)) {
    err << "vizer-replay: " << *problem << "\n";
    return 1;
  }
  // A replay reads and saves the progress file, and keeps its journal with
  // --journal, as a game does: beside a game, or another replay, it would
  // write over their work.
  const GameLockClaim lock = lock_game_file(options.dir, progress_file_name);
  if (!lock.held) {
    err << "vizer-replay: " << lock_refusal(lock, options.dir) << "\n";
    return 1;
  }

  std::ofstream announcements_file;
  std::ostream* announcements = nullptr;
  if (options.announcements_file == "-") {
    announcements = &std::cout;
  } else if (options.announcements_file) {
    announcements_file.open(path_of_utf8(*options.announcements_file), std::ios::binary);
    if (!announcements_file) {
      err << "vizer-replay: cannot write " << *options.announcements_file << "\n";
      return 1;
    }
    announcements = &announcements_file;
  }

  try {
    std::filesystem::create_directories(path_of_utf8(options.out));
    ScriptReader script(*script_stream);
    ReplayHost host(script, [&](const PresentedFrame& shown, const std::string& name) {
      return write_shot(options.out, shown, name);
    });
    if (announcements != nullptr) host.write_announcements_to(*announcements);
    const std::unique_ptr<FileSystem> files = system_files().game_files(options.dir);
    // A scripted run depends on nothing an earlier run left unless asked.
    const std::unique_ptr<JournalStorage> journal =
        options.journal ? system_files().journal_storage(options.dir)
                        : std::make_unique<NoJournal>();
    JournaledGame runner(
        host, *files, *journal, options.num_lock ? lock_bit::num_lock : 0,
        [&err](std::string_view note) { err << "vizer-replay: " << note << "\n"; });
    Game& game = runner.game();

    const ProgramEnd end = runner.run();
    // A shot that could not be written stops the run where it stood.
    const auto shot_failed = [&] {
      if (host.shot_error()) err << "vizer-replay: " << *host.shot_error() << "\n";
      return host.shot_error().has_value();
    };
    if (shot_failed()) return 1;
    int status = exit_status_of(end);
    bool bad_script = false;
    if (host.script_error()) {
      // Found only when the game got that far: what came before it has been
      // played, but the run did not go as written, so it leaves no final
      // frame or state to be taken for its result.
      err << "vizer-replay: " << host.script_error()->what() << "\n";
      bad_script = true;
    } else if (end.reason == EndReason::script_used_up) {
      err << "vizer-replay: the script ran out after " << host.keys_delivered()
          << " keys; the game waits for "
          << (host.ran_out_at() != WaitFor::poll ? "a key at a prompt" : "a key in play") << "\n";
      status = replay_status::script_ran_out;
    } else {
      if (!end.message.empty()) err << "vizer-replay: " << end.message << "\n";
      try {
        if (const std::size_t unused = host.finish(); unused > 0) {
          err << "vizer-replay: the game ended with " << unused << " keys of the script unused\n";
        }
      } catch (const ScriptError& error) {
        err << "vizer-replay: " << error.what() << "\n";
        bad_script = true;
      }
    }
    for (const auto& warning : host.warnings()) err << "vizer-replay: " << warning << "\n";
    if (announcements != nullptr && !announcements->flush()) {
      err << "vizer-replay: cannot write " << *options.announcements_file << "\n";
      return 1;
    }
    if (shot_failed()) return 1;
    if (bad_script) return replay_status::bad_script;
    if (auto problem = write_shot(options.out, host.shown(), "final")) {
      err << "vizer-replay: " << *problem << "\n";
      return 1;
    }
    if (options.state_file) {
      write_text_file(path_of_utf8(*options.state_file),
                      state_dump(game.state, game.screen.lock_flags()));
    }
    return status;
  } catch (const std::exception& error) {
    err << "vizer-replay: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace vizer
