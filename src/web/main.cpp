// vizer in a browser tab: game after game on the page's canvas, with the
// progress file and the game's journal in the browser's storage. The page
// (page/page.js) creates this module and hands its key events and clicks to
// the exports below (listed in the link options).

#include <array>
#include <cstring>
#include <string_view>

#include "desktop/scaling.h"
#include "journal/journal_notes.h"
#include "journal/journaled_game.h"
#include "web/browser_file_system.h"
#include "web/browser_journal_storage.h"
#include "web/modifier_bits.h"
#include "web/page_calls.h"
#include "web/web_host.h"

namespace {

vizer::WebHost host;

// Where the page writes a key event's code and key, or typed text, as
// NUL-terminated UTF-8 strings, before calling an export.
std::array<char, 1024> event_text{};

std::string_view text_at(std::size_t offset) {
  if (offset >= event_text.size()) return {};
  const char* start = event_text.data() + offset;
  return {start, strnlen(start, event_text.size() - offset)};
}

// The window's rule for a frame of frame_w x frame_h shown in room of
// out_w x out_h, in sharp scaling when sharp is 1.
vizer::Placement placed(int frame_w, int frame_h, int out_w, int out_h, int sharp) {
  return vizer::frame_placement(frame_w, frame_h, out_w, out_h,
                                sharp != 0 ? vizer::Scaling::sharp : vizer::Scaling::integer);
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
  modifiers.shift = (modifier_bits & vizer::modifier_bit::shift) != 0;
  modifiers.ctrl = (modifier_bits & vizer::modifier_bit::ctrl) != 0;
  modifiers.alt = (modifier_bits & vizer::modifier_bit::alt) != 0;
  modifiers.left_alt = (modifier_bits & vizer::modifier_bit::left_alt) != 0;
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

// The size in device pixels of the frame shown as placed() puts it.
int vizer_placed_width(int frame_w, int frame_h, int out_w, int out_h, int sharp) {
  return placed(frame_w, frame_h, out_w, out_h, sharp).w;
}
int vizer_placed_height(int frame_w, int frame_h, int out_w, int out_h, int sharp) {
  return placed(frame_w, frame_h, out_w, out_h, sharp).h;
}

// The whole factor by which sharp scaling enlarges `source` frame pixels
// shown on `output` device pixels.
int vizer_whole_factor(int source, int output) {
  return vizer::whole_factor(source, output);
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
