#pragma once
// The game's host in a browser tab. The picture goes to the page's canvas at
// 1x as RGBA; a wait gives the browser its turn (Asyncify) until the page
// hands over a key, so a waiting game costs no CPU although its key loop
// polls. The page's key handlers call key_down() and text_typed(), and its
// pointer handler clicked(), between waits, and learn from the result whether
// to block the browser's own action.
//
// What the game tells a screen reader goes to the page's live region. The
// same announcements say when a letter was typed (or erased) since the last
// save, so that the page can ask before the tab is closed on them.

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "output/presented_frame.h"
#include "web/dom_keys.h"

namespace vizer {

class WebHost : public Host {
 public:
  void present(const Screen& screen, std::span<const FrameRect> changed) override;
  WaitResult wait(WaitFor why) override;
  void lock_flags_written(std::uint8_t flags) override { lock_flags_ = flags; }
  void warn(std::string_view line) override;
  void announce(const Announcement& said) override;

  // A game starts (with these lock flags) or is over; keys between games
  // are not the game's.
  void begin_game(std::uint8_t lock_flags);
  void end_game();
  // The progress file was stored whole.
  void progress_saved();

  // From the page. True when the game takes the key, so the browser's own
  // action for it must not happen. A page can neither read nor switch the
  // real lock keys before a key is pressed: the game's copy starts off, and
  // the lock keys pressed flip it.
  bool key_down(const DomKeyEvent& event);
  bool text_typed(std::string_view utf8);
  // A click, or a tap on a touch screen, on the frame's pixel (x, y); the
  // game decides what it means, if anything. True when a game is there to
  // take it.
  bool clicked(Click at, bool tap);

 private:
  void set_unsaved(bool unsaved);

  bool in_game_ = false;
  std::deque<Input> inputs_;
  std::uint8_t lock_flags_ = 0;          // the game's shift-state byte as it will be
  std::uint8_t lock_toggles_ = 0;        // bits flipped since the last wait
  WaitFor waiting_for_ = WaitFor::poll;  // what the game waits for, while it waits
  PresentedFrame presented_;
  std::vector<std::uint32_t> rgba_;  // the canvas's copy, as RGBA
  int width_ = 0;
  int height_ = 0;
  bool unsaved_ = false;
};

}  // namespace vizer
