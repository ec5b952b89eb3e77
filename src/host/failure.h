#pragma once
// Failures are numbers, not exceptions, as far as the game is concerned: a
// failing Screen operation either hands its number to the failure trap and
// returns normally, or (with no trap) ends the program. Internally an operation
// throws Failure to abandon its work at the point of failure; the public entry
// point catches it and reports it (see Screen::guarded).

#include <string>
#include <string_view>

namespace vizer {

namespace failure {
inline constexpr int illegal_function_call = 5;
inline constexpr int overflow = 6;
inline constexpr int out_of_memory = 7;
inline constexpr int bad_file_name_or_number = 52;
inline constexpr int file_not_found = 53;
inline constexpr int bad_file_mode = 54;
inline constexpr int device_io_error = 57;
inline constexpr int disk_full = 61;
inline constexpr int input_past_end = 62;
inline constexpr int bad_file_name = 64;
inline constexpr int permission_denied = 70;
inline constexpr int path_file_access_error = 75;
inline constexpr int path_not_found = 76;
}  // namespace failure

// The message shown for a failure number ("File not found" for 53).
std::string_view failure_message(int number);

// Thrown inside a Screen operation to stop it where it failed.
struct Failure {
  int number;
};

[[noreturn]] inline void raise_failure(int number) {
  throw Failure{number};
}

}  // namespace vizer
