#!/usr/bin/env bash
# The size vizer.exe's window opens at under wine, on a laptop's, a
# desktop's and a 4K screen (the last at 150 % scale, 144 DPI): the largest
# 4:3 window within 90 % of the desktop each way, in real pixels.
#
# Usage: window_opening_size.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_window_test_setup "$@"

# SCREEN DPI EXPECTED; wine's desktop takes the size of the display its
# session starts on, so each screen has a session of its own.
for entry in "1366x768 96 920x690" "1920x1080 96 1296x972" "3840x2160 144 2592x1944"; do
  read -r size dpi expected <<<"$entry"
  wine_run stop
  start_x_server "$size" || fail "Xvfb did not start at $size"
  start_window_manager || fail "the window tests of the Windows build need openbox"
  wine_run start || fail "cannot start wine on $size"
  wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 || fail "cannot set $dpi DPI"
  start_game "$work/game"
  expect_size "${expected%x*}" "${expected#*x}" "on $size at $dpi DPI"
  keys x Escape n space 2>/dev/null  # the window is gone before the key is let go
  xdotool keyup space
  expect_game_exit 0 "quitting on $size"
done
echo "PASS: vizer.exe opens at the largest 4:3 size within 90 % of three screens"
