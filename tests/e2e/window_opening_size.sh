#!/usr/bin/env bash
# The size the window opens at, under openbox on a laptop's, a desktop's and
# a 4K screen: in sharp scaling the largest 4:3 window within 90 % of the
# desktop each way; in integer scaling twice the frame where that fits, else
# the frame's own size; --scale and a remembered scale win over both, up to
# what fits.
#
# Usage: window_opening_size.sh VIZER-REPLAY VIZER
# Skips (exit 0) when no X server or no openbox can be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
window_test_setup "$1" "${2:-}" 1366x768

# SCREEN and the size expected with each set of options (none: the default).
cases=(
  "1366x768 920x690"
  "1366x768 640x480 --scaling=integer"
  "1366x768 640x480 --scale=2"
  "1920x1080 1296x972"
  "1920x1080 1280x960 --scaling=integer"
  "1920x1080 640x480 --scale=1"
  "3840x2160 2592x1944"
  "3840x2160 1280x960 --scaling=integer"
  "3840x2160 1920x1440 remembered:scale=3"
)
screen=""
for entry in "${cases[@]}"; do
  read -r size expected options <<<"$entry"
  if [ "$size" != "$screen" ]; then
    start_x_server "$size" || skip "Xvfb did not start at $size"
    start_window_manager || skip "openbox is needed: it gives the desktop's usable area"
    screen=$size
  fi
  rm -rf "$HOME/.config"
  arguments=()
  case "$options" in
    remembered:*)
      mkdir -p "$HOME/.config/vizer"
      echo "${options#remembered:}" >"$HOME/.config/vizer/vizer.conf"
      ;;
    ?*) read -r -a arguments <<<"$options" ;;
  esac
  start_game "$work/game" "${arguments[@]}"
  expect_size "${expected%x*}" "${expected#*x}" "on $size with ${options:-no options}"
  keys x Escape n space 2>/dev/null  # the window is gone before the key is let go
  xdotool keyup space
  expect_game_exit 0 "quitting on $size"
done
echo "PASS: the window opens at the expected size on three screens"
