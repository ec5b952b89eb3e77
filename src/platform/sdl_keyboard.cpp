/*
 * Turns SDL events into keystrokes in the game's buffer and brings the window up to date before
 * each wait. await_keystrokes passes events to handle, which checks for a signal, lets the title
 * take its own events, and sorts the rest into quit, key, text and redraw. A key press may yield
 * its keystroke from the key event or from the text event after it; drop_next_text_ keeps a keypad
 * key from counting twice. Ending at once is an exception that passes out through
 * await_keystrokes.
 */
#include "platform/sdl_keyboard.h"

#include <chrono>
#include <iostream>
#include <utility>

#include "display/failure.h"
#include "platform/key_mapping.h"
#include "platform/screenshot.h"
#include "replay/frame.h"

namespace vizer {

namespace {

constexpr std::chrono::seconds screenshot_title_time{4};

}  // namespace

SdlKeyboard::SdlKeyboard(GameWindow& window, RealNumLock& num_lock, Uint32 signal_event,
                         WindowTitle& title, Folder screenshots)
    : window_(window),
      num_lock_(num_lock),
      signal_event_(signal_event),
      title_(title),
      screenshots_(std::move(screenshots)) {}

void SdlKeyboard::present_if_changed() {
  if (screen_ == nullptr) return;
  // presented_version_ starts at 0, which a new screen's version could equal, so presented_ makes
  // sure of the first drawing.
  if (presented_ && screen_->frame_version() == presented_version_) return;
  window_.show(frame_of(*screen_));
  presented_version_ = screen_->frame_version();
  presented_ = true;
}

void SdlKeyboard::await_keystrokes(KeyboardBuffer& buffer, Wait why) {
  present_if_changed();
  // warnings_shown_ is an index into the list: with 2 shown and 3 present, only the third goes to
  // the title.
  while (warnings_ != nullptr && warnings_shown_ < warnings_->size()) {
    title_.show_until_key((*warnings_)[warnings_shown_++]);
  }
  SDL_Event event;
  // Everything already waiting first, in order; sleep only when that brought
  // no key.
  while (SDL_PollEvent(&event) == 1) handle(event, buffer, why);
  if (!buffer.keystrokes.empty()) return;
  // One event ends the sleep even if it brings no key, as a redraw does, so the buffer can go back
  // empty.
  if (SDL_WaitEvent(&event) == 1) handle(event, buffer, why);
  while (SDL_PollEvent(&event) == 1) handle(event, buffer, why);
}

void SdlKeyboard::lock_flags_written(std::uint8_t flags) {
  num_lock_.set((flags & lock_bit::num_lock) != 0);
}

void SdlKeyboard::handle(const SDL_Event& event, KeyboardBuffer& buffer, Wait why) {
  // Tested before the title sees the event, so a signal is never taken for one of the title's.
  // SIGTERM, 15, gives status 143.
  if (event.type == signal_event_) end_now(128 + event.user.code);
  if (title_.handle(event)) return;
  switch (event.type) {
    case SDL_QUIT:
      if (why == Wait::key) end_now(0);
      buffer.keystrokes.emplace_back(1, '\x1b');
      break;
    case SDL_KEYDOWN:
      title_.key_pressed();
      // A keypad key that sent no text leaves the flag set; without this reset the next key's text
      // would be lost.
      drop_next_text_ = false;
      handle_key_down(event.key.keysym, buffer);
      break;
    case SDL_TEXTINPUT:
      if (drop_next_text_) {
        drop_next_text_ = false;
        break;
      }
      for (auto& keystroke : keystrokes_of_text(event.text.text, SDL_GetModState())) {
        buffer.keystrokes.push_back(std::move(keystroke));
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_.redraw();
      }
      break;
    default:
      break;
  }
}

void SdlKeyboard::handle_key_down(const SDL_Keysym& key, KeyboardBuffer& buffer) {
  if (handle_window_key(key)) return;
  if (auto bit = lock_bit_of_key(key)) {
    // The lock key itself switched the real lock; the game's byte follows.
    buffer.shift_state ^= *bit;
    return;
  }
  // Num Lock is read from the game's own shift byte, not from the modifiers SDL reports with the
  // key.
  if (auto keystroke = keystroke_of_key(key, (buffer.shift_state & lock_bit::num_lock) != 0)) {
    buffer.keystrokes.push_back(std::move(*keystroke));
  }
  drop_next_text_ = is_keypad_key(key.scancode);
}

bool SdlKeyboard::handle_window_key(const SDL_Keysym& key) {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  if (enter && (key.mod & KMOD_ALT) != 0) {
    window_.toggle_fullscreen();
    return true;
  }
  if (key.sym == SDLK_F5 && (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0) {
    take_screenshot();
    return true;
  }
  return false;
}

void SdlKeyboard::take_screenshot() {
  if (screen_ == nullptr) return;
  const ScreenshotResult shot = save_screenshot(screenshots_, frame_of(*screen_));
  std::cerr << "vizer: " << screenshot_report(shot) << "\n";
  title_.show_for(screenshot_title(shot), screenshot_title_time);
}

void SdlKeyboard::end_now(int status) {
  // Set before the throw, so the flag already holds when ProgramEnd is caught.
  ended_at_once_ = true;
  throw ProgramEnd{status, {}};
}

int SdlKeyboard::keep_showing_until_dismissed() {
  present_if_changed();
  SDL_Event event;
  while (SDL_WaitEvent(&event) == 1) {
    if (event.type == signal_event_) return 128 + event.user.code;
    if (event.type == SDL_QUIT) return 0;
    if (title_.handle(event)) continue;
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_.redraw();
      }
    }
    // Repeats are passed over, so a key still held down from play does not dismiss the final
    // screen.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
      title_.key_pressed();
      const SDL_Keysym& key = event.key.keysym;
      // SDL numbers the left and right Ctrl, Shift, Alt and GUI keys in one run. They must not
      // dismiss the screen: the Alt of Alt+Enter arrives as a key press of its own first.
      const bool modifier = key.sym >= SDLK_LCTRL && key.sym <= SDLK_RGUI;
      if (!modifier && !lock_bit_of_key(key) && !handle_window_key(key)) return 0;
    }
  }
  return 0;
}

}  // namespace vizer
