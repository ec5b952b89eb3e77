#include "replay/replay.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "display/posix_file_system.h"
#include "driver/game.h"
#include "driver/run_game.h"
#include "replay/frame.h"
#include "replay/png_writer.h"
#include "replay/replay_keyboard.h"
#include "replay/state_dump.h"
#include "replay/text_dump.h"

namespace vizer {
namespace {

// The script as a stream, read as the game asks for keys: the file (a pipe
// too) or the text given on the command line.
std::unique_ptr<std::istream> open_script(const ReplayOptions& options) {
  if (options.script_text) return std::make_unique<std::istringstream>(*options.script_text);
  auto in = std::make_unique<std::ifstream>(*options.script_file, std::ios::binary);
  if (!*in) throw std::runtime_error("cannot read " + *options.script_file);
  return in;
}

void write_text_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// NAME.png, and in text mode NAME.txt with the cells.
void write_shot(const Screen& screen, const std::filesystem::path& out_dir,
                const std::string& name) {
  write_png((out_dir / (name + ".png")).string(), frame_of(screen));
  const auto text_path = out_dir / (name + ".txt");
  if (screen.mode() == Mode::text) {
    write_text_file(text_path, text_dump(screen.text_cells()));
  } else {
    std::filesystem::remove(text_path);  // a stale dump would not match the picture
  }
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
  if (!std::filesystem::is_directory(options.dir)) {
    err << "vizer-replay: " << options.dir << " is not a directory\n";
    return 1;
  }

  try {
    const std::filesystem::path out_dir = options.out;
    std::filesystem::create_directories(out_dir);
    const Game* shown = nullptr;
    ScriptReader script(*script_stream);
    ReplayKeyboard keyboard(
        script, [&](const std::string& name) { write_shot(shown->screen, out_dir, name); });
    PosixFileSystem files(options.dir);
    Game game(keyboard, files);
    shown = &game;
    game.screen.keyboard_buffer().shift_state = options.num_lock ? lock_bit::num_lock : 0;

    int status = 0;
    bool bad_script = false;
    try {
      const ProgramEnd end = run_game(game);
      if (!end.message.empty()) err << "vizer-replay: " << end.message << "\n";
      status = end.status;
      if (const std::size_t unused = keyboard.finish(); unused > 0) {
        err << "vizer-replay: the game ended with " << unused << " keys of the script unused\n";
      }
    } catch (const ScriptRanOut& ran_out) {
      err << "vizer-replay: the script ran out after " << keyboard.keys_delivered()
          << " keys; the game waits for "
          << (ran_out.why == KeyboardDevice::Wait::key ? "a key at a prompt" : "a key in play")
          << "\n";
      status = replay_status::script_ran_out;
    } catch (const ScriptError& error) {
      // Found only when the game got that far: what came before it has been
      // played, but the run did not go as written, so it leaves no final
      // frame or state to be taken for its result.
      err << "vizer-replay: " << error.what() << "\n";
      bad_script = true;
    }
    for (const auto& warning : game.warnings) err << "vizer-replay: " << warning << "\n";
    if (bad_script) return replay_status::bad_script;
    write_shot(game.screen, out_dir, "final");
    if (options.state_file) {
      write_text_file(*options.state_file,
                      state_dump(game.state, game.screen.keyboard_buffer().shift_state));
    }
    return status;
  } catch (const std::exception& error) {
    err << "vizer-replay: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace vizer
