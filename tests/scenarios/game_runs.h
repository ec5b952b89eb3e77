#pragma once
// Whole games played by the replay tool, one after another in one temporary
// directory, the way a player starts the game again where the progress file
// was left. Each run's screenshots go to out/ under the directory; what each
// run left in the progress file is kept for byte-for-byte comparisons.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "output/frame.h"
#include "replay/replay.h"
#include "support/png_file.h"
#include "support/temp_dir.h"

namespace vizer::testing {

inline constexpr const char* progress_name = "vizer5.sav";

class GameRuns {
 public:
  // Plays one whole game from the title screen; returns its exit status.
  // With `journal`, the game keeps a journal and first restores from one.
  int play(const std::string& script, bool journal = false) {
    ReplayOptions options;
    options.journal = journal;
    options.dir = dir_.path().string();
    options.out = (dir_.path() / "out").string();
    options.state_file = (dir_.path() / "state.txt").string();
    options.script_text = script;
    const int status = run_replay(options, err_);
    progress_after_.push_back(progress_file());
    return status;
  }

  // Nothing when there is no progress file.
  std::optional<std::string> progress_file() const {
    if (!dir_.exists(progress_name)) return std::nullopt;
    return dir_.read(progress_name);
  }
  // The progress file as run `run` (from 0) left it.
  const std::optional<std::string>& progress_after(std::size_t run) const {
    return progress_after_.at(run);
  }

  // A screenshot the scripts asked for; "final" is the last run's last screen.
  Frame shot(const std::string& name) const {
    const PngFile png = read_png_file((dir_.path() / "out" / (name + ".png")).string());
    EXPECT_TRUE(png.ok) << "no screenshot " << name;
    return Frame{png.width, png.height, png.pixels};
  }

  // The last run's end screen as text cells: 25 lines of "CCAA" fields.
  std::string end_screen() const { return dir_.read("out/final.txt"); }

  // A field of the play state at the end of the last run.
  std::string state(const std::string& field) const {
    std::istringstream lines(dir_.read("state.txt"));
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind(field + "=", 0) == 0) return line.substr(field.size() + 1);
    }
    ADD_FAILURE() << "no field " << field << " in the state file";
    return {};
  }

  std::string messages() const { return err_.str(); }

 private:
  TempDir dir_;
  std::ostringstream err_;
  std::vector<std::optional<std::string>> progress_after_;
};

// One screenshot of a game played in a directory of its own.
inline Frame shot_of_fresh_game(const std::string& script, const std::string& name) {
  GameRuns runs;
  EXPECT_EQ(runs.play(script), 0) << runs.messages();
  return runs.shot(name);
}

}  // namespace vizer::testing
