#include "display/failure.h"

#include <gtest/gtest.h>

#include <vector>

#include "display/screen.h"
#include "posix/posix_file_system.h"
#include "support/scripted_keyboard.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

class Failures : public ::testing::Test {
 protected:
  testing::ScriptedKeyboard keyboard;
  testing::TempDir dir;
  PosixFileSystem files{dir.path().string()};
  Screen screen{keyboard, files};
};

TEST_F(Failures, WithoutATrapAFailureEndsTheProgramWithItsMessageAndStatusOne) {
  try {
    screen.open_file(1, "vizer5.sav", FileMode::reading);
    FAIL() << "the failure was not reported";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.message, "File not found");
  }
}

TEST_F(Failures, WithATrapTheOperationReturnsAndTheTrapGetsTheNumber) {
  std::vector<int> caught;
  screen.set_failure_trap([&](int number) { caught.push_back(number); });
  // An empty routine does not take the trap away.
  screen.set_failure_trap({});
  screen.write_line(1, "x");
  screen.open_file(1, "bad/name", FileMode::writing);
  EXPECT_EQ(caught, (std::vector<int>{failure::bad_file_name_or_number, failure::bad_file_name}));
}

TEST_F(Failures, EndProgramEndsWithStatusZeroOrTheGivenOne) {
  try {
    screen.end_program();
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.message, "");
  }
  try {
    screen.end_program(3, "window closed");
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 3);
    EXPECT_EQ(end.message, "window closed");
  }
}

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
