#include "web/page_calls.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "display/failure.h"

// clang-format off
EM_JS(void, vizer_page_show, (const void* rgba, int width, int height, int x, int y, int w, int h), {
  Module.page.show(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4),
                   width, height, x, y, w, h);
});

EM_ASYNC_JS(void, vizer_page_wait_for_input, (), {
  await Module.page.nextInput();
});

EM_JS(void, vizer_page_report_unsaved, (int unsaved), {
  Module.page.reportUnsaved(unsaved !== 0);
});

EM_JS(void, vizer_page_note, (const char* text, int length), {
  Module.page.note(UTF8ToString(text, length));
});

EM_JS(void, vizer_page_game_ended, (int save_failed, const char* text, int length), {
  Module.page.gameEnded(save_failed !== 0, UTF8ToString(text, length));
});

EM_ASYNC_JS(void, vizer_page_wait_for_new_game, (), {
  await Module.page.nextGame();
});

// The stored text holds one character per byte (codes 0-255). Returns the
// length, or minus a failure number.
EM_JS(int, vizer_page_stored_length, (const char* name, int length), {
  return Module.page.storedLength(UTF8ToString(name, length));
});

// Copies at most capacity bytes; returns the stored length, which differs
// from capacity only when another tab changed the text in between.
EM_JS(int, vizer_page_copy_stored, (const char* name, int length, char* out, int capacity), {
  const text = Module.page.storedText(UTF8ToString(name, length));
  const count = Math.min(capacity, text.length);
  for (let i = 0; i < count; ++i) HEAPU8[out + i] = text.charCodeAt(i);
  return text.length;
});

EM_JS(int, vizer_page_store, (const char* name, int length, const char* bytes, int size), {
  let text = "";
  for (let i = 0; i < size; i += 8192) {
    text += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(size, i + 8192)));
  }
  return Module.page.store(UTF8ToString(name, length), text);
});
// clang-format on

namespace vizer::page {

namespace {

int size_of(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

void show(const std::uint32_t* rgba, int width, int height, int x, int y, int rect_width,
          int rect_height) {
  vizer_page_show(rgba, width, height, x, y, rect_width, rect_height);
}

void wait_for_input() {
  vizer_page_wait_for_input();
}

void report_unsaved(bool unsaved) {
  vizer_page_report_unsaved(unsaved ? 1 : 0);
}

void note(std::string_view line) {
  vizer_page_note(line.data(), size_of(line));
}

void game_ended(bool save_failed, std::string_view message) {
  vizer_page_game_ended(save_failed ? 1 : 0, message.data(), size_of(message));
}

void wait_for_new_game() {
  vizer_page_wait_for_new_game();
}

std::optional<std::string> stored_file(std::string_view name, int& failure) {
  const int length = vizer_page_stored_length(name.data(), size_of(name));
  if (length < 0) {
    failure = -length;
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(length), '\0');
  if (vizer_page_copy_stored(name.data(), size_of(name), bytes.data(), length) != length) {
    failure = failure::device_io_error;
    return std::nullopt;
  }
  return bytes;
}

int store_file(std::string_view name, std::string_view bytes) {
  return vizer_page_store(name.data(), size_of(name), bytes.data(), size_of(bytes));
}

}  // namespace vizer::page
