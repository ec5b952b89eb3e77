/*
 * Lets the game run against a Host, which shows frames and supplies keys. GameRunner ties a
 * HostKeyboard to a Game and turns the game's end into a RunEnd. Whenever the game asks for keys,
 * HostKeyboard first presents the screen if it changed, then waits and passes the result into the
 * game's keyboard buffer.
 */
#pragma once
// Stand-in for the host boundary until it lands in the core: the same names
// and shapes, run over the keyboard device of today. Removed on merge.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/failure.h"
#include "display/keyboard_device.h"
#include "display/screen.h"
#include "driver/game.h"
#include "driver/run_game.h"

namespace vizer {

struct FrameRect {
  int x = 0, y = 0, width = 0, height = 0;
};
enum class WaitFor { poll, key };
struct WaitResult {
  enum class Kind { keys, closed, signal, script_used_up } kind = Kind::keys;
  std::vector<std::string> keystrokes;
  // A mask of bits to flip, not the new state of the locks.
  std::uint8_t lock_toggles = 0;
  int signal = 0;
};
class Host {
 public:
  virtual ~Host() = default;
  virtual void present(const Screen& screen, std::span<const FrameRect> changed) = 0;
  virtual WaitResult wait(WaitFor why) = 0;
  virtual void lock_flags_written(std::uint8_t) {}
  virtual void warn(std::string_view) {}
};

struct RunEnd {
  enum class Reason { quit, failed_save, closed, signal, failure, script_used_up } reason;
  std::string message;
};

class HostKeyboard : public KeyboardDevice {
 public:
  explicit HostKeyboard(Host& host) : host_(host) {}
  // Must be called before the first await_keystrokes, which dereferences the pointer; the screen
  // has to outlive this object.
  void show(const Screen& screen) { screen_ = &screen; }
  void await_keystrokes(KeyboardBuffer& buffer, Wait why) override {
    // An unchanged frame is not presented again, however often the game polls. presented_ forces
    // the first one out even if the screen's version is still 0.
    if (!presented_ || screen_->frame_version() != version_) {
      const Mode mode = screen_->mode();
      const FrameRect whole{0, 0, Screen::width, mode == Mode::text ? 400 : Screen::height};
      host_.present(*screen_, std::span<const FrameRect>(&whole, 1));
      version_ = screen_->frame_version();
      presented_ = true;
    }
    WaitResult result = host_.wait(why == Wait::key ? WaitFor::key : WaitFor::poll);
    // XOR flips just the named bits: 0x20 on a state of 0x60 leaves 0x40.
    buffer.shift_state ^= result.lock_toggles;
    for (auto& k : result.keystrokes) buffer.keystrokes.push_back(std::move(k));
  }
  void lock_flags_written(std::uint8_t flags) override { host_.lock_flags_written(flags); }

 private:
  Host& host_;
  const Screen* screen_ = nullptr;
  std::uint64_t version_ = 0;
  bool presented_ = false;
};

class GameRunner {
 public:
  GameRunner(Host& host, FileSystem& files, std::uint8_t lock_flags)
      : host_(host), keyboard_(host), game_(keyboard_, files) {
    // The screen belongs to game_, so it can be handed over only after the members are built;
    // keyboard_ is declared before game_ because the game's constructor takes it.
    keyboard_.show(game_.screen);
    game_.screen.keyboard_buffer().shift_state = lock_flags;
  }
  RunEnd run() {
    ProgramEnd end{0, {}};
    // The end may arrive as a return value or as an exception from deeper in the game; both take
    // the same path below.
    try {
      end = run_game(game_);
    } catch (const ProgramEnd& e) {
      end = e;
    }
    for (const auto& w : game_.warnings) host_.warn(w);
    return RunEnd{end.status == 0 ? RunEnd::Reason::quit : RunEnd::Reason::failed_save,
                  end.message};
  }
  const Game& game() const { return game_; }

 private:
  Host& host_;
  HostKeyboard keyboard_;
  Game game_;
};

}  // namespace vizer
