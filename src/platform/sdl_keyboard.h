#pragma once
// The game's keyboard in the window. When the game finds no key waiting, the
// window is brought up to date and the device sleeps in SDL_WaitEvent until
// something happens, so an idle game costs no CPU although its key loop polls
// without pause. Key events become PC keystrokes (see key_mapping.h); the
// window's own keys (Alt+Enter, Ctrl+F5) never reach the game.
//
// A closed window during play types Esc, so that the save prompt appears; a
// closed window while a prompt waits, and a signal asking the program to end
// (SignalWatcher) at any time, end the program at once (the caller puts the
// real Num Lock back as it was found).

#include <cstdint>
#include <string>
#include <vector>

#include "display/keyboard_device.h"
#include "display/screen.h"
#include "platform/file_places.h"
#include "platform/game_window.h"
#include "platform/real_num_lock.h"
#include "platform/window_title.h"

namespace vizer {

class SdlKeyboard : public KeyboardDevice {
 public:
  SdlKeyboard(GameWindow& window, RealNumLock& num_lock, Uint32 signal_event, WindowTitle& title,
              Folder screenshots);

  // The screen the window shows; set once the game exists.
  void show(const Screen& screen) { screen_ = &screen; }
  // The game's warnings: each new one is shown in the title until a key.
  void show_warnings_of(const std::vector<std::string>& warnings) { warnings_ = &warnings; }

  void await_keystrokes(KeyboardBuffer& buffer, Wait why) override;
  void lock_flags_written(std::uint8_t flags) override;

  // After the game's own end: shows the final screen until a key is pressed
  // or the window is closed (status 0), or a signal comes (128 + signal).
  int keep_showing_until_dismissed();

  // The program was ended by a closed window or a signal, not by the game.
  bool ended_at_once() const { return ended_at_once_; }

 private:
  void present_if_changed();
  void handle(const SDL_Event& event, KeyboardBuffer& buffer, Wait why);
  void handle_key_down(const SDL_Keysym& key, KeyboardBuffer& buffer);
  // True for Alt+Enter and Ctrl+F5, after doing what they do.
  bool handle_window_key(const SDL_Keysym& key);
  void take_screenshot();
  [[noreturn]] void end_now(int status);

  GameWindow& window_;
  RealNumLock& num_lock_;
  Uint32 signal_event_;
  WindowTitle& title_;
  Folder screenshots_;
  const Screen* screen_ = nullptr;
  const std::vector<std::string>* warnings_ = nullptr;
  std::size_t warnings_shown_ = 0;
  std::uint64_t presented_version_ = 0;
  bool presented_ = false;
  // A keypad key was mapped from its key event; drop the text SDL sends for it.
  bool drop_next_text_ = false;
  bool ended_at_once_ = false;
};

}  // namespace vizer
