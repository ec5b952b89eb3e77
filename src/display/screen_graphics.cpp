// Screen: modes, viewport and window, the pen, and the drawing operations on
// the 640 x 480 pixel plane.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>

#include "display/screen.h"

namespace vizer {

namespace {

// Keeps the graphics plane as one byte per pixel and turns logical points into pixels of it.
// Operations run inside guarded, which reports a thrown Failure; points, lines and boxes share
// draw_between, which checks the mode, picks the colour and maps both points before anything is
// drawn, then moves the pen. Drawing is clipped to the viewport, and what it touched is marked so
// that the next present knows where to look. A change of viewport centres the pen before refitting
// the window, because the window's logical pen is worked out from the pen's pixel.
constexpr std::uint8_t background_colour = 0;
constexpr int colour_max = 15;
constexpr std::uint8_t fraction_half = 128;

// One entry of the flood fill's work list: the span x_left..x_right of row y,
// to be followed into row y + direction.
struct FillEntry {
  int x_left;
  int x_right;
  int y;
  // +1 follows the span into the row below, -1 into the row above.
  int direction;
};

// A mapped coordinate must fit the pen's 16-bit pixel.
int to_pen_coordinate(double value) {
  const double rounded = std::nearbyint(value);
  // The test is negated so that NaN, which fails both comparisons, overflows too. It looks at the
  // rounded value: 32767.4 becomes 32767 and fits, 32767.6 becomes 32768 and fails.
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) raise_failure(failure::overflow);
  return static_cast<int>(rounded);
}

}  // namespace

Screen::Screen(Host& host, FileSystem& files, std::uint8_t lock_flags)
    : host_(host),
      files_(files),
      pixels_(static_cast<std::size_t>(width * height), background_colour),
      shift_state_(lock_flags) {}

// --- Internals -------------------------------------------------------------

void Screen::require_graphics() const {
  if (mode_ != Mode::graphics) raise_failure(failure::illegal_function_call);
}

int Screen::clamp_colour(int colour) {
  // Only negative colours fail; a colour that is too large is lowered, so 20 draws as 15.
  if (colour < 0) raise_failure(failure::illegal_function_call);
  return std::min(colour, colour_max);
}

int Screen::colour_or_foreground(std::optional<int> colour) const {
  return colour ? clamp_colour(*colour) : foreground_;
}

Screen::Pixel Screen::map_point(Point p) const {
  // The point is taken in single precision, the window in double.
  const double x = static_cast<float>(p.x);
  const double y = static_cast<float>(p.y);
  if (!window_.active) {
    return {to_pen_coordinate(viewport_.x1 + std::nearbyint(x)),
            to_pen_coordinate(viewport_.y1 + std::nearbyint(y))};
  }
  // With a viewport from x 100 to 300 and a window from 0 to 10, scale_x is 200 / 10 = 20, so x =
  // 2.5 lands 50 pixels in, at 150. The offset is rounded before the viewport's corner is added.
  return {to_pen_coordinate(viewport_.x1 + std::nearbyint((x - window_.wx1) * window_.scale_x)),
          to_pen_coordinate(viewport_.y1 + std::nearbyint((y - window_.wy1) * window_.scale_y))};
}

void Screen::move_pen_to(Point p, Pixel pixel) {
  pen_.x = static_cast<std::int16_t>(pixel.x);
  pen_.y = static_cast<std::int16_t>(pixel.y);
  pen_.fraction_x = fraction_half;
  pen_.fraction_y = fraction_half;
  // With a window the pen remembers the point asked for, not the pixel it was rounded to, so a
  // chain of lines from the pen gathers no rounding error. Without one, logical_pen works the
  // point out from the pixel.
  if (window_.active) {
    pen_.logical_x = static_cast<float>(p.x);
    pen_.logical_y = static_cast<float>(p.y);
  }
}

Point Screen::logical_pen() const {
  if (window_.active) return {pen_.logical_x, pen_.logical_y};
  return {static_cast<double>(pen_.x - viewport_.x1), static_cast<double>(pen_.y - viewport_.y1)};
}

bool Screen::inside_viewport(int x, int y) const {
  return x >= viewport_.x1 && x <= viewport_.x2 && y >= viewport_.y1 && y <= viewport_.y2;
}

