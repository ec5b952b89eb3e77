#pragma once
// A host between the game and the front-end's own, keeping the journal.
// It first hands the game the waits of a journal being restored, without
// presenting anything, so that the game is back where it was in a moment;
// then it plays on live, writing down each wait that brings anything before
// the game sees it. The front-end's host missed every picture of the restore,
// so the first present after it gives the whole frame, and the lock keys
// are set to what the game's byte became. What the restore would have told a
// screen reader is not said key by key: the host hears the last change of a
// square and the last announcement, which say where the game stands.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "journal/journal_notes.h"
#include "journal/journal_writer.h"

namespace vizer {

class JournalingHost : public Host {
 public:
  // lock_flags: the shift-state byte the game starts with; tell, when given,
  // is told `restored` once a restore of at least one wait is over, and
  // must outlive the host.
  JournalingHost(Host& host, JournalWriter& writer, std::vector<WaitResult> restore,
                 std::uint8_t lock_flags, const JournalWriter::Tell* tell,
                 std::string restored = std::string(journal_note::restored));

  void present(const Screen& screen, std::span<const FrameRect> changed) override;
  WaitResult wait(WaitFor why) override;
  void lock_flags_written(std::uint8_t flags) override;
  void warn(std::string_view line) override { host_.warn(line); }
  void announce(const Announcement& said) override;
  // The journal takes back the answer that asked for the save, and what
  // came unread after it in the same wait.
  bool keep_for_next_start(std::size_t unread) override;

  // After the game's end: a game that ended during its restore has its last
  // screen presented now.
  void finish();

  std::size_t restored_waits() const { return next_; }

 private:
  bool restoring() const { return next_ < restore_.size(); }
  void go_live();
  void present_whole(const Screen& screen);
  struct Kept;
  void say(const Kept& kept);

  Host& host_;
  JournalWriter& writer_;
  std::vector<WaitResult> restore_;
  std::size_t next_ = 0;
  std::uint8_t lock_flags_;
  const JournalWriter::Tell* tell_;
  std::string restored_;
  bool live_ = false;
  WaitResult last_wait_;  // the last that brought the game anything
  // The announcements of the restore that the host still has to hear.
  struct Kept {
    bool said = false;
    Announced what = Announced::screen;
    std::string text;
    std::string summary;
  };
  Kept last_said_;
  Kept last_square_said_;
  // The picture the restore drew and the front-end has not seen.
  const Screen* screen_ = nullptr;
  bool frame_owed_ = false;
};

}  // namespace vizer
