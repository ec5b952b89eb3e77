#!/usr/bin/env bash
# Started from the desktop menu (--desktop), where no terminal is in view,
# every message that ends the start before the board shows is in a message
# box as well as on standard error: a --dir that is no directory, a data
# directory that cannot be made, a window that cannot open, a bad option.
# Started from a terminal the same ends come at once, with no box. With no
# display at all there is nothing to show a box on: the start still ends at
# once. (window_places.sh shows a warning that lets the game go on in the
# title.)
#
# Usage: desktop_messages.sh VIZER-REPLAY VIZER
# Skips (exit 0) when no X server can be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
window_test_setup "$1" "${2:-}" 1280x1024
echo "not a folder" >"$work/file"

# What ends a start: its name, the environment and options, the exit
# status and the first line on standard error.
ends=(
  "a --dir that does not exist|--dir $work/nowhere|1|vizer: $work/nowhere does not exist"
  "a --dir that is no directory|--dir $work/file|1|vizer: $work/file is not a directory"
  "a data directory that cannot be made|XDG_DATA_HOME=$work/file|1|vizer: cannot make $work/file/vizer: Not a directory"
  "a window that cannot open|SDL_VIDEO_X11_WINDOW_VISUALID=0x1|1|vizer: cannot open a window"
  "a bad option|--scale 0|2|vizer: --scale takes a whole number from 1 to 8"
)

for end in "${ends[@]}"; do
  IFS='|' read -r what words status line <<<"$end"
  # shellcheck disable=SC2086 # the words are words
  start_vizer --desktop $words
  eventually box_shown || fail "$what, from the menu: no message box"
  x_helper close "$box"
  expect_said "$status" "$line" "$what, from the menu"
  box_shown && fail "$what, from the menu: the box stayed"
done
start_vizer --dir "$work/nowhere"
expect_said 1 "vizer: $work/nowhere does not exist" "a bad --dir, from a terminal"
box_shown && fail "a bad --dir, from a terminal: a message box"

# No display: nowhere to show the box, and the start ends at once.
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY "$vizer" --desktop >/dev/null \
  2>"$work/game.err") &
game_pid=$!
expect_said 1 "vizer: no desktop to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set" \
  "no display, from the menu"

echo "PASS: ${#ends[@]} ends of a start from the menu showed their message box, none from a terminal"
