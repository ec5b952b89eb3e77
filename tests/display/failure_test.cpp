/*
 * Checks how a failure inside a screen operation gets out. With no trap set it is thrown as a
 * ProgramEnd that carries a reason and a message; with one, the trap is called with the failure
 * number and the operation returns to its caller. Deliberate ends through end_program throw the
 * same type. The tables then fix the exit status of the listed reasons and the message of several
 * numbers.
 */
#include "host/failure.h"

#include <gtest/gtest.h>

#include <vector>

#include "display/screen.h"
#include "support/native_file_system.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

class Failures : public ::testing::Test {
 protected:
  // Order matters: files takes its path from dir, and screen uses host and files by reference, so
  // they must be built before their user and outlive it.
  testing::ScriptedHost host;
  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  Screen screen{host, files};
};

TEST_F(Failures, WithoutATrapAFailureEndsTheProgramWithItsMessageAndStatusOne) {
  try {
    screen.open_file(1, "vizer5.sav", FileMode::reading);
    FAIL() << "the failure was not reported";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.reason, EndReason::failure);
    EXPECT_EQ(exit_status_of(end), 1);
    EXPECT_EQ(end.message, "File not found");
  }
}

TEST_F(Failures, WithATrapTheOperationReturnsAndTheTrapGetsTheNumber) {
  std::vector<int> caught;
  screen.set_failure_trap([&](int number) { caught.push_back(number); });
  // An empty routine does not take the trap away.
  screen.set_failure_trap({});
  // Slot 1 was never opened, and the name in the next call is refused for its slash. Reaching that
  // second call shows that the first one returned.
  screen.write_line(1, "x");
  screen.open_file(1, "bad/name", FileMode::writing);
  EXPECT_EQ(caught, (std::vector<int>{failure::bad_file_name_or_number, failure::bad_file_name}));
}

TEST_F(Failures, EndProgramEndsByQuittingOrWithTheGivenReason) {
  try {
    screen.end_program();
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.reason, EndReason::quit);
    EXPECT_EQ(exit_status_of(end), 0);
    EXPECT_EQ(end.message, "");
  }
  try {
    screen.end_program(EndReason::failed_save, "not saved");
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.reason, EndReason::failed_save);
    EXPECT_EQ(exit_status_of(end), 1);
    EXPECT_EQ(end.message, "not saved");
  }
}

TEST(ProgramEnds, EachReasonHasItsExitStatusAndSaysWhoRestoresTheLockKeys) {
  struct Row {
    ProgramEnd end;
    int status;
    bool game_restored;
  };
  // The third field is the signal number, added to 128 for the status as shells do: 2 gives 130
  // and 15 gives 143.
  const Row rows[] = {
      {{EndReason::quit, {}, 0}, 0, true},
      {{EndReason::failed_save, {}, 0}, 1, true},
      {{EndReason::closed, {}, 0}, 0, false},
      {{EndReason::signal, {}, 2}, 130, false},
      {{EndReason::signal, {}, 15}, 143, false},
      {{EndReason::failure, {}, 0}, 1, false},
      {{EndReason::script_used_up, {}, 0}, 1, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(exit_status_of(row.end), row.status) << static_cast<int>(row.end.reason);
    EXPECT_EQ(game_restored_lock_keys(row.end.reason), row.game_restored);
  }
}

// 999 is a number with no message of its own, which gets the general text instead of failing.
TEST(FailureMessages, NumbersHaveTheirMessages) {
  const std::vector<std::pair<int, std::string_view>> cases = {
      {failure::illegal_function_call, "Illegal function call"},
      {failure::overflow, "Overflow"},
      {failure::bad_file_name_or_number, "Bad file name or number"},
      {failure::input_past_end, "Input past end of file"},
      {failure::path_file_access_error, "Path/File access error"},
      {failure::path_not_found, "Path not found"},
      {999, "Unprintable error"},
  };
  for (const auto& [number, message] : cases) EXPECT_EQ(failure_message(number), message);
}

}  // namespace
}  // namespace vizer
