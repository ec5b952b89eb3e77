#pragma once
// Screen: the one display, keyboard and file service of the game. It holds the
// 640 x 480 pixel plane of colour numbers (with its 80 x 30 text cells) and the
// 80 x 25 text mode, maps logical points through the viewport and window,
// keeps the pen and the colours, runs turtle strings, reads the keyboard,
// reads and writes numbered file slots, and reports failures by number.
//
// Every public operation is an entry point: if it fails, it stops where it
// failed and reports the failure (to the trap, or by ending the program), then
// returns normally. Internal helpers throw Failure and must not call other
// public operations, so that a failure is reported once, by the entry point.

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/failure.h"
#include "host/file_system.h"
#include "host/host.h"
#include "host/program_end.h"

namespace vizer {

enum class Mode { graphics, text };
enum class FileMode { reading, writing };

// A logical point: pixels from the viewport's corner without a window, window
// units with one.
struct Point {
  double x = 0;
  double y = 0;
};

// A variable that a turtle string can name after "=" (see draw_turtle).
struct TurtleVariable {
  std::string_view name;
  const std::int16_t* value;
};

struct TextCell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 7;
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

class Screen {
 public:
  static constexpr int width = 640;
  static constexpr int height = 480;
  static constexpr int columns = 80;
  static constexpr int graphics_rows = 30;
  static constexpr int text_rows = 25;
  static constexpr int cell_width = 8;
  static constexpr int cell_height = 16;
  // The flood fill's work list never grows beyond this many spans; a fill
  // that would need more stops with failure 7.
  static constexpr std::size_t fill_work_limit = 1 << 16;

  // lock_flags: the shift-state byte as the host found the keyboard.
  Screen(Host& host, FileSystem& files, std::uint8_t lock_flags = 0);

  // --- Modes, viewport, window -------------------------------------------
  void set_mode(Mode mode);
  void set_viewport(int x1, int y1, int x2, int y2, std::optional<int> fill = {},
                    std::optional<int> border = {});
  void reset_viewport();
  void set_window(double wx1, double wy1, double wx2, double wy2);
  void reset_window();
  void clear_viewport();
  void clear_screen();

  // --- Drawing (logical points; a missing colour means the foreground) -----
  void plot(Point p, std::optional<int> colour = {});
  void draw_line(Point from, Point to, std::optional<int> colour = {});
  void draw_line_from_pen(Point to, std::optional<int> colour = {});
  void draw_box(Point from, Point to, std::optional<int> colour = {});
  void fill_box(Point from, Point to, std::optional<int> colour = {});
  // A missing border means the paint colour.
  void flood_fill(Point p, std::optional<int> paint = {}, std::optional<int> border = {});
  void flood_fill_at_pen(std::optional<int> paint = {}, std::optional<int> border = {});

  // Runs a turtle string from the pen. A number may be written "=name;" to
  // take the value of the variable of that name from `variables` when the
  // command runs.
  void draw_turtle(std::string_view commands, std::span<const TurtleVariable> variables = {});

  // --- Text ---------------------------------------------------------------
  void locate(int row, int column);
  void set_text_colour(int foreground, std::optional<int> background = {});
  void print_text(std::string_view text, bool line_end);
  void print_number2(int n);

  // --- Keyboard, pointer and lock flags -------------------------------------
  // The keyboard's reads pass over clicks: only the key loop, which reads
  // with poll_input, gives a click a meaning.
  std::string poll_key();
  // why: WaitFor::key, or WaitFor::title for the title's wait.
  std::string wait_key(WaitFor why = WaitFor::key);
  // As poll_key, but a click waiting is returned too: the next keystroke or
  // click, or an empty keystroke when nothing is waiting.
  Input poll_input();
  std::uint8_t lock_flags();
  void write_lock_flags(std::uint8_t flags);

  // --- Files ------------------------------------------------------------------
  void open_file(int slot, std::string_view name, FileMode mode);
  // On failure the caller's line or value keeps what it held.
  void read_line(int slot, std::string& line);
  // As read_line, but keeps at most keep_at_most bytes of the line; the rest
  // of the line is read and dropped, so a huge line costs no memory.
  void read_line(int slot, std::string& line, std::size_t keep_at_most);
  void read_integer(int slot, std::int16_t& value);
  void write_line(int slot, std::string_view text);
  void write_integer(int slot, int value);
  void close_file(int slot);
  // What the last file written reported when its close put it in place (a
  // file kept aside, trouble making it durable); empty until then.
  const CommitReport& last_commit() const { return last_commit_; }

