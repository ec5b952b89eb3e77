#!/usr/bin/env bash
# vizer.exe started as from Explorer, with no console in view, shows every
# message that ends its start before the board in a message box as well as
# on standard error: a --dir that is no directory, a data folder that
# cannot be made, a window that cannot open, a bad option. From a console
# the same end comes at once, with no box. A warning that lets the game go
# on (a damaged vizer.conf, an unreadable vizer5.sav) stays in the title
# until the first key.
#
# Usage: desktop_messages.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_window_test_setup "$@"
app_data=$(windows_folder AppData/Roaming)
nowhere=$(windows_path "$work/nowhere")

# A key sent while the box is still being made may go nowhere: again, until
# it goes. A key sent to a window that then closes stays held: it is let go.
box_dismissed() {
  game_ended && return 0
  xdotool key --window "$box" Return 2>/dev/null
  xdotool keyup Return
  sleep 0.2
  game_ended
}

expect_box() {  # STATUS LINE WHAT [VAR=value...] [ARGUMENT...]
  start_vizer "${@:4}"
  eventually box_shown_by "$game_pid" || fail "$3: no message box"
  eventually box_dismissed
  expect_said "$1" "$2" "$3"
}

expect_box 1 "vizer: $nowhere does not exist" "a --dir that does not exist" --dir "$nowhere"
# The data folder stands where a file is.
echo "not a folder" >"$app_data/vizer"
start_vizer
eventually box_shown_by "$game_pid" || fail "a data folder that cannot be made: no message box"
eventually box_dismissed
expect_game_exit 1 "a data folder that cannot be made"
said=$(without_cr <"$work/game.err" | head -n 1)
[[ $said == "vizer: cannot make "*'\AppData\Roaming\vizer: '* ]] ||
  fail "a data folder that cannot be made: standard error says \"$said\""
rm "$app_data/vizer"
expect_box 1 "vizer: cannot open a window: no-such not available" "a window that cannot open" \
  SDL_VIDEODRIVER=no-such
expect_box 2 "vizer: --scale takes a whole number from 1 to 8" "a bad option" --scale 0

# From a console: at once, and no box.
printf -v command '%q ' "$top/tools/wine_run" "$wine_prefix" cmd /c "$(windows_path "$vizer")" \
  --dir "$nowhere" "2>$(windows_path "$work/console.err")"
status=0
script -qfec "$command" /dev/null </dev/null >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "a bad --dir from a console ended with $status, expected 1"
[ "$(without_cr <"$work/console.err")" = "vizer: $nowhere does not exist" ] ||
  fail "a bad --dir from a console said: $(without_cr <"$work/console.err")"

# A damaged vizer.conf: the game goes on, and the title says why until a key.
mkdir -p "$app_data/vizer"
echo "scale=99" >"$app_data/vizer/vizer.conf"
game_window_name='^Vizer( - .*)?$'
start_game "$work"
title_is() {  # PATTERN; sets title
  title=$(xdotool getwindowname "$window" 2>/dev/null)
  # shellcheck disable=SC2053 # a pattern
  [[ $title == $1 ]]
}
eventually title_is "Vizer - ignoring *vizer.conf: line 1: scale takes a whole number from 1 to 8" ||
  fail "a damaged vizer.conf: the title is \"$title\""
keys x
eventually title_is Vizer || fail "a damaged vizer.conf: the warning stayed after a key"
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""

# The game's own warning stays too, though the game switches Num Lock off
# for play by a press of the key, which Windows passes on as one.
x_helper numlock on
mkdir -p "$work/unreadable/vizer5.sav"
start_game "$work/unreadable" --dir .
keys x
warning="Vizer - vizer5.sav cannot be read (Path/File access error): starting with an empty grid, and saving may fail too"
eventually title_is "$warning" || fail "an unreadable vizer5.sav: the title is \"$title\""
sleep 1
title_is "$warning" || fail "an unreadable vizer5.sav: the warning went before a key"
kill -TERM "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""

echo "PASS: four ends of a start as from Explorer showed their message box, none from a console; a damaged vizer.conf showed in the title"
