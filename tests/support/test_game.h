#pragma once
// A whole game in a test: scripted keys, a temporary directory for the
// progress file, and the game object itself.

#include <optional>

#include "driver/run_game.h"
#include "game/game.h"
#include "posix/posix_file_system.h"
#include "support/scripted_keyboard.h"
#include "support/temp_dir.h"

namespace vizer::testing {

struct TestGame {
  ScriptedKeyboard keyboard;
  TempDir dir;
  PosixFileSystem files{dir.path().string()};
  Game game{keyboard, files};

  Screen& screen() { return game.screen; }
  PlayState& state() { return game.state; }

  // Plays from the title screen until the keys run out (result empty) or the
  // program ends (its ProgramEnd).
  std::optional<ProgramEnd> play() {
    try {
      return run_game(game);
    } catch (const KeysRanOut&) {
      return std::nullopt;
    }
  }

  // Plays a key for the title screen, then `keys`, and stops when they run
  // out (in the key loop, or at a prompt).
  std::optional<ProgramEnd> play_keys(std::string_view keys) {
    keyboard.type(" ");
    keyboard.type(keys);
    return play();
  }
};

}  // namespace vizer::testing