void Screen::set_pixel_clipped(int x, int y, int colour) {
  // The viewport lies inside the screen, so this test also keeps the index within the plane;
  // points far outside may be passed in.
  if (inside_viewport(x, y)) {
    pixels_[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(colour);
  }
}

Screen::DrawnBox::~DrawnBox() {
  const Viewport& viewport = screen_.viewport_;
  const int left = std::max(left_, viewport.x1);
  const int right = std::min(right_, viewport.x2);
  const int top = std::max(top_, viewport.y1);
  const int bottom = std::min(bottom_, viewport.y2);
  // Nothing is marked when no line was added (left starts at 640, right at -1) or when the box
  // misses the viewport. The clipping above is also what keeps the coordinates within the screen,
  // as mark requires.
  if (left <= right && top <= bottom) screen_.mark(left, right, top, bottom);
}

void Screen::DrawnBox::add_line(int x0, int y0, int x1, int y1) {
  left_ = std::min({left_, x0, x1});
  right_ = std::max({right_, x0, x1});
  top_ = std::min({top_, y0, y1});
  bottom_ = std::max({bottom_, y0, y1});
}

// Bresenham's line with one error term for both axes, stepping even through clipped pixels. From
// (0,0) to (3,1): dx = 3, dy = -1, error = 2, and the pixels are (0,0), (1,0), (2,1) and (3,1).
void Screen::line_pixels(int x0, int y0, int x1, int y1, int colour) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int step_x = x0 < x1 ? 1 : -1;
  const int step_y = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    set_pixel_clipped(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    // Taken once, before either step changes error, so that both tests judge the same position;
    // when both pass, the step is diagonal.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y0 += step_y;
    }
  }
}

// Fills by spans: each work entry is a painted span whose neighbouring row is still to be
// searched. A start outside the viewport or on a border pixel paints nothing. When paint and
// border are the same colour, painted pixels become borders themselves; otherwise a span already
// wholly in the paint colour is not followed onward, which stops the fill from going round in
// circles.
void Screen::fill_from_pixel(int x, int y, int paint_colour, int border_colour) {
  const auto paint = static_cast<std::uint8_t>(paint_colour);
  const auto border = static_cast<std::uint8_t>(border_colour);
  if (!inside_viewport(x, y) || pixel(x, y) == border) return;

  const int left_edge = viewport_.x1;
  const int right_edge = viewport_.x2;
  auto row_of = [&](int row) { return pixels_.data() + static_cast<std::ptrdiff_t>(row) * width; };
  // Short runs are cheaper pixel by pixel than through a library call, and
  // detailed pictures are full of them.
  constexpr int short_run = 8;
  std::array<std::uint8_t, width> paint_row;
  paint_row.fill(paint);
  // Paints row[from..to]; true when some pixel had another colour.
  auto paint_run = [&](std::uint8_t* row, int from, int to) {
    if (to - from < short_run) {
      bool changed = false;
      for (int i = from; i <= to; ++i) {
        // The comparison has to come before the write below, which would make every pixel look
        // unchanged.
        changed = changed || row[i] != paint;
        row[i] = paint;
      }
      return changed;
    }
    const auto length = static_cast<std::size_t>(to - from + 1);
    if (std::memcmp(row + from, paint_row.data(), length) == 0) return false;
    std::memset(row + from, paint, length);
    return true;
  };
  auto span_start = [&](const std::uint8_t* row, int from) {
    while (from > left_edge && row[from - 1] != border) --from;
    return from;
  };
  // The last pixel before the next border pixel, or the viewport's edge.
  auto span_end = [&](const std::uint8_t* row, int from) {
    const int looked_at_singly = std::min(right_edge, from + short_run);
    while (from < looked_at_singly && row[from + 1] != border) ++from;
    // Stopping early means the next pixel is a border. Otherwise the rest is searched in one call:
    // from 10 with a border at 50 and the edge at 639, pixels 11 to 18 are checked singly, memchr
    // starts at 19 and the result is 49.
    if (from < looked_at_singly || from == right_edge) return from;
    const auto rest = static_cast<std::size_t>(right_edge - from);
    const void* next_border = std::memchr(row + from + 1, border, rest);
    if (next_border == nullptr) return right_edge;
    return static_cast<int>(static_cast<const std::uint8_t*>(next_border) - row) - 1;
  };

  std::deque<FillEntry> work;
  auto push = [&](FillEntry entry) {
    // The limit counts entries waiting at one time, not spans filled. What was painted before the
    // failure stays.
    if (work.size() >= fill_work_limit) raise_failure(failure::out_of_memory);
    work.push_back(entry);
  };
  // Searches the row next to the entry's span, paints each stretch free of border that touches it,
  // and queues where to go on. For a span 10..20 of row 5 going down, a stretch 4..30 in row 6 is
  // painted and queued for row 7, while its overhangs 4..9 and 22..30 are queued to look back up
  // into row 5 past the ends of the old span.
  auto handle = [&](const FillEntry& entry) {
    const int row_y = entry.y + entry.direction;
    if (row_y < viewport_.y1 || row_y > viewport_.y2) return;
    std::uint8_t* row = row_of(row_y);
    std::optional<FillEntry> left_part;
    std::optional<FillEntry> right_part;
    int at = entry.x_left;
    while (at <= entry.x_right) {
      if (row[at] == border) {
        ++at;
        continue;
      }
      // Only a span containing x_left can reach further left: any later span
      // starts right after a border pixel.
      const int start = span_start(row, at);
      const int end = span_end(row, at);
      mark(start, end, row_y, row_y);
      // The overhang to the left is painted on its own, to learn whether that part was new; if it
      // was not, it is not sent back.
      const bool left_changed = start < entry.x_left && paint_run(row, start, entry.x_left - 1);
      // paint_run stands before the || so that it runs even when left_changed is already true; the
      // other way round, the rest of the span could stay unpainted.
      const bool changed = paint_run(row, std::max(start, entry.x_left), end) || left_changed;
      if (changed) push({start, end, row_y, entry.direction});
      // An overhang of a single pixel is not sent back: the only pixel behind it is the border
      // that ended the parent span.
      if (start <= entry.x_left - 2 && left_changed) {
        left_part = FillEntry{start, entry.x_left - 1, row_y, -entry.direction};
      }
      // Starts at x_right + 2 because x_right + 1 in the parent's row is the border pixel that
      // ended its span.
      if (end >= entry.x_right + 2) {
        right_part = FillEntry{entry.x_right + 2, end, row_y, -entry.direction};
      }
      // The pixel at end + 1 is a border or beyond the viewport, so it needs no test.
      at = end + 2;
    }
    if (left_part) push(*left_part);
    if (right_part) push(*right_part);
  };

  std::uint8_t* start_row = row_of(y);
  const FillEntry start{span_start(start_row, x), span_end(start_row, x), y, 1};
  mark(start.x_left, start.x_right, y, y);
  paint_run(start_row, start.x_left, start.x_right);
  push(start);
  // The row above is handled at once, while the way down waits in the queue; one entry carries
  // only one direction.
  handle({start.x_left, start.x_right, y, -1});
  while (!work.empty()) {
    const FillEntry next = work.front();
    work.pop_front();
    handle(next);
  }
}

