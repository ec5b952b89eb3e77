#pragma once
// What every save that fails must show, the progress it must keep, and the
// names a save leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/screen.h"
#include "game/game.h"
#include "host/program_end.h"
#include "progress_test_game.h"
#include "support/text_cells.h"

namespace vizer::testing {

inline const std::string old_file = progress_file(letters_line("OLD"), " 3 ");

inline std::vector<std::string> names_in(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// The end screen still comes; row 25 and the program's message say that the
// progress was not saved and why; the exit status is 1.
inline void expect_failed_save(const Game& game, const std::optional<ProgramEnd>& end,
                               std::string_view why) {
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(exit_status_of(*end), 1);
  EXPECT_NE(end->message.find("NOT saved"), std::string::npos) << end->message;
  EXPECT_NE(end->message.find(why), std::string::npos) << end->message;
  EXPECT_EQ(end->message.find('\n'), std::string::npos);
  ASSERT_LE(end->message.size(), 80u);

  const Screen& s = game.screen;
  EXPECT_EQ(s.mode(), Mode::text);
  EXPECT_EQ(s.text_cell(3, 22).character, 0xc9);  // the end screen's box
  const std::string row_25 = text_mode_row(s, 25);
  EXPECT_EQ(row_25.substr(0, end->message.size()), end->message);
  EXPECT_EQ(row_25.substr(end->message.size()), std::string(80 - end->message.size(), ' '));
  EXPECT_EQ(s.cursor_row(), 15);
  EXPECT_EQ(s.cursor_column(), 1);
}

}  // namespace vizer::testing
