#pragma once
// The host of a replay: it reads the script's next key each time the game
// waits, takes the script's screenshots of its copy of the picture as last
// presented (kept from the changed areas alone, as a window keeps it), and
// says the script is used up when it has no key left. A bad token, or a shot
// that could not be written, stops the run when the game reaches it: the
// wait then says the script is used up, and script_error() or shot_error()
// tells why.

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/host.h"
#include "output/presented_frame.h"
#include "replay/script.h"

namespace vizer {

class ReplayHost : public Host {
 public:
  // Returns why the shot could not be written, or nothing.
  using ShotTaker = std::function<std::optional<std::string>(const PresentedFrame& shown,
                                                             const std::string& name)>;

  // Reads from `script`, which must outlive the host.
  ReplayHost(ScriptReader& script, ShotTaker take_shot);

  void present(const Screen& screen, std::span<const FrameRect> changed) override;
  WaitResult wait(WaitFor why) override;
  void warn(std::string_view line) override { warnings_.emplace_back(line); }
  // Writes each text for a screen reader to the stream set with
  // write_announcements_to, one a line, as the game says it.
  void announce(const Announcement& said) override;

  // `out` must outlive the host.
  void write_announcements_to(std::ostream& out) { announcements_ = &out; }

  // After the game has ended: takes the shots that were waiting for the
  // game's next key read, which will never come, of the screen as it ended;
  // reads the script to its end and returns how many keys it still held.
  // Throws ScriptError for a bad token there; stops at a shot that could not
  // be written.
  std::size_t finish();

  // The picture as last presented: at the end of a run, the final screen.
  const PresentedFrame& shown() const { return shown_; }

  std::size_t keys_delivered() const { return keys_delivered_; }
  // What the game was waiting for when the script was used up.
  WaitFor ran_out_at() const { return ran_out_at_; }
  // The bad token that stopped the run, if one did.
  const std::optional<ScriptError>& script_error() const { return script_error_; }
  // Why the shot that stopped the run could not be written, if one did.
  const std::optional<std::string>& shot_error() const { return shot_error_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  // The wait's end when the run stops before the script's next key.
  WaitResult used_up(WaitResult result, WaitFor why);
  // False when the shot could not be written; shot_error() says why.
  bool take_shot(const std::string& name);

  ScriptReader& script_;
  std::size_t keys_delivered_ = 0;
  ShotTaker take_shot_;
  PresentedFrame shown_;
  WaitFor ran_out_at_ = WaitFor::poll;
  std::optional<ScriptError> script_error_;
  std::optional<std::string> shot_error_;
  std::vector<std::string> warnings_;
  std::ostream* announcements_ = nullptr;
};

}  // namespace vizer
