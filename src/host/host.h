#pragma once
// The host: whoever shows the game and owns the real keyboard (the window,
// the replay tool, the browser page, a test). The core reaches the outside
// world through this one interface and a FileSystem; a host never calls back
// into the core and never throws through it. What a wait brings is returned,
// and the core itself ends the program when the host says so.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vizer {

class Screen;

// Bits of the PC's shift-state byte.
namespace lock_bit {
inline constexpr std::uint8_t num_lock = 0x20;
inline constexpr std::uint8_t caps_lock = 0x40;
}  // namespace lock_bit

// A rectangle of the frame, in its pixels: 640 x 480 in graphics mode,
// 640 x 400 for the text mode's cells.
struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// A click or tap on the game's picture, at a point of the frame in its pixels.
// The host knows nothing of what stands there: the game decides.
struct Click {
  int x = 0;
  int y = 0;
  friend bool operator==(const Click&, const Click&) = default;
};

// One thing the player gave the game, read in the order given: a keystroke
// (one character, or character 0 followed by a scan code) or a click. A
// keystroke converts to an Input, so a host hands keys over as it reads them.
struct Input {
  Input(std::string key) : keystroke(std::move(key)) {}  // NOLINT(google-explicit-constructor)
  Input(const char* key) : keystroke(key) {}             // NOLINT(google-explicit-constructor)
  Input(Click at) : click(at), is_click(true) {}         // NOLINT(google-explicit-constructor)
  std::string keystroke;                                 // empty for a click
  Click click;
  bool is_click = false;
  friend bool operator==(const Input&, const Input&) = default;
};

enum class WaitFor {
  poll,   // the key loop found nothing waiting and will ask again at once
  key,    // a prompt waits for one keystroke
  title,  // the title waits for any keystroke, and takes a tap as one
};

// A tap on a touch screen as a host hands it over: at the title, as a
// keystroke, so that a journal keeps what the game took and plays back alike
// in any build. A mouse click there is passed over, as it always was: a
// player clicks to give the game the keyboard, and then presses a key.
inline Input tap_input(WaitFor why, Click at) {
  return why == WaitFor::title ? Input{" "} : Input{at};
}

struct WaitResult {
  enum class Kind {
    keys,            // the inputs below (perhaps none: the game asks again)
    closed,          // the player closed the game's window or page
    signal,          // the process was told to end by `signal`
    script_used_up,  // a scripted host has no keys left
  };
  Kind kind = Kind::keys;
  std::vector<Input> inputs;
  // Shift-state bits that the player's lock keys flipped since the last wait.
  std::uint8_t lock_toggles = 0;
  int signal = 0;
};

// What an announcement tells of, so that a host can act on the kind of
// change without looking into the game (the page marks letters as unsaved).
enum class Announced {
  screen,   // a screen or a question came up, or play began: the title, the
            // board, a prompt, the solution, the end screen
  cursor,   // the cursor moved to another square
  square,   // a letter or Space changed what the square under the cursor holds
  clue,     // the active clue, or the active direction, changed
  where,    // the player asked where the cursor is; nothing changed
  outcome,  // the end screen's bottom row: what became of the progress
};

// A few words for a screen reader, in the game's own words (UTF-8): `text`
// says what just changed, `summary` what stands now (during play the active
// clue, the cursor's square and its letter), for reading at any time. Both
// are valid only during the call.
struct Announcement {
  Announced what = Announced::screen;
  std::string_view text;
  std::string_view summary;
};

class Host {
 public:
  virtual ~Host() = default;

  // Called before a wait whenever the picture changed since the last call,
  // with the areas that changed (the whole frame the first time and after a
  // change of mode). The screen stays as it is until the host returns.
  virtual void present(const Screen& screen, std::span<const FrameRect> changed) = 0;

  // Called when the game finds no keystroke waiting; blocks until there is
  // input or a reason to end.
  virtual WaitResult wait(WaitFor why) = 0;

  // The game wrote the shift-state byte, so the host can switch the real
  // lock keys to match.
  virtual void lock_flags_written(std::uint8_t flags) { (void)flags; }

  // A line the player should see although the game screen shows nothing,
  // such as a progress file that could not be read.
  virtual void warn(std::string_view line) { (void)line; }

  // Called as the screen changes, with what a screen reader should say; a
  // host without one ignores it.
  virtual void announce(const Announcement& said) { (void)said; }

  // The save the player asked for at the end failed; `unread` inputs of the
  // last wait came after the answer, unread. A host that keeps the game for
  // its next start (a journal) keeps it as it stood at the question, and
  // says whether it holds all of that.
  virtual bool keep_for_next_start(std::size_t unread) {
    (void)unread;
    return false;
  }
};

}  // namespace vizer
