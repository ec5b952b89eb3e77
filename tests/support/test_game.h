#pragma once
// A whole game in a test: scripted keys, a temporary directory for the
// progress file, and the game itself, wired by the same runner as the
// programs.

#include <cstdint>
#include <optional>

#include "driver/game_runner.h"
#include "support/native_file_system.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace vizer::testing {

struct TestGame {
  // lock_flags: the shift-state byte the game finds at start.
  explicit TestGame(std::uint8_t lock_flags = 0) : runner{host, files, lock_flags} {}

  ScriptedHost host;
  TempDir dir;
  NativeFileSystem files{dir.path().string()};
  GameRunner runner;
  Game& game = runner.game();

  Screen& screen() { return game.screen; }
  PlayState& state() { return game.state; }

  // Plays from the title screen until the keys run out (result empty) or the
  // program ends (its ProgramEnd).
  std::optional<ProgramEnd> play() {
    ProgramEnd end = runner.run();
    if (end.reason == EndReason::script_used_up) return std::nullopt;
    return end;
  }

  // Plays a key for the title screen, then `keys`, and stops when they run
  // out (in the key loop, or at a prompt).
  std::optional<ProgramEnd> play_keys(std::string_view keys) {
    host.type(" ");
    host.type(keys);
    return play();
  }
};

}  // namespace vizer::testing
