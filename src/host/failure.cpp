/*
 * Looks up the words for a failure number in a constant table, one entry after another.
 */
#include "host/failure.h"

#include <array>
#include <utility>

namespace vizer {

std::string_view failure_message(int number) {
  // The size must match the entries: a larger one would add pairs of 0 and an empty text, and
  // number 0 would then get an empty message.
  static constexpr std::array<std::pair<int, std::string_view>, 13> messages{{
      {failure::illegal_function_call, "Illegal function call"},
      {failure::overflow, "Overflow"},
      {failure::out_of_memory, "Out of memory"},
      {failure::bad_file_name_or_number, "Bad file name or number"},
      {failure::file_not_found, "File not found"},
      {failure::bad_file_mode, "Bad file mode"},
      {failure::device_io_error, "Device I/O error"},
      {failure::disk_full, "Disk full"},
      {failure::input_past_end, "Input past end of file"},
      {failure::bad_file_name, "Bad file name"},
      {failure::permission_denied, "Permission denied"},
      {failure::path_file_access_error, "Path/File access error"},
      {failure::path_not_found, "Path not found"},
  }};
  for (const auto& [n, message] : messages) {
    if (n == number) return message;
  }
  // A number outside the table, such as 58, still gets a text.
  return "Unprintable error";
}

}  // namespace vizer