void Screen::recentre_in_viewport() {
  // The width counts both edges: 0..639 gives 320, and 100..200 gives 100 + 101 / 2 = 150.
  pen_.x = static_cast<std::int16_t>(viewport_.x1 + (viewport_.x2 - viewport_.x1 + 1) / 2);
  pen_.y = static_cast<std::int16_t>(viewport_.y1 + (viewport_.y2 - viewport_.y1 + 1) / 2);
  pen_.fraction_x = fraction_half;
  pen_.fraction_y = fraction_half;
  reset_turtle();
  // Must follow the pen's move, since the logical pen is computed from the pen's pixel.
  refit_window();
}

// Recomputes the scale for the current viewport and window, then maps the pen's pixel back to
// window units, the reverse of map_point. The divisions rely on set_window and set_viewport
// refusing empty ranges. With a window 0..100 across 0..639, pixel 320 becomes about 50.08.
void Screen::refit_window() {
  if (!window_.active) return;
  const double extent_x = viewport_.x2 - viewport_.x1;
  const double extent_y = viewport_.y2 - viewport_.y1;
  window_.scale_x = extent_x / (window_.wx2 - window_.wx1);
  window_.scale_y = extent_y / (window_.wy2 - window_.wy1);
  pen_.logical_x = static_cast<float>(window_.wx1 + (pen_.x - viewport_.x1) *
                                                        (window_.wx2 - window_.wx1) / extent_x);
  pen_.logical_y = static_cast<float>(window_.wy1 + (pen_.y - viewport_.y1) *
                                                        (window_.wy2 - window_.wy1) / extent_y);
}

// --- Modes, viewport, window -------------------------------------------------

void Screen::set_mode(Mode mode) {
  guarded([&] {
    mode_ = mode;
    std::fill(pixels_.begin(), pixels_.end(), background_colour);
    mark_all();
    cells_.fill(TextCell{});
    viewport_ = Viewport{};
    window_ = Window{};
    pen_ = Pen{};
    reset_turtle();
    const int colour = mode == Mode::graphics ? 15 : 7;
    foreground_ = colour;
    drawing_colour_ = colour;
    text_colour_ = colour;
    attribute_ = TextCell{}.attribute;
    cursor_row_ = 1;
    cursor_column_ = 1;
    touch();
  });
}

