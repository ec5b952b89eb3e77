#!/usr/bin/env bash
# In integer scaling the real window keeps the picture pixel-exact at every
# size: runs vizer --scaling=integer under Xvfb, resizes its window with
# xdotool and switches it to full screen and back with Alt+Enter (under
# openbox), and checks each time that the whole window, or the whole screen,
# is the replay tool's frame scaled by the largest whole factor that fits,
# nearest neighbour, centred, on pure black: the picture of before sharp
# scaling came, byte for byte. window_sharp.sh checks the sharp scaling.
#
# Usage: window_scaling.sh VIZER-REPLAY VIZER
# Skips (exit 0) when no X server can be started; skips only the full-screen
# part when openbox cannot be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
# Full screen takes three times the frame, with an odd leftover both ways.
screen_w=1931
screen_h=1447
window_test_setup "$1" "${2:-}" "${screen_w}x${screen_h}"

# A screenshot holds only what is on the screen, so the window moves to the
# top left corner first.
resize_and_expect() {  # FRAME-PNG WIDTH HEIGHT WHAT
  xdotool windowmove "$window" 0 0 windowsize "$window" "$2" "$3"
  expect_picture "$window" "$@"
}

# --- resizing, without a window manager -----------------------------------------

start_game "$work/game-a" --scaling=integer
# Key by key, the window shows what the replay draws after the same keys: it
# sends only the areas that changed, so a missed area would stay wrong.
typed=""
for step in "x|x" "h|h" "i|i" "Right|<Right>" "Down|<Down>" "k|k" "plus|+" "bracketleft|[" \
  "space|<Space>" "Left|<Left>" "k|k"; do
  keys "${step%%|*}"
  typed+=" ${step#*|}"
  status=$(replay_frame step off "$typed")
  [ "$status" = 3 ] || fail "replay of$typed ended with $status"
  expect_picture "$window" "$work/replay-step/final.png" 1280 960 "after$typed"
done
status=$(replay_frame board off "$typed")
board="$work/replay-board/final.png"

# Without a window manager a full-screen request is not honoured: the window
# keeps its size, and the picture must still fit it as it really is.
keys alt+Return
expect_picture "$window" "$board" 1280 960 "Alt+Enter that no window manager honours"
keys alt+Return
expect_picture "$window" "$board" 1280 960 "Alt+Enter again"

resize_and_expect "$board" 1401 1003 "twice the frame with bars all round"
resize_and_expect "$board" 1900 990 "twice the frame, the width to spare"
resize_and_expect "$board" 701 487 "the frame's own size with odd bars"
resize_and_expect "$board" 1920 1440 "three times the frame"

# The end screen's frame has another shape: letterboxed in the same window.
keys Escape y
status=$(replay_frame end off "$typed <Esc> y")
[ "$status" = 0 ] || fail "replay of quitting ended with $status"
resize_and_expect "$work/replay-end/final.png" 1401 1003 "the end screen"
keys space 2>/dev/null  # the window is gone before the key is let go
xdotool keyup space  # ... so let it go for the server too
expect_game_exit 0 "dismissing the end screen"

# --- Alt+Enter, under a window manager ------------------------------------------

full_screen="full screen skipped"
if start_window_manager; then
  start_game "$work/game-b" --scaling=integer
  keys x h i Right Down k plus bracketleft space Left k
  expect_picture "$window" "$board" 1280 960 "the window under openbox"
  keys alt+Return
  expect_picture root "$board" "$screen_w" "$screen_h" "full screen after Alt+Enter"
  keys alt+Return
  expect_picture "$window" "$board" 1280 960 "the window after Alt+Enter again"
  full_screen="in full screen and back"
fi

echo "PASS: the picture is pixel-exact in every window size; $full_screen"