  // --- Failures and the end ---------------------------------------------------
  void set_failure_trap(std::function<void(int)> trap);
  // Ends the run: closes every open file and throws ProgramEnd, which only
  // the game runner catches, with the reason and a message for the player
  // (empty when there is nothing to tell). The exit status follows from the
  // reason alone (exit_status_of): 0 after quitting, with a message or
  // without, 1 after a failed save.
  [[noreturn]] void end_program(EndReason reason = EndReason::quit, std::string message = {});
  // Tells the host what changed since it was last told. The game does so
  // before every wait; the runner once more at the end, so that every host
  // shows the screen the game ended on.
  void present_changes();
  // Passes a line to the host for the player (see Host::warn).
  void warn(std::string_view line);
  // Passes what a screen reader should say to the host (see Host::announce).
  void announce(Announced what, std::string_view text, std::string_view summary);
  // After a failed save: whether the host keeps the game, as it stood at the
  // question, for the next start (see Host::keep_for_next_start).
  bool keep_for_next_start();

  // --- Read access for the front-end, the replay tool and tests ---------------
  Mode mode() const { return mode_; }
  // 640 x 480 colour numbers, row by row (graphics mode).
  std::span<const std::uint8_t> pixels() const { return pixels_; }
  std::uint8_t pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width + x)];
  }
  // 80 x 25 cells, row by row (text mode).
  std::span<const TextCell> text_cells() const { return cells_; }
  const TextCell& text_cell(int row, int column) const {
    return cells_[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
  }
  // The screen pixel that a logical point of the current viewport and window
  // lands on, as drawing maps it (so that a click can be matched with what
  // was drawn there).
  Click screen_pixel_of(Point p) const {
    const Pixel pixel = map_point(p);
    return {pixel.x, pixel.y};
  }
  int pen_x() const { return pen_.x; }
  int pen_y() const { return pen_.y; }
  int drawing_colour() const { return drawing_colour_; }
  int foreground_colour() const { return foreground_; }
  int text_colour() const { return text_colour_; }
  std::uint8_t text_attribute() const { return attribute_; }
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  // Inputs the host delivered that the game has not read yet.
  std::size_t inputs_waiting() const { return inputs_.size(); }
  // Whether one of them is a keystroke: the player typed ahead of the game.
  bool keystroke_waiting() const;
  // How many failures have been reported, to the trap or not, so a caller
  // can tell whether an operation failed without touching what the trap
  // records.
  std::uint64_t failures_reported() const { return failures_reported_; }

 private:
  struct Viewport {
    int x1 = 0, y1 = 0, x2 = width - 1, y2 = height - 1;
    bool set = false;
  };
  struct Window {
    bool active = false;
    double wx1 = 0, wy1 = 0, wx2 = 0, wy2 = 0;
    double scale_x = 1, scale_y = 1;  // extent / bound difference
  };
  struct Pen {
    std::int16_t x = 320, y = 240;
    std::uint8_t fraction_x = 128, fraction_y = 128;
    float logical_x = 0, logical_y = 0;
  };
  struct Turtle {
    std::optional<int> scale;       // 1..255
    std::optional<int> turn_angle;  // degrees 0..360
    float cos_t = 1, minus_sin_t = 0, sin_t = 0;
  };
  struct FileSlot {
    enum class State { closed, reading, writing } state = State::closed;
    std::unique_ptr<InputFile> input;
    std::unique_ptr<OutputFile> output;
    int lookahead = -2;  // -2: none read ahead yet
  };

  template <class Body>
  void guarded(Body&& body) {
    try {
      body();
    } catch (const Failure& f) {
      report_failure(f.number);
    }
  }
  void report_failure(int number);

  // Shared internals (throw Failure; never report).
  void require_graphics() const;
  static int clamp_colour(int colour);
  int colour_or_foreground(std::optional<int> colour) const;
  struct Pixel {
    int x, y;
  };
  Pixel map_point(Point p) const;
  void move_pen_to(Point p, Pixel pixel);
  Point logical_pen() const;
  bool inside_viewport(int x, int y) const;
  // Does not mark the pixel: its callers mark what they drew.
  void set_pixel_clipped(int x, int y, int colour);
  // The box around the lines an operation draws, marked once when the
  // operation ends, however it ends: a turtle string draws many short lines,
  // and marking each would cost more than drawing it.
  class DrawnBox {
   public:
    explicit DrawnBox(Screen& screen) : screen_(screen) {}
    DrawnBox(const DrawnBox&) = delete;
    DrawnBox& operator=(const DrawnBox&) = delete;
    ~DrawnBox();
    void add_line(int x0, int y0, int x1, int y1);

   private:
    Screen& screen_;
    int left_ = width;
    int right_ = -1;
    int top_ = height;
    int bottom_ = -1;
  };
  // What plot, draw_line, draw_box and fill_box share: graphics mode
  // required, the colour chosen and both points mapped; then draw(a, b,
  // colour) with their pixels, and the pen left at `to`, in that colour.
  template <class Draw>
  void draw_between(Point from, Point to, std::optional<int> colour, Draw draw);
  // Straight line between two screen pixels, both ends included, clipped to
  // the viewport; does not touch the drawing colour or the pen, and does not
  // mark what it drew (a DrawnBox does).
  void line_pixels(int x0, int y0, int x1, int y1, int colour);
  // The span fill from a screen pixel; does not touch the pen.
  void fill_from_pixel(int x, int y, int paint, int border);
  void reset_turtle();
  // The pen at the viewport's centre, no turtle state, and the window
  // refitted, as setting, resetting or clearing the viewport leaves them.
  void recentre_in_viewport();
  void refit_window();
  // Does not mark the cell: print_text marks what it printed.
  void put_character(std::uint8_t character);
  void next_text_line();
  int last_text_row() const;
  void run_turtle(std::string_view commands, std::span<const TurtleVariable> variables,
                  DrawnBox& drawn);
  FileSlot& slot_for(int slot);
  int read_file_byte(FileSlot& slot);
  int peek_file_byte(FileSlot& slot);
  void touch() { changed_ = true; }
  // The pixels x0..x1 of rows y0..y1 (all inside the screen) were written:
  // the next present looks for changes only in these marks, kept per band of
  // 16 rows (a text row), which is cheap enough to keep for every pixel drawn.
  void mark(int x0, int x1, int y0, int y1) {
    changed_ = true;
    const auto last = static_cast<unsigned>(y1) / mark_band_height;
    for (auto band = static_cast<unsigned>(y0) / mark_band_height; band <= last; ++band) {
      BandMark& marked = band_marks_[band];
      if (x0 < marked.left) marked.left = static_cast<std::int16_t>(x0);
      if (x1 > marked.right) marked.right = static_cast<std::int16_t>(x1);
    }
  }
  void mark_all() { mark(0, width - 1, 0, height - 1); }
  // The marked bands as rectangles, each from its leftmost to its
  // rightmost mark, and the marks cleared.
  std::vector<FrameRect> take_marked_bands();
  // Hands the host what changed since the last present, then waits for it.
  void await_input(WaitFor why);

  Host& host_;
  FileSystem& files_;

  Mode mode_ = Mode::graphics;
  std::vector<std::uint8_t> pixels_;
  std::array<TextCell, columns * text_rows> cells_{};
  Viewport viewport_;
  Window window_;
  Pen pen_;
  Turtle turtle_;
  int foreground_ = 15;
  int drawing_colour_ = 15;
  int text_colour_ = 15;
  std::uint8_t attribute_ = 7;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  // What the host was last shown, to tell it only what changed since.
  bool changed_ = true;
  bool presented_ = false;
  Mode presented_mode_ = Mode::graphics;
  static constexpr unsigned mark_band_height = cell_height;
  struct BandMark {
    std::int16_t left = width;  // none while right < left
    std::int16_t right = -1;
  };
  std::array<BandMark, height / mark_band_height> band_marks_{};
  std::array<TextCell, columns * text_rows> presented_cells_{};
  // The pixel plane as last presented, to tell what drawing changed from
  // what it only drew again.
  std::vector<std::uint8_t> presented_pixels_;
  std::uint64_t failures_reported_ = 0;

  std::deque<Input> inputs_;
  std::uint8_t shift_state_ = 0;
  std::array<FileSlot, 256> slots_{};  // 1..255 used
  CommitReport last_commit_;
  std::function<void(int)> trap_;
};

}  // namespace vizer
