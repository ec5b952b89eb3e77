/*
 * While recorded waits remain, wait() answers from them, and present() and announce() only note
 * what the inner host has missed. The first present(), wait() or finish() after the last of them
 * goes through go_live(), which hands over the lock flags and kept announcements once; the owed
 * picture follows. After that, calls reach the inner host, and waits that brought input or lock
 * toggles are written to the journal before the game gets them.
 */
#include "journal/journaling_host.h"

#include <algorithm>
#include <utility>

#include "display/screen.h"
#include "journal/journal_notes.h"

namespace vizer {

JournalingHost::JournalingHost(Host& host, JournalWriter& writer, std::vector<WaitResult> restore,
                               std::uint8_t lock_flags, const JournalWriter::Tell* tell,
                               std::string restored)
    : host_(host),
      writer_(writer),
      restore_(std::move(restore)),
      lock_flags_(lock_flags),
      tell_(tell),
      restored_(std::move(restored)),
      live_(restore_.empty()) {}

void JournalingHost::present(const Screen& screen, std::span<const FrameRect> changed) {
  // Only the address is kept, so the Screen must still exist when a later wait() or finish() draws
  // the owed frame.
  screen_ = &screen;
  if (restoring()) {
    frame_owed_ = true;
    return;
  }
  go_live();
  if (frame_owed_) {
    present_whole(screen);
    return;
  }
  host_.present(screen, changed);
}

WaitResult JournalingHost::wait(WaitFor why) {
  if (restoring()) {
    WaitResult result = std::move(restore_[next_++]);
    lock_flags_ ^= result.lock_toggles;
    // The last recorded wait is still the journal's last entry, so keep_for_next_start() must be
    // able to shorten it before any live wait arrives.
    if (!restoring()) last_wait_ = result;
    return result;
  }
  go_live();
  if (frame_owed_ && screen_ != nullptr) present_whole(*screen_);
  WaitResult result = host_.wait(why);
  if (result.kind == WaitResult::Kind::keys) {
    lock_flags_ ^= result.lock_toggles;
    if (!result.inputs.empty() || result.lock_toggles != 0) {
      writer_.add(result);
      last_wait_ = result;
    }
  }
  return result;
}

bool JournalingHost::keep_for_next_start(std::size_t unread) {
  // A save met in the middle of a restore has waits after it that the
  // journal holds: they stay, as they are.
  if (restoring()) return false;
  WaitResult before = last_wait_;
  // Drops the unread inputs and the one before them: of 5 inputs with 2 unread, the first 2 stay.
  // The min() keeps the erase from starting before begin().
  before.inputs.erase(
      before.inputs.end() - static_cast<std::ptrdiff_t>(std::min(before.inputs.size(), unread + 1)),
      before.inputs.end());
  return writer_.replace_last_wait(before);
}

void JournalingHost::lock_flags_written(std::uint8_t flags) {
  lock_flags_ = flags;
  if (live_) host_.lock_flags_written(flags);
}

void JournalingHost::announce(const Announcement& said) {
  if (live_) {
    host_.announce(said);
    return;
  }
  last_said_ = {true, said.what, std::string(said.text), std::string(said.summary)};
  if (said.what == Announced::square) last_square_said_ = last_said_;
}

void JournalingHost::finish() {
  go_live();
  if (frame_owed_ && screen_ != nullptr) present_whole(*screen_);
}

void JournalingHost::go_live() {
  if (live_) return;
  live_ = true;
  if (next_ == 0) return;
  // next_ keeps its value for restored_waits(), and with the list empty restoring() stays false,
  // even if finish() came with waits left over.
  restore_.clear();
  restore_.shrink_to_fit();
  // The real keyboard and the host's copy of the byte follow the game's.
  host_.lock_flags_written(lock_flags_);
  // When the last announcement was itself about a square, both copies are the same, and saying
  // this one too would repeat it.
  if (last_square_said_.said && last_said_.what != Announced::square) say(last_square_said_);
  if (last_said_.said) say(last_said_);
  last_said_ = {};
  last_square_said_ = {};
  if (tell_ != nullptr && *tell_) (*tell_)(restored_);
}

void JournalingHost::say(const Kept& kept) {
  host_.announce(Announcement{kept.what, kept.text, kept.summary});
}

void JournalingHost::present_whole(const Screen& screen) {
  frame_owed_ = false;
  const FrameRect whole{
      0, 0, Screen::width,
      screen.mode() == Mode::text ? Screen::text_rows * Screen::cell_height : Screen::height};
  host_.present(screen, {&whole, 1});
}

}  // namespace vizer
