// The Screen's keyboard, lock flags, numbered file slots, failure reporting
// and program end.

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <utility>

#include "display/changed_areas.h"
#include "display/screen.h"

namespace vizer {

namespace {

// slot_for uses the slot number itself as the index into slots_, so 0 and 256 are refused before
// they reach it.
constexpr int first_slot = 1;
constexpr int last_slot = 255;

// Both markers lie outside 0 to 255, so one int can hold a byte, the end of the file, or "nothing
// peeked yet".
constexpr int end_of_file = -1;
constexpr int no_lookahead = -2;
constexpr int carriage_return = 13;
constexpr int line_feed = 10;
constexpr int end_of_file_mark = 26;
constexpr int blank = ' ';
constexpr int comma = ',';

// One character, or character 0 followed by a scan code. Anything else is a
// key the game does not know. A click is no keystroke.
bool known_keystroke(const Input& input) {
  const std::string& key = input.keystroke;
  if (input.is_click) return false;
  // An empty keystroke fails both cases, so callers may read the first character of a known one
  // without checking its size.
  return key.size() == 1 ? key[0] != '\0' : key.size() == 2 && key[0] == '\0';
}

bool known_input(const Input& input) {
  return input.is_click || known_keystroke(input);
}

// Drops what `wanted` does not take from the front of the inputs.
void drop_inputs_until(std::deque<Input>& inputs, bool (*wanted)(const Input&)) {
  while (!inputs.empty() && !wanted(inputs.front())) inputs.pop_front();
}

// Clicks are dropped as well, so reading a key discards any click queued ahead of it.
void drop_unknown_keystrokes(std::deque<Input>& inputs) {
  drop_inputs_until(inputs, known_keystroke);
}

// Stands in for a file whose write failed: the bytes written before the
// failure are thrown away with the temporary file (the old file stays as it
// was), and every later write fails alike, so no incomplete file can ever be
// committed over a good one.
class SpoiltOutput : public OutputFile {
 public:
  explicit SpoiltOutput(int number) : number_(number) {}
  void write(std::string_view) override { raise_failure(number_); }
  // Touches no file and hands back an empty report, so closing or reopening the slot after a
  // failed write leaves the old file alone.
  CommitReport commit() override { return {}; }

 private:
  int number_;
};

// The leading decimal number of a field ("12abc" is 12, "abc" is 0), rounded
// half to even ("12.5" is 12, "13.5" is 14).
class DecimalField {
 public:
  // Takes one character at a time. A sign counts only as the first character; a second point, a
  // later sign or any other character ends the number, and the rest is ignored: "1-2" is 1.
  void add(char c) {
    if (done_) return;
    const bool digit = c >= '0' && c <= '9';
    if (!started_ && (c == '+' || c == '-')) {
      negative_ = c == '-';
      started_ = true;
    } else if (digit && !in_fraction_) {
      // Anything beyond this bound overflows a 16-bit integer anyway.
      whole_ = std::min<long>(whole_ * 10 + (c - '0'), 1'000'000);
      started_ = true;
    } else if (c == '.' && !in_fraction_) {
      in_fraction_ = true;
      started_ = true;
    } else if (digit) {
      // Rounding needs only the first fraction digit and whether anything nonzero follows it:
      // "2.50" is a tie and gives 2, "2.51" is above the tie and gives 3.
      if (fraction_digits_++ == 0) {
        first_fraction_digit_ = c - '0';
      } else if (c != '0') {
        fraction_beyond_half_digit_ = true;
      }
    } else {
      done_ = true;
    }
  }

  // The magnitude is rounded before the sign is applied, so "-12.5" is -12 and "-13.5" is -14.
  long value() const {
    long rounded = whole_;
    if (first_fraction_digit_ > 5 ||
        (first_fraction_digit_ == 5 && (fraction_beyond_half_digit_ || whole_ % 2 == 1))) {
      ++rounded;
    }
    return negative_ ? -rounded : rounded;
  }

