#pragma once
// What the console launcher hands on: its own command line less its
// program's name, so that the game gets the arguments exactly as they were
// typed, quotes and all.

#include <string>
#include <string_view>

namespace vizer {

// The command line after the program's name, as Windows finds that name: up
// to the closing quote when it starts with one (a quoted name has no
// escapes), else up to the first blank or tab. What follows is kept as it
// is, the blank before the first argument too.
std::wstring_view arguments_after_program(std::wstring_view command_line);

// The command line that starts `program` with those arguments.
std::wstring command_line_of(std::wstring_view program, std::wstring_view arguments);

}  // namespace vizer
