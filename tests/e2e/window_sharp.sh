#!/usr/bin/env bash
# Sharp scaling in the real window, under Xvfb and openbox on the screens
# players have (1366x768, 1280x800, 1920x1080, 3840x2160), full screen and in a
# maximised window: the picture fills the largest 4:3 rectangle (its bounding
# box at least 98 % of the limiting side, 4:3 within 1 %) and, brought back to
# the frame's pixels, is the replay tool's frame (lib/sharp_picture.py says
# how close, and why). Alt+S switches to integer scaling, which must be the
# whole-factor picture byte for byte, and says so in the title. On the way: a
# click on a square moves the cursor as the arrows do, the end screen fills the
# same 4:3 picture, and a window resized by hand follows.
#
# Usage: window_sharp.sh VIZER-REPLAY VIZER
# Skips (exit 0) when no X server or no openbox can be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
window_test_setup "$1" "${2:-}" 1366x768
command -v python3 >/dev/null || fail "python3 is missing (scripts/packages-test.txt)"

typed="x c <Right> a"
status=$(replay_frame board off "$typed")
[ "$status" = 3 ] || fail "replay of $typed ended with $status"
board="$work/replay-board/final.png"
status=$(replay_frame clicked off "$typed <Left>")
[ "$status" = 3 ] || fail "replay of $typed <Left> ended with $status"
clicked="$work/replay-clicked/final.png"
status=$(replay_frame end off "$typed <Esc> y")
[ "$status" = 0 ] || fail "replay of quitting ended with $status"
end_screen="$work/replay-end/final.png"

sharp_shows() {  # X-WINDOW FRAME-PNG; sets problem
  problem="no screenshot"
  import -window "$1" "PNG24:$work/seen.png" 2>/dev/null || return 1
  local w h fw fh
  read -r w h < <(identify -format '%w %h' "$work/seen.png")
  read -r fw fh < <(identify -format '%w %h' "$2")
  convert "$work/seen.png" "rgb:$work/seen.rgb"
  convert "$2" "rgb:$work/frame.rgb"
  problem=$(python3 "$here/lib/sharp_picture.py" "$work/seen.rgb" "$w" "$h" "$work/frame.rgb" \
    "$fw" "$fh")
}

expect_sharp() {  # X-WINDOW FRAME-PNG WHAT
  eventually sharp_shows "$1" "$2" && return 0
  cp "$work/seen.png" "$seen_copy" 2>/dev/null
  fail "$3: $problem (see $seen_copy)"
}

window_size() {  # sets window_w and window_h
  read -r window_w window_h < <(xwininfo -id "$window" |
    sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd ' ')
}

window_fills() {  # MIN-WIDTH MIN-HEIGHT
  window_size
  [ "$window_w" -ge "$1" ] && [ "$window_h" -ge "$2" ]
}

title_is() {  # TEXT; sets title
  title=$(xdotool getwindowname "$window" 2>/dev/null)
  [ "$title" = "$1" ]
}

expect_title() {  # TEXT WHAT
  eventually title_is "$1" || fail "$2: the title is \"$title\", expected \"$1\""
}

checked=""
for size in 1366x768 1280x800 1920x1080 3840x2160; do
  screen_w=${size%x*}
  screen_h=${size#*x}
  start_x_server "$size" || skip "Xvfb did not start at $size"
  start_window_manager || skip "no window manager for full screen and maximised windows"

  # Full screen. The scaling is given each time: the last game's Alt+S is
  # remembered in vizer.conf.
  start_game "$work/game-$size" --fullscreen --scaling=sharp
  keys x c Right a
  expect_sharp root "$board" "full screen at $size"
  if [ "$size" = 1366x768 ]; then
    # A click on square 1 (frame pixels 60 to 82 across, 75 to 92 down) takes
    # the cursor back there, as Left does. Its middle on the screen, where
    # the 4:3 picture of 1024 x 768 starts at x 171:
    xdotool mousemove $((171 + 71 * 1024 / 640)) $((83 * 768 / 480)) click 1
    expect_sharp root "$clicked" "a click on square 1 at $size"
    keys Right
  fi
  # The title says which for four seconds: looked at first.
  keys alt+s
  expect_title "Vizer - integer scaling (Alt+S switches)" "Alt+S to integer"
  expect_picture root "$board" "$screen_w" "$screen_h" "full screen at $size after Alt+S"
  keys alt+s
  expect_title "Vizer - sharp scaling (Alt+S switches)" "Alt+S back to sharp"
  expect_sharp root "$board" "full screen at $size after Alt+S twice"
  if [ "$size" = 1920x1080 ]; then
    # The end screen's 400 lines fill the same 4:3 picture; in integer
    # scaling they stay 640 x 400 a whole factor.
    keys Escape y
    expect_sharp root "$end_screen" "the end screen at $size"
    keys alt+s
    expect_picture root "$end_screen" "$screen_w" "$screen_h" "the end screen in integer scaling"
    keys space 2>/dev/null
    xdotool keyup space
    expect_game_exit 0 "dismissing the end screen"
  else
    kill "$game_pid"
    expect_game_exit 143 "SIGTERM at $size"
  fi

  # A maximised window, which openbox gives all but its decorations.
  start_game "$work/maximised-$size" --window --scaling=sharp
  x_helper maximise "$window"
  eventually window_fills $((screen_w * 9 / 10)) $((screen_h * 8 / 10)) ||
    fail "the window at $size did not take the maximised size: ${window_w}x${window_h}"
  keys x c Right a
  expect_sharp "$window" "$board" "a maximised window at $size"
  keys alt+s
  window_size
  expect_picture "$window" "$board" "$window_w" "$window_h" \
    "a maximised window at $size after Alt+S"
  kill "$game_pid"
  expect_game_exit 143 "SIGTERM in a maximised window at $size"
  if [ "$size" = 1920x1080 ]; then
    # A window resized by hand, in both scalings.
    start_game "$work/resized" --window --scaling=integer
    keys x c Right a
    xdotool windowsize "$window" 1000 700
    eventually window_fills 1000 700
    expect_picture "$window" "$board" 1000 700 "integer scaling resized to 1000x700"
    keys alt+s
    expect_sharp "$window" "$board" "sharp scaling resized to 1000x700"
    xdotool windowsize "$window" 1500 1000
    expect_sharp "$window" "$board" "sharp scaling resized to 1500x1000"
    kill "$game_pid"
    expect_game_exit 143 "SIGTERM in a resized window"
  fi
  checked+=" $size"
done

echo "PASS: sharp fills the 4:3 picture and comes back to the frame, integer is exact, at$checked"