 private:
  bool started_ = false;
  bool done_ = false;
  bool negative_ = false;
  bool in_fraction_ = false;
  long whole_ = 0;
  int fraction_digits_ = 0;
  int first_fraction_digit_ = 0;
  bool fraction_beyond_half_digit_ = false;
};

}  // namespace

// --- Keyboard and lock flags -------------------------------------------------

std::vector<FrameRect> Screen::take_marked_bands() {
  std::vector<FrameRect> bands;
  constexpr int band_height = static_cast<int>(mark_band_height);
  for (std::size_t band = 0; band < band_marks_.size(); ++band) {
    BandMark& marked = band_marks_[band];
    // A right edge left of the left edge means nothing was marked in this band. The right edge is
    // inclusive, so marks 8 to 15 give a width of 8.
    if (marked.right < marked.left) continue;
    bands.push_back(FrameRect{marked.left, static_cast<int>(band) * band_height,
                              marked.right + 1 - marked.left, band_height});
    marked = BandMark{};
  }
  return bands;
}

// Sends the host what differs from the last presented picture. Graphics changes are looked for
// only inside the marked bands, so drawing code must mark what it changes as well as set changed_.
void Screen::present_changes() {
  if (!changed_) return;
  std::vector<FrameRect> areas;
  if (!presented_ || presented_mode_ != mode_) {
    const int frame_height = mode_ == Mode::text ? text_rows * cell_height : height;
    areas.push_back(FrameRect{0, 0, width, frame_height});
    // The result is dropped on purpose: the whole frame is going out, and marks left behind would
    // be compared again next time.
    take_marked_bands();
    presented_pixels_ = pixels_;
  } else if (mode_ == Mode::text) {
    // Text is compared cell by cell, and the resulting areas are then scaled from cells to pixels
    // for the host.
    areas = changed_areas<TextCell>(presented_cells_, cells_, columns, text_rows);
    for (FrameRect& area : areas) {
      area = {area.x * cell_width, area.y * cell_height, area.width * cell_width,
              area.height * cell_height};
    }
  } else {
    const std::vector<FrameRect> bands = take_marked_bands();
    areas = changed_areas<std::uint8_t>(presented_pixels_, pixels_, width, bands);
    // Copying just the bands keeps the presented copy in step, because pixels outside them have
    // not changed.
    for (const FrameRect& band : bands) {
      for (int y = band.y; y < band.y + band.height; ++y) {
        const auto from = static_cast<std::ptrdiff_t>(y * width + band.x);
        std::copy_n(pixels_.begin() + from, band.width, presented_pixels_.begin() + from);
      }
    }
  }
  if (mode_ == Mode::text) presented_cells_ = cells_;
  presented_ = true;
  presented_mode_ = mode_;
  changed_ = false;
  if (!areas.empty()) host_.present(*this, areas);
}

// Shows pending changes before waiting, so the player sees the current picture. It may return
// without a usable input, so callers must check the queue again; the other outcomes leave by
// throwing ProgramEnd.
void Screen::await_input(WaitFor why) {
  present_changes();
  WaitResult result = host_.wait(why);
  // Each set bit flips a flag. This comes before the switch, so the toggles count whatever the
  // wait's outcome.
  shift_state_ ^= result.lock_toggles;
  switch (result.kind) {
    case WaitResult::Kind::keys:
      for (Input& input : result.inputs) inputs_.push_back(std::move(input));
      return;
    case WaitResult::Kind::closed:
      throw ProgramEnd{EndReason::closed, {}};
    case WaitResult::Kind::signal:
      throw ProgramEnd{EndReason::signal, {}, result.signal};
    case WaitResult::Kind::script_used_up:
      throw ProgramEnd{EndReason::script_used_up, {}};
  }
}

// Looks past clicks and unknown keys without removing them, and sees only inputs already queued:
// the host is not asked.
bool Screen::keystroke_waiting() const {
  return std::any_of(inputs_.begin(), inputs_.end(), known_keystroke);
}

// Asks the host at most once, and only when no known key is queued; an empty string means no key.
// Unlike wait_key, it returns a two-character key whole.
std::string Screen::poll_key() {
  drop_unknown_keystrokes(inputs_);
  if (inputs_.empty()) await_input(WaitFor::poll);
  // The inputs just fetched may themselves begin with clicks or unknown keys.
  drop_unknown_keystrokes(inputs_);
  if (inputs_.empty()) return {};
  std::string key = std::move(inputs_.front().keystroke);
  inputs_.pop_front();
  return key;
}

Input Screen::poll_input() {
  drop_inputs_until(inputs_, known_input);
  if (inputs_.empty()) await_input(WaitFor::poll);
  drop_inputs_until(inputs_, known_input);
  if (inputs_.empty()) return std::string{};
  Input input = std::move(inputs_.front());
  inputs_.pop_front();
  return input;
}

std::string Screen::wait_key(WaitFor why) {
  drop_unknown_keystrokes(inputs_);
  // A wait that brings only clicks or unknown keys is repeated; without a known key, only an
  // exception ends this loop.
  while (inputs_.empty()) {
    await_input(why);
    drop_unknown_keystrokes(inputs_);
  }
  // A two-character key comes as character 0 alone; its scan code is dropped.
  std::string key(1, inputs_.front().keystroke[0]);
  inputs_.pop_front();
  return key;
}

std::uint8_t Screen::lock_flags() {
  return shift_state_;
}

void Screen::write_lock_flags(std::uint8_t flags) {
  shift_state_ = flags;
  host_.lock_flags_written(flags);
}

// --- Files ---------------------------------------------------------------------

Screen::FileSlot& Screen::slot_for(int slot) {
  if (slot < first_slot || slot > last_slot) raise_failure(failure::bad_file_name_or_number);
  return slots_[static_cast<std::size_t>(slot)];
}

// The slot must be open for reading, which callers check first, since slot.input is used directly.
int Screen::peek_file_byte(FileSlot& slot) {
  if (slot.lookahead == no_lookahead) {
    const int byte = slot.input->read_byte();
    // Byte 26 ends the file for good: it stays the lookahead and is never read.
    slot.lookahead = byte == end_of_file_mark ? end_of_file : byte;
  }
  return slot.lookahead;
}

int Screen::read_file_byte(FileSlot& slot) {
  const int byte = peek_file_byte(slot);
  // The end is left in the lookahead, so every later read reports it again without touching the
  // input.
  if (byte != end_of_file) slot.lookahead = no_lookahead;
  return byte;
}

void Screen::open_file(int slot, std::string_view name, FileMode mode) {
  guarded([&] {
    FileSlot& s = slot_for(slot);
    // Opening a slot that is still open closes it first, committing a file
    // being written, as a fresh open of a slot would after an explicit close.
    if (s.state != FileSlot::State::closed) {
      // The slot is emptied before the commit, and its state is set only once the new open has
      // succeeded, so a failure in either leaves it closed.
      FileSlot old = std::exchange(s, FileSlot{});
      if (old.output) last_commit_ = old.output->commit();
    }
    if (mode == FileMode::reading) {
      s.input = files_.open_input(name);
      s.state = FileSlot::State::reading;
    } else {
      // Opening for writing clears the report, including that of a file just closed above; opening
      // for reading keeps it.
      last_commit_ = {};
      s.output = files_.open_output(name);
      s.state = FileSlot::State::writing;
    }
  });
}

void Screen::read_line(int slot, std::string& line) {
  read_line(slot, line, std::numeric_limits<std::size_t>::max());
}

void Screen::read_line(int slot, std::string& line, std::size_t keep_at_most) {
  guarded([&] {
    FileSlot& s = slot_for(slot);
    if (s.state == FileSlot::State::closed) raise_failure(failure::bad_file_name_or_number);
    if (s.state == FileSlot::State::writing) raise_failure(failure::input_past_end);
    if (peek_file_byte(s) == end_of_file) raise_failure(failure::input_past_end);
    std::string read;
    // Only byte 13 or the end of the file ends a line; a lone byte 10 is kept as text.
    for (int byte = read_file_byte(s); byte != end_of_file; byte = read_file_byte(s)) {
      if (byte == carriage_return) {
        if (peek_file_byte(s) == line_feed) read_file_byte(s);
        break;
      }
      // Bytes past the limit are still consumed, so the next read starts on the next line. Zero
      // bytes are dropped and do not count towards it.
      if (byte != 0 && read.size() < keep_at_most) read.push_back(static_cast<char>(byte));
    }
    // Assigned last, so a failed read leaves the caller's string as it was.
    line = std::move(read);
  });
}

// Reads one field ended by a blank, comma, carriage return or the end. From "12 , 7" the first
// call gives 12 and takes the comma, the second gives 7. An empty field, as in ",5", gives 0.
void Screen::read_integer(int slot, std::int16_t& value) {
  guarded([&] {
    FileSlot& s = slot_for(slot);
    if (s.state == FileSlot::State::closed) raise_failure(failure::bad_file_name_or_number);
    if (s.state == FileSlot::State::writing) raise_failure(failure::input_past_end);
    while (peek_file_byte(s) == blank) read_file_byte(s);
    if (peek_file_byte(s) == end_of_file) raise_failure(failure::input_past_end);

    DecimalField field;
    for (int byte = peek_file_byte(s);
         byte != end_of_file && byte != blank && byte != comma && byte != carriage_return;
         byte = peek_file_byte(s)) {
      read_file_byte(s);
      if (byte != 0) field.add(static_cast<char>(byte));
    }
    while (peek_file_byte(s) == blank) read_file_byte(s);
    const int end = peek_file_byte(s);
    if (end == comma || end == carriage_return) read_file_byte(s);
    // Takes the line feed of a CR LF pair, which would otherwise start the next field and make it
    // 0.
    if (end == carriage_return && peek_file_byte(s) == line_feed) read_file_byte(s);

    // Checked after rounding and after the field is consumed: "32767.5" rounds to 32768 and
    // overflows, leaving value unchanged and the file at the next field.
    const long number = field.value();
    if (number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max()) {
      raise_failure(failure::overflow);
    }
    value = static_cast<std::int16_t>(number);
  });
}

void Screen::write_line(int slot, std::string_view text) {
  guarded([&] {
    FileSlot& s = slot_for(slot);
    if (s.state == FileSlot::State::closed) raise_failure(failure::bad_file_name_or_number);
    if (s.state == FileSlot::State::reading) raise_failure(failure::bad_file_mode);
    try {
      s.output->write(text);
      s.output->write("\r\n");
    } catch (const Failure& f) {
      // Replacing the output destroys the half-written one uncommitted. It must happen before the
      // rethrow, so that a later close has nothing incomplete to commit.
      s.output = std::make_unique<SpoiltOutput>(f.number);
      throw;
    }
  });
}

void Screen::write_integer(int slot, int value) {
  // Widened first because the magnitude of the lowest int does not fit an int. 5 is written as " 5
  // " and -5 as "-5 ".
  const long long number = value;
  std::string field = number < 0 ? "-" : " ";
  field += std::to_string(std::llabs(number));
  field += ' ';
  write_line(slot, field);
}

// Closing a slot that is already closed does nothing and keeps the last commit report.
void Screen::close_file(int slot) {
  guarded([&] {
    FileSlot& s = slot_for(slot);
    FileSlot old = std::exchange(s, FileSlot{});
    if (old.output) last_commit_ = old.output->commit();
  });
}

// --- Failures and the end --------------------------------------------------------

void Screen::set_failure_trap(std::function<void(int)> trap) {
  // An empty function is ignored, so a trap can be replaced but not removed.
  if (trap) trap_ = std::move(trap);
}

// Counts the failure whether or not a trap is set. With a trap, control returns to the caller once
// the trap returns; without one, the program ends here.
void Screen::report_failure(int number) {
  ++failures_reported_;
  if (!trap_) throw ProgramEnd{EndReason::failure, std::string(failure_message(number))};
  trap_(number);
}

void Screen::end_program(EndReason reason, std::string message) {
  // Files still being written are committed here, before the throw leaves this function.
  for (int slot = first_slot; slot <= last_slot; ++slot) close_file(slot);
  throw ProgramEnd{reason, std::move(message)};
}

void Screen::warn(std::string_view line) {
  host_.warn(line);
}

bool Screen::keep_for_next_start() {
  // The count covers everything still queued, clicks and unknown keys included.
  return host_.keep_for_next_start(inputs_.size());
}

void Screen::announce(Announced what, std::string_view text, std::string_view summary) {
  host_.announce(Announcement{what, text, summary});
}

}  // namespace vizer