void Screen::set_viewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                          std::optional<int> border) {
  guarded([&] {
    require_graphics();
    // The whole screen is the viewport until the new one is known good.
    viewport_ = Viewport{};
    // A refused viewport therefore still has an effect: the old one is gone and the pen stands at
    // the middle of the screen.
    recentre_in_viewport();

    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2 || x1 < 0 || y1 < 0 || x2 >= width || y2 >= height) {
      raise_failure(failure::illegal_function_call);
    }
    // Both colours are checked before the new viewport is set or a pixel written, so a negative
    // one leaves the picture as it was.
    const std::optional<int> fill_colour = fill ? std::optional(clamp_colour(*fill)) : std::nullopt;
    const std::optional<int> border_colour =
        border ? std::optional(clamp_colour(*border)) : std::nullopt;

    viewport_ = Viewport{x1, y1, x2, y2, true};
    if (fill_colour) {
      for (int y = y1; y <= y2; ++y) {
        auto row = pixels_.begin() + y * width;
        std::fill(row + x1, row + x2 + 1, static_cast<std::uint8_t>(*fill_colour));
      }
      mark(x1, x2, y1, y2);
      drawing_colour_ = *fill_colour;
    }
    if (border_colour) {
      // Just outside the viewport, clipped only by the screen.
      auto put = [&](int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height) {
          pixels_[static_cast<std::size_t>(y * width + x)] =
              static_cast<std::uint8_t>(*border_colour);
        }
      };
      for (int x = x1 - 1; x <= x2 + 1; ++x) {
        put(x, y1 - 1);
        put(x, y2 + 1);
      }
      for (int y = y1; y <= y2; ++y) {
        put(x1 - 1, y);
        put(x2 + 1, y);
      }
      // Clamped because mark needs coordinates inside the screen, and a viewport at the edge has
      // part of its border outside.
      mark(std::max(x1 - 1, 0), std::min(x2 + 1, width - 1), std::max(y1 - 1, 0),
           std::min(y2 + 1, height - 1));
      // When both colours are given, the border's is the one that remains.
      drawing_colour_ = *border_colour;
    }
    recentre_in_viewport();
    touch();
  });
}

void Screen::reset_viewport() {
  guarded([&] {
    require_graphics();
    viewport_ = Viewport{};
    recentre_in_viewport();
  });
}

void Screen::set_window(double wx1, double wy1, double wx2, double wy2) {
  guarded([&] {
    require_graphics();
    if (wx1 > wx2) std::swap(wx1, wx2);
    if (wy1 > wy2) std::swap(wy1, wy2);
    // Written as a negation so that NaN bounds are refused; the isfinite tests refuse infinite
    // bounds and ranges too wide for a double. A refusal leaves the earlier window in force. Since
    // the bounds were put in order above, y grows downwards whichever way they were given.
    if (!(wx1 < wx2 && wy1 < wy2) || !std::isfinite(wx2 - wx1) || !std::isfinite(wy2 - wy1)) {
      raise_failure(failure::illegal_function_call);
    }
    window_.active = true;
    window_.wx1 = wx1;
    window_.wy1 = wy1;
    window_.wx2 = wx2;
    window_.wy2 = wy2;
    // The pen keeps its pixel and only its logical position is restated in the new units.
    refit_window();
  });
}

void Screen::reset_window() {
  guarded([&] {
    require_graphics();
    window_ = Window{};
  });
}

void Screen::clear_viewport() {
  guarded([&] {
    require_graphics();
    // Without a viewport of its own this is clear_screen: the viewport is
    // then the whole screen and its centre (320,240).
    for (int y = viewport_.y1; y <= viewport_.y2; ++y) {
      auto row = pixels_.begin() + y * width;
      std::fill(row + viewport_.x1, row + viewport_.x2 + 1, background_colour);
    }
    mark(viewport_.x1, viewport_.x2, viewport_.y1, viewport_.y2);
    // Only a clear of the whole screen sends the text cursor home.
    if (!viewport_.set) {
      cursor_row_ = 1;
      cursor_column_ = 1;
    }
    recentre_in_viewport();
    drawing_colour_ = foreground_;
    touch();
  });
}

