/*
 * Connects the game to its window: turns SDL's events into the inputs of a wait, and passes
 * frames, warnings and announcements on to the window, title and speech. wait() hands events to
 * handle(), which adds to the result and says whether to go on; key presses go from there through
 * handle_key_down() to handle_window_key(). lock_flags_ holds the lock state by which keypad keys
 * are mapped, and drop_next_text_ carries over from a key press to the text event after it. Once
 * the game has ended, keep_showing_until_dismissed() runs a loop of its own instead.
 */
#include "window/sdl_host.h"

#include <chrono>
#include <iostream>
#include <utility>

#include "host/keystroke.h"
#include "platform/system.h"
#include "png/png_writer.h"
#include "window/key_mapping.h"
#include "window/sdl_native_window.h"

namespace vizer {
namespace {

constexpr std::chrono::seconds screenshot_title_time{4};
constexpr std::chrono::seconds scaling_title_time{4};

// "sharp scaling (Alt+S switches)", for the title bar.
std::string scaling_title(Scaling scaling) {
  return std::string(scaling_name(scaling)) + " scaling (Alt+S switches)";
}

}  // namespace

SdlHost::SdlHost(GameWindow& window, RealNumLock& num_lock, Uint32 signal_event,
                 std::uint8_t lock_flags, WindowTitle& title, ScreenshotPlace screenshots,
                 SpeechQueue* speech)
    : window_(window),
      num_lock_(num_lock),
      signal_event_(signal_event),
      destroyed_event_(SDL_RegisterEvents(1)),
      title_(title),
      screenshots_(std::move(screenshots)),
      lock_flags_(lock_flags),
      speech_(speech) {
  // The callback holds a copy of the event type, not the host, and only pushes an event, which
  // also wakes a wait asleep in SDL_WaitEvent.
  on_window_destroyed(native_window_of(window.sdl_window()), [type = destroyed_event_] {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  });
}

void SdlHost::present(const Screen& screen, std::span<const FrameRect> changed) {
  window_.present(screen, changed);
}

// Gathers inputs until the queue is empty, sleeping at most once. An event that gives no input,
// such as a mouse movement, also ends the sleep, so the result may have no inputs.
WaitResult SdlHost::wait(WaitFor why) {
  interrupt_ = true;
  WaitResult result;
  SDL_Event event;
  // Everything already waiting first, in order; sleep only when that brought
  // no key.
  while (SDL_PollEvent(&event) == 1) {
    if (!handle(event, why, result)) return result;
  }
  window_.refresh();
  if (!result.inputs.empty()) return result;
  if (SDL_WaitEvent(&event) == 1 && !handle(event, why, result)) return result;
  while (SDL_PollEvent(&event) == 1) {
    if (!handle(event, why, result)) return result;
  }
  window_.refresh();
  return result;
}

void SdlHost::lock_flags_written(std::uint8_t flags) {
  lock_flags_ = flags;
  num_lock_.set((flags & lock_bit::num_lock) != 0);
}

void SdlHost::warn(std::string_view line) {
  std::cerr << "vizer: " << line << "\n";
  title_.show_until_key(line);
}

// The first text after a wait goes out with interrupt_ true, the rest until the next wait with
// false: three texts in a row pass true, false, false.
void SdlHost::announce(const Announcement& said) {
  if (speech_ == nullptr) return;
  speech_->say(said.text, interrupt_);
  interrupt_ = false;
}

bool SdlHost::handle(const SDL_Event& event, WaitFor why, WaitResult& result) {
  if (event.type == signal_event_) {
    // Inputs gathered so far are dropped, but the lock toggles are kept, since lock_flags_ has
    // already taken them.
    result = WaitResult{WaitResult::Kind::signal, {}, result.lock_toggles, event.user.code};
    return false;
  }
  if (event.type == destroyed_event_) {
    result.kind = WaitResult::Kind::closed;
    return false;
  }
  if (title_.handle(event)) return true;
  switch (event.type) {
    case SDL_QUIT:
      if (why != WaitFor::poll) {
        result.kind = WaitResult::Kind::closed;
        return false;
      }
      // While the game only polls, a request to close becomes an Esc keystroke and the events
      // after it are still read.
      result.inputs.emplace_back(keystroke::esc);
      break;
    case SDL_KEYDOWN:
      // Cleared before the key is handled, as handling may set it for this key's own text.
      drop_next_text_ = false;
      // Not a lock key: on Windows the game's own switching of Num Lock
      // comes as one.
      if (!lock_bit_of_key(event.key.keysym)) title_.key_pressed();
      handle_key_down(event.key.keysym, result);
      break;
    case SDL_TEXTINPUT:
      if (drop_next_text_) {
        drop_next_text_ = false;
        break;
      }
      for (auto& keystroke : keystrokes_of_text(event.text.text, SDL_GetModState())) {
        result.inputs.push_back(std::move(keystroke));
      }
      break;
    case SDL_WINDOWEVENT:
      handle_window_event(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A left click, or a tap that SDL passes as one, on the picture.
      if (event.button.button == SDL_BUTTON_LEFT) {
        if (auto at = window_.frame_pixel_at(event.button.x, event.button.y)) {
          // SDL passes a tap on a touch screen as a click of its own mouse.
          result.inputs.push_back(event.button.which == SDL_TOUCH_MOUSEID ? tap_input(why, *at)
                                                                          : Input{*at});
        }
      }
      break;
    default:
      break;
  }
  return true;
}

void SdlHost::handle_window_event(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.note_resized();
  if (event.event == SDL_WINDOWEVENT_EXPOSED) window_.note_exposed();
}

void SdlHost::handle_key_down(const SDL_Keysym& key, WaitResult& result) {
  if (handle_window_key(key)) return;
  if (auto bit = lock_bit_of_key(key)) {
    // The lock key itself switched the real lock; the game's byte follows.
    result.lock_toggles ^= *bit;
    // Flipped at once, so keypad keys later in the same wait are mapped by the new state. Two
    // presses of Num Lock within a wait cancel out in the toggles: 0x20 ^ 0x20 is 0.
    lock_flags_ ^= *bit;
    return;
  }
  if (auto keystroke = keystroke_of_key(key, (lock_flags_ & lock_bit::num_lock) != 0)) {
    result.inputs.push_back(std::move(*keystroke));
  }
  drop_next_text_ = is_keypad_key(key.scancode);
}

bool SdlHost::handle_window_key(const SDL_Keysym& key) {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  if (enter && (key.mod & KMOD_ALT) != 0) {
    window_.toggle_fullscreen();
    return true;
  }
  if (key.sym == SDLK_F5 && (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0) {
    take_screenshot();
    return true;
  }
  if (key.sym == SDLK_s && (key.mod & KMOD_ALT) != 0 && (key.mod & KMOD_CTRL) == 0) {
    window_.switch_scaling();
    title_.show_for(scaling_title(window_.scaling()), scaling_title_time);
    // A right Alt that types (AltGr) may send the letter as text too.
    drop_next_text_ = true;
    return true;
  }
  return false;
}

void SdlHost::take_screenshot() {
  if (window_.frame().width == 0) return;
  const ScreenshotResult shot = save_screenshot(
      screenshots_, [&](std::FILE* file) { return write_png(file, window_.frame()); });
  std::cerr << "vizer: " << screenshot_report(shot) << "\n";
  title_.show_for(screenshot_title(shot), screenshot_title_time);
}

int SdlHost::keep_showing_until_dismissed() {
  SDL_Event event;
  while (SDL_WaitEvent(&event) == 1) {
    // A signal gives 128 plus its number, so 15 gives 143; the other ways out return 0.
    if (event.type == signal_event_) return 128 + event.user.code;
    if (event.type == SDL_QUIT || event.type == destroyed_event_) return 0;
    if (title_.handle(event)) continue;
    if (event.type == SDL_WINDOWEVENT) {
      handle_window_event(event.window);
      window_.refresh();
    }
    // Repeats are passed over, so a key still held from the game does not dismiss the screen.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
      const SDL_Keysym& key = event.key.keysym;
      if (!lock_bit_of_key(key)) title_.key_pressed();
      const bool modifier = key.sym >= SDLK_LCTRL && key.sym <= SDLK_RGUI;
      // handle_window_key() comes last because it acts: Alt+Enter switches full screen here and
      // leaves the end screen up.
      if (!modifier && !lock_bit_of_key(key) && !handle_window_key(key)) return 0;
    }
  }
  return 0;
}

}  // namespace vizer
