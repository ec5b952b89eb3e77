#!/usr/bin/env bash
# Where vizer.exe keeps its files under wine, for each way of starting:
# without a console of a terminal's (as Explorer or a shortcut starts it)
# in %APPDATA%\vizer with screenshots in Pictures\Vizer; from a console
# (cmd.exe) in the current directory, with the end screen printed there in
# colour and UTF-8; --dir and --desktop as documented; vizer.conf in
# %APPDATA%\vizer either way. The folders given and the current one have
# names of other characters than ASCII.
#
# Usage: window_places.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_window_test_setup "$@"
app_data=$(windows_folder AppData/Roaming)/vizer
pictures=$(windows_folder Pictures)/Vizer

expect_file() {  # PATH WHAT
  [ -f "$1" ] || fail "$2: there is no $1"
}
no_file() {  # PATH WHAT
  [ -e "$1" ] && fail "$2: $1 should not be there"
  return 0
}
expect_shot() {  # PATH WHAT: that screenshot, the frame the replay draws
  eventually test -s "$1" || fail "$2: there is no screenshot $1"
  local differing
  differing=$(compare -metric AE "$work/replay-shot/final.png" "$1" null: 2>&1)
  [ "$differing" = 0 ] || fail "$2: the screenshot differs from the replay's frame in $differing pixels"
  rm "$1"
}

replay_frame shot off "x a" >/dev/null
# Plays, takes a screenshot, quits saving and dismisses the end screen.
play_shoot_and_save() {  # WHAT
  keys x a ctrl+F5
  keys Escape y
  keys space 2>/dev/null  # the window is gone before the key is let go
  xdotool keyup space
  expect_game_exit 0 "$1"
}

# --- as from Explorer: %APPDATA%\vizer and Pictures\Vizer ----------------------------

start_game "$work/explorer" --scale 1
play_shoot_and_save "started as from Explorer"
expect_file "$app_data/vizer5.sav" "started as from Explorer"
expect_shot "$pictures/vizer-0001.png" "started as from Explorer"
no_file "$work/explorer/vizer5.sav" "started as from Explorer"
grep -qx "scale=1" "$app_data/vizer.conf" || fail "--scale 1 was not remembered in $app_data"
rm "$app_data/vizer5.sav"

# With --dir the progress goes there, under its name of other characters
# than ASCII; the screenshots stay in Pictures.
chosen="$work/gewählt 日本"
mkdir -p "$chosen"
start_game "$work/explorer" --dir "$(windows_path "$chosen")"
play_shoot_and_save "started as from Explorer with --dir"
expect_file "$chosen/vizer5.sav" "with --dir"
expect_shot "$pictures/vizer-0001.png" "with --dir"
no_file "$app_data/vizer5.sav" "with --dir"

# --- from a console: the current directory, and the end screen printed there -------

console="$work/Konsole ä"
start_game_in_console "$console"
play_shoot_and_save "started from a console"
expect_file "$console/vizer5.sav" "started from a console"
expect_shot "$console/vizer-0001.png" "started from a console"
no_file "$app_data/vizer5.sav" "started from a console"
# The end screen's double frame (code page 437's 0xC9, 0xCD) in UTF-8, and
# its colours as escape sequences.
grep -q $'\xe2\x95\x94\xe2\x95\x90' "$work/console.out" ||
  fail "the end screen was not printed in the console in UTF-8"
grep -q $'\e\\[' "$work/console.out" || fail "the end screen was printed without colours"

# --desktop from a console: as from Explorer.
start_game_in_console "$console" --desktop
play_shoot_and_save "--desktop from a console"
expect_file "$app_data/vizer5.sav" "--desktop from a console"
expect_shot "$pictures/vizer-0001.png" "--desktop from a console"

echo "PASS: vizer.exe keeps its files where each way of starting puts them"