void Screen::clear_screen() {
  guarded([&] {
    cursor_row_ = 1;
    cursor_column_ = 1;
    // Text mode has no pen or viewport to care for; the cells are blanked in the current
    // attribute, so its background colour fills the screen.
    if (mode_ == Mode::text) {
      cells_.fill(TextCell{' ', attribute_});
      touch();
      return;
    }
    std::fill(pixels_.begin(), pixels_.end(), background_colour);
    mark_all();
    // Clears the whole plane and centres the pen on the screen, even when a smaller viewport is
    // set; that viewport and the window stay in force.
    pen_.x = width / 2;
    pen_.y = height / 2;
    pen_.fraction_x = fraction_half;
    pen_.fraction_y = fraction_half;
    reset_turtle();
    refit_window();
    drawing_colour_ = foreground_;
    touch();
  });
}

// --- Drawing -------------------------------------------------------------------

template <class Draw>
void Screen::draw_between(Point from, Point to, std::optional<int> colour, Draw draw) {
  guarded([&] {
    require_graphics();
    const int c = colour_or_foreground(colour);
    const Pixel a = map_point(from);
    // Both points are mapped before drawing, so an overflow in either leaves picture, pen and
    // drawing colour untouched.
    const Pixel b = map_point(to);
    draw(a, b, c);
    move_pen_to(to, b);
    drawing_colour_ = c;
    touch();
  });
}

void Screen::plot(Point p, std::optional<int> colour) {
  draw_between(p, p, colour, [&](Pixel at, Pixel, int c) {
    set_pixel_clipped(at.x, at.y, c);
    if (inside_viewport(at.x, at.y)) mark(at.x, at.x, at.y, at.y);
  });
}

void Screen::draw_line(Point from, Point to, std::optional<int> colour) {
  draw_between(from, to, colour, [&](Pixel a, Pixel b, int c) {
    // Declared before the drawing so that its destructor marks the box once the line is done.
    DrawnBox drawn(*this);
    drawn.add_line(a.x, a.y, b.x, b.y);
    line_pixels(a.x, a.y, b.x, b.y, c);
  });
}

void Screen::draw_line_from_pen(Point to, std::optional<int> colour) {
  draw_line(logical_pen(), to, colour);
}

void Screen::draw_box(Point from, Point to, std::optional<int> colour) {
  draw_between(from, to, colour, [&](Pixel a, Pixel b, int c) {
    DrawnBox drawn(*this);
    // The diagonal's corners already span all four sides, so one call covers the box.
    drawn.add_line(a.x, a.y, b.x, b.y);
    line_pixels(a.x, a.y, b.x, a.y, c);
    line_pixels(b.x, a.y, b.x, b.y, c);
    line_pixels(b.x, b.y, a.x, b.y, c);
    line_pixels(a.x, b.y, a.x, a.y, c);
  });
}

void Screen::fill_box(Point from, Point to, std::optional<int> colour) {
  draw_between(from, to, colour, [&](Pixel a, Pixel b, int c) {
    // Clipping first keeps the fill's cost within the viewport, however large the box; a box
    // wholly outside leaves x1 > x2 or y1 > y2 and paints nothing.
    const int x1 = std::max(std::min(a.x, b.x), viewport_.x1);
    const int x2 = std::min(std::max(a.x, b.x), viewport_.x2);
    const int y1 = std::max(std::min(a.y, b.y), viewport_.y1);
    const int y2 = std::min(std::max(a.y, b.y), viewport_.y2);
    for (int y = y1; y <= y2 && x1 <= x2; ++y) {
      auto row = pixels_.begin() + y * width;
      std::fill(row + x1, row + x2 + 1, static_cast<std::uint8_t>(c));
    }
    if (x1 <= x2 && y1 <= y2) mark(x1, x2, y1, y2);
  });
}

void Screen::flood_fill(Point p, std::optional<int> paint, std::optional<int> border) {
  guarded([&] {
    require_graphics();
    const int paint_colour = colour_or_foreground(paint);
    const int border_colour = border ? clamp_colour(*border) : paint_colour;
    const Pixel at = map_point(p);
    // The pen and colour change before the fill, so they keep their new values even if the fill
    // runs out of work space.
    move_pen_to(p, at);
    drawing_colour_ = paint_colour;
    touch();
    fill_from_pixel(at.x, at.y, paint_colour, border_colour);
  });
}

void Screen::flood_fill_at_pen(std::optional<int> paint, std::optional<int> border) {
  // The pen is passed as a logical point because flood_fill maps it again; without a window, the
  // viewport corner that logical_pen subtracts is added back.
  flood_fill(logical_pen(), paint, border);
}

}  // namespace vizer
