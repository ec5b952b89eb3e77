#pragma once
// The game's host in the window. When the game waits for a key, the changed
// areas are shown and the host sleeps in SDL_WaitEvent until something
// happens, so an idle game costs no CPU although its key loop polls without
// pause. Key events become PC keystrokes (see key_mapping.h), and left
// clicks on the picture clicks on the frame's pixels; the window's own keys
// (Alt+Enter, Alt+S, Ctrl+F5) never reach the game.
//
// A closed window during play types Esc, so that the save prompt appears; a
// closed window while a prompt waits, a window destroyed by another program
// (where no prompt could show), and a signal at any time, end the game at
// once (the front-end then puts the real Num Lock back as it was found).
//
// What a screen reader would be told goes to the speech, when there is one:
// the first text after each wait cuts short what is still being said.

#include <cstdint>
#include <string>

#include "desktop/screenshot.h"
#include "desktop/speech_queue.h"
#include "host/host.h"
#include "window/game_window.h"
#include "window/real_num_lock.h"
#include "window/window_title.h"

namespace vizer {

class SdlHost : public Host {
 public:
  // lock_flags: the shift-state byte the game starts with; speech: none when
  // the game says nothing.
  SdlHost(GameWindow& window, RealNumLock& num_lock, Uint32 signal_event, std::uint8_t lock_flags,
          WindowTitle& title, ScreenshotPlace screenshots, SpeechQueue* speech);

  void present(const Screen& screen, std::span<const FrameRect> changed) override;
  WaitResult wait(WaitFor why) override;
  void lock_flags_written(std::uint8_t flags) override;
  void warn(std::string_view line) override;
  void announce(const Announcement& said) override;

  // After the game's own end: shows the final screen until a key is pressed
  // or the window is closed (status 0), or a signal comes (128 + signal).
  int keep_showing_until_dismissed();

 private:
  // False when the wait must end at once with `result` as it stands.
  bool handle(const SDL_Event& event, WaitFor why, WaitResult& result);
  void handle_key_down(const SDL_Keysym& key, WaitResult& result);
  // True for Alt+Enter and Ctrl+F5, after doing what they do.
  bool handle_window_key(const SDL_Keysym& key);
  void handle_window_event(const SDL_WindowEvent& event);
  void take_screenshot();

  GameWindow& window_;
  RealNumLock& num_lock_;
  Uint32 signal_event_;
  // Posted when another program destroyed the window: the window is closed.
  Uint32 destroyed_event_;
  WindowTitle& title_;
  ScreenshotPlace screenshots_;
  // The game's shift-state byte as this side knows it: what the game last
  // wrote, with the lock keys pressed since.
  std::uint8_t lock_flags_;
  // A keypad key was mapped from its key event; drop the text SDL sends for it.
  bool drop_next_text_ = false;
  SpeechQueue* speech_;
  // The next text is the first since a wait, for what the wait brought.
  bool interrupt_ = true;
};

}  // namespace vizer
