#!/usr/bin/env bash
# The ways vizer.exe is asked to end from outside its window, under wine:
# Ctrl+C in the console it was started from (as wine turns SIGINT into it)
# and the end of the session (wineboot --end-session, as a logoff or a
# shutdown) end the game at once, as a closed window does at a prompt:
# nothing saved, the window's settings remembered. Ctrl+C ends it with
# STATUS_CONTROL_C_EXIT, which the console launcher passes on and of which
# wine's exit status keeps the low byte. (Ctrl+C typed into a wine console
# ends wine's own console first, and the game with it: there it cannot be
# tested.)
#
# Usage: window_endings.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_window_test_setup "$@"
settings=$(windows_folder AppData/Roaming)/vizer/vizer.conf
control_c_exit=$((0xC000013A & 0xFF))

expect_nothing_saved() {  # DIR WHAT
  [ -e "$1/vizer5.sav" ] && fail "$2: the progress file was written"
  return 0
}
expect_scale_remembered() {  # N WHAT
  eventually grep -qsx "scale=$1" "$settings" || fail "$2: the window's scale $1 was not remembered"
}

# --- Ctrl+C, in play, from a console ---------------------------------------------------

start_game_in_console "$work/interrupted" --dir . --scale 3
keys x a
kill -INT "$(game_process)"
expect_game_exit "$control_c_exit" "Ctrl+C"
expect_nothing_saved "$work/interrupted" "Ctrl+C"
expect_scale_remembered 3 "Ctrl+C"

# --- the end of the session, in play --------------------------------------------------

start_game "$work/ended" --dir . --scale 2
keys x a
wine_run wineboot --end-session
eventually game_ended || fail "the end of the session did not end the game"
game_pid=""
expect_nothing_saved "$work/ended" "the end of the session"
expect_scale_remembered 2 "the end of the session"

echo "PASS: Ctrl+C and the end of the session end vizer.exe as a closed window does"
