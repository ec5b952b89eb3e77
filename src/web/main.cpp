// vizer in a browser tab: game after game on the page's canvas, with the
// progress file and the game's journal in the browser's storage. The page
// (page/page.js) creates this module and hands its key events and clicks to
// the exports below (listed in the link options).

#include <array>
#include <cstring>
#include <string_view>

#include "journal/journal_notes.h"
#include "journal/journaled_game.h"
#include "web/browser_file_system.h"
#include "web/browser_journal_storage.h"
#include "web/page_calls.h"
#include "web/web_host.h"

namespace {

vizer::WebHost host;

// Where the page writes a key event's code and key, or typed text, as
// NUL-terminated UTF-8 strings, before calling an export.
std::array<char, 1024> event_text{};

// Bits of the page's modifier word.
namespace modifier_bit {
constexpr int shift = 1, ctrl = 2, alt = 4, left_alt = 8;
}  // namespace modifier_bit

std::string_view text_at(std::size_t offset) {
  if (offset >= event_text.size()) return {};
  const char* start = event_text.data() + offset;
  return {start, strnlen(start, event_text.size() - offset)};
}

}  // namespace

// In page_calls.js: hands the page its way in through the buffer.
extern "C" void vizer_page_connect(char* buffer, int size);

extern "C" {

// A key went down; its code and key are in the buffer. 1 when the game took it.
int vizer_key_down(int modifier_bits) {
  const std::string_view code = text_at(0);
  const std::string_view key = text_at(code.size() + 1);
  vizer::Modifiers modifiers;
  modifiers.shift = (modifier_bits & modifier_bit::shift) != 0;
  modifiers.ctrl = (modifier_bits & modifier_bit::ctrl) != 0;
  modifiers.alt = (modifier_bits & modifier_bit::alt) != 0;
  modifiers.left_alt = (modifier_bits & modifier_bit::left_alt) != 0;
  return host.key_down({code, key, modifiers}) ? 1 : 0;
}

// Text typed into the page's input field is in the buffer. 1 when the game took some.
int vizer_text_typed() {
  return host.text_typed(text_at(0)) ? 1 : 0;
}

// A click, or a tap when tap is 1, on the frame's pixel (x, y). 1 when a
// game took it.
int vizer_click(int x, int y, int tap) {
  return host.clicked({x, y}, tap != 0) ? 1 : 0;
}

}  // extern "C"

int main() {
  vizer_page_connect(event_text.data(), static_cast<int>(event_text.size()));
  vizer::BrowserFileSystem files([] { host.progress_saved(); });
  vizer::BrowserJournalStorage journal;
  for (;;) {
    host.begin_game(0);
    vizer::JournaledGame game(host, files, journal, 0, [](std::string_view note) {
      vizer::page::note(note, note == vizer::journal_note::restored);
    });
    const vizer::ProgramEnd end = game.run();
    host.end_game();
    vizer::page::game_ended(end.message);
    vizer::page::wait_for_new_game();
  }
}
