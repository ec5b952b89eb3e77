/*
 * Wraps the JavaScript functions of page_calls.js in C++ types for the rest of the web host. Text
 * and bytes cross as a pointer with an int length, and flags as 0 or 1. Storage writes pass the
 * page's result through unchanged, while reading takes two calls, one for the length and one for
 * the bytes. keep_aside() builds on copy_stored(), trying one kept name after another.
 */
#include "web/page_calls.h"

#include <string>

#include "host/failure.h"
#include "host/file_system.h"

// In page_calls.js.
extern "C" {
void vizer_page_show(const void* rgba, int width, int height, int x, int y, int w, int h);
void vizer_page_wait_for_input();
void vizer_page_report_unsaved(int unsaved);
void vizer_page_note(const char* text, int length, int until_game_ends);
void vizer_page_announce(const char* text, int length, const char* summary, int summary_length);
void vizer_page_game_ended(const char* text, int length);
void vizer_page_wait_for_new_game();
// Gives the length in bytes, or a failure number negated.
int vizer_page_stored_length(const char* name, int length);
int vizer_page_copy_stored(const char* name, int length, char* out, int capacity);
int vizer_page_store(const char* name, int length, const char* bytes, int size);
int vizer_page_keep_aside(const char* name, int length, const char* kept, int kept_length);
int vizer_page_append(const char* name, int length, const char* bytes, int size);
int vizer_page_cut(const char* name, int length, int size);
void vizer_page_remove(const char* name, int length);
}

namespace vizer::page {

namespace {

// The views need not end in NUL, so their length goes with the pointer; it has to fit in an int.
int size_of(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

void show(const std::uint32_t* rgba, int width, int height, int x, int y, int rect_width,
          int rect_height) {
  // rgba is the start of the whole frame, not of the rectangle, so the page needs the frame's size
  // as well to find the rectangle's rows.
  vizer_page_show(rgba, width, height, x, y, rect_width, rect_height);
}

void wait_for_input() {
  vizer_page_wait_for_input();
}

void report_unsaved(bool unsaved) {
  vizer_page_report_unsaved(unsaved ? 1 : 0);
}

void note(std::string_view line, bool until_game_ends) {
  vizer_page_note(line.data(), size_of(line), until_game_ends ? 1 : 0);
}

void announce(std::string_view text, std::string_view summary) {
  vizer_page_announce(text.data(), size_of(text), summary.data(), size_of(summary));
}

void game_ended(std::string_view message) {
  vizer_page_game_ended(message.data(), size_of(message));
}

void wait_for_new_game() {
  vizer_page_wait_for_new_game();
}

std::optional<std::string> stored_file(std::string_view name, int& failure) {
  const int length = vizer_page_stored_length(name.data(), size_of(name));
  // A negative length carries the failure: -53 sets failure to 53. A length of 0 is an empty
  // entry, not a failure.
  if (length < 0) {
    failure = -length;
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(length), '\0');
  // Any count other than the length just asked for is a device error, so a partly filled string is
  // never returned.
  if (vizer_page_copy_stored(name.data(), size_of(name), bytes.data(), length) != length) {
    failure = failure::device_io_error;
    return std::nullopt;
  }
  return bytes;
}

int store_file(std::string_view name, std::string_view bytes) {
  return vizer_page_store(name.data(), size_of(name), bytes.data(), size_of(bytes));
}

int copy_stored(std::string_view name, std::string_view kept) {
  return vizer_page_keep_aside(name.data(), size_of(name), kept.data(), size_of(kept));
}

std::optional<std::string> keep_aside(std::string_view name, int& failure) {
  for (int number = 0; number < kept_name_attempts; ++number) {
    const std::string kept = kept_aside_name(name, number);
    const int result = copy_stored(name, kept);
    if (result == 0) return kept;
    // Nothing stored means nothing to keep: failure stays untouched here, so a caller must set it
    // to 0 beforehand to tell this from a failed copy.
    if (result == failure::file_not_found) return std::nullopt;
    // This number means the kept name is taken, so the loop tries the next one; any other failure
    // would not be cured by a new name.
    if (result != failure::path_file_access_error) {
      failure = result;
      return std::nullopt;
    }
  }
  failure = failure::path_file_access_error;
  return std::nullopt;
}

int append_to_file(std::string_view name, std::string_view bytes) {
  return vizer_page_append(name.data(), size_of(name), bytes.data(), size_of(bytes));
}

int cut_file(std::string_view name, std::size_t size) {
  return vizer_page_cut(name.data(), size_of(name), static_cast<int>(size));
}

void remove_file(std::string_view name) {
  vizer_page_remove(name.data(), size_of(name));
}

}  // namespace vizer::page
