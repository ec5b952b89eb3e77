# shellcheck shell=bash
# Helpers for the end-to-end tests of the Windows build, sourced after
# tests/e2e/lib/window.sh (skip, fail, the scratch directory's cleanup, and
# for the window tests the X server, keys and pictures). The programs come
# as every test's arguments: the Windows vizer-replay.exe, vizer.exe, and
# the native build tree they are compared with.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
# Wine reads the command lines and names files in the locale's character
# set: UTF-8, for the folders named in other characters than ASCII.
export LC_ALL=C.UTF-8

windows_programs() {  # REPLAY-EXE VIZER-EXE NATIVE-BUILD
  replay_exe=$(realpath "$1")
  vizer_exe=${2:+$(realpath "$2")}
  native_build=$(realpath "${3:?no native build tree given}")
  native_replay=$native_build/vizer-replay
  [ -x "$native_replay" ] ||
    fail "no native vizer-replay in $native_build to compare with (scripts/test-windows builds it)"
  command -v wine >/dev/null || fail "wine is missing (scripts/packages-windows-test.txt)"
  wine_prefix=$(dirname "$replay_exe")/wine
}

wine_run() { "$top/tools/wine_run" "$wine_prefix" "$@"; }

# A wine configuration of the test's own, a copy of the build tree's (its
# files linked, not copied), in a session on the test's X server, stopped
# at cleanup: wine's desktop has the size of the display its session starts
# on, and %APPDATA% and Pictures are the copy's own.
own_wine_session() {
  cp -al "$wine_prefix" "$work/wine"
  wine_prefix=$work/wine
  wine_run start || fail "cannot start wine"
  cleanup_steps+=('wine_run stop')
  game_launcher=("$top/tools/wine_run" "$wine_prefix")
}

# The setup of a window test: the programs, an X server of the test's own
# under openbox (as a desktop would have), and a wine session on it.
windows_window_test_setup() {  # REPLAY-EXE VIZER-EXE NATIVE-BUILD
  windows_programs "$@"
  window_test_setup "$native_replay" "$vizer_exe" 1920x1080
  start_window_manager || fail "the window tests of the Windows build need openbox"
  own_wine_session
}

# The player's folders in the test's wine configuration, as paths here.
windows_folder() {  # AppData/Roaming | Pictures ...
  echo "$wine_prefix/drive_c/users/$(id -un)/$1"
}

# The message box that the game PID shows, when it shows one: sets $box.
box_shown_by() {  # PID
  box=$(xdotool search --all --pid "$1" --onlyvisible --name '^Vizer$' 2>/dev/null | head -n 1)
  [ -n "$box" ]
}

# The path of a program here as Windows programs (cmd) name it.
windows_path() { echo "Z:${1//\//\\}"; }

# Starts the game in DIR as from a console window, as a player types it:
# "vizer", which cmd.exe finds as the console launcher vizer.com beside
# vizer.exe, run in the console it shares with them, on a terminal of
# script's own, whose output goes to $work/console.out. Waits until the
# game's window (the only one of the test's X server named so) can take
# keys.
start_game_in_console() {  # DIR [ARGUMENT...]
  mkdir -p "$1"
  local command
  printf -v command '%q ' "$top/tools/wine_run" "$wine_prefix" cmd /c \
    "$(windows_path "${vizer%.exe}")" "${@:2}"
  (cd "$1" && exec script -qfec "$command" /dev/null </dev/null >"$work/console.out" \
    2>"$work/game.err") &
  game_pid=$!
  window=""
  eventually any_game_window_ready_or_ended ||
    fail "no window of vizer came up with the focus: $(window_state)"
  game_ended && fail "vizer ended before its window came up"
}

any_game_window_ready_or_ended() {
  game_ended && return 0
  window=$(xdotool search --all --onlyvisible --name '^Vizer$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}

# The process that runs vizer.exe under wine: the one its window names.
game_process() { xdotool getwindowpid "$window"; }
