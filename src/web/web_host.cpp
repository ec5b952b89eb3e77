/*
 * Connects the game to the page: changed rectangles go out as RGBA pixels, and the page's input
 * queues up for the game. Page handlers fill inputs_ and lock_toggles_ while wait() sleeps, then
 * wait() hands both over and empties them. Input is taken only between begin_game() and
 * end_game(). The unsaved flag rises with a square announcement and falls on a save or at either
 * end of a game.
 */
#include "web/web_host.h"

#include <algorithm>

#include "output/palette.h"
#include "web/page_calls.h"

namespace vizer {
namespace {

// Canvas pixels are R, G, B, A bytes in memory: one little-endian word.
constexpr std::uint32_t rgba_word(const Rgb& colour) {
  // Red 0xAA, green 0x55, blue 0 give 0xFF0055AA, stored as the bytes AA 55 00 FF.
  return 0xFF000000u | static_cast<std::uint32_t>(colour.b) << 16 |
         static_cast<std::uint32_t>(colour.g) << 8 | colour.r;
}

constexpr std::array<std::uint32_t, 16> rgba_palette = packed_palette(rgba_word);

}  // namespace

void WebHost::present(const Screen& screen, std::span<const FrameRect> changed) {
  presented_.apply(screen, changed);
  const Frame& frame = presented_.frame();
  if (frame.width != width_ || frame.height != height_) {
    width_ = frame.width;
    height_ = frame.height;
    rgba_.assign(static_cast<std::size_t>(width_ * height_), 0);
  }
  for (const FrameRect& rect : changed) {
    // Both edges are clamped, so a rectangle at x -8 of width 16 covers columns 0 to 7.
    const int x0 = std::clamp(rect.x, 0, width_), x1 = std::clamp(rect.x + rect.width, 0, width_);
    const int y0 = std::clamp(rect.y, 0, height_),
              y1 = std::clamp(rect.y + rect.height, 0, height_);
    if (x0 >= x1 || y0 >= y1) continue;
    for (int y = y0; y < y1; ++y) {
      const auto row = static_cast<std::size_t>(y * width_);
      for (int x = x0; x < x1; ++x) {
        rgba_[row + static_cast<std::size_t>(x)] =
            rgba_palette[frame.pixels[row + static_cast<std::size_t>(x)] & 0x0F];
      }
    }
    page::show(rgba_.data(), width_, height_, x0, y0, x1 - x0, y1 - y0);
  }
}

WaitResult WebHost::wait(WaitFor why) {
  // Kept while asleep because clicked() needs it to turn a tap into an input.
  waiting_for_ = why;
  while (inputs_.empty() && lock_toggles_ == 0) page::wait_for_input();
  waiting_for_ = WaitFor::poll;
  WaitResult result;
  result.inputs.assign(std::make_move_iterator(inputs_.begin()),
                       std::make_move_iterator(inputs_.end()));
  // Moving the elements out leaves emptied ones in the queue, so it still has to be cleared.
  inputs_.clear();
  result.lock_toggles = lock_toggles_;
  lock_toggles_ = 0;
  return result;
}

void WebHost::warn(std::string_view line) {
  page::note(line);
}

void WebHost::announce(const Announcement& said) {
  if (said.what == Announced::square) set_unsaved(true);
  page::announce(said.text, said.summary);
}

void WebHost::begin_game(std::uint8_t lock_flags) {
  in_game_ = true;
  inputs_.clear();
  lock_flags_ = lock_flags;
  lock_toggles_ = 0;
  set_unsaved(false);
}

void WebHost::end_game() {
  in_game_ = false;
  set_unsaved(false);
}

void WebHost::progress_saved() {
  set_unsaved(false);
}

void WebHost::set_unsaved(bool unsaved) {
  if (unsaved != unsaved_) page::report_unsaved(unsaved);
  unsaved_ = unsaved;
}

bool WebHost::key_down(const DomKeyEvent& event) {
  if (!in_game_) return false;
  KeyInput input = input_of_key_event(event, (lock_flags_ & lock_bit::num_lock) != 0);
  lock_flags_ ^= input.lock_toggle;
  // Flipping the same lock key twice before the wait ends cancels out, leaving no toggle to
  // report.
  lock_toggles_ ^= input.lock_toggle;
  for (auto& keystroke : input.keystrokes) inputs_.emplace_back(std::move(keystroke));
  // Moving the strings out leaves the vector's size as it was. A lock key has no keystrokes and
  // gives false, though its toggle still wakes the game.
  return !input.keystrokes.empty();
}

bool WebHost::text_typed(std::string_view utf8) {
  if (!in_game_) return false;
  auto typed = keystrokes_of_typed_text(utf8);
  for (auto& keystroke : typed) inputs_.emplace_back(std::move(keystroke));
  return !typed.empty();
}

bool WebHost::clicked(Click at, bool tap) {
  if (!in_game_) return false;
  inputs_.push_back(tap ? tap_input(waiting_for_, at) : Input{at});
  return true;
}

}  // namespace vizer
