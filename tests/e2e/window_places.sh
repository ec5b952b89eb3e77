#!/usr/bin/env bash
# Where the window's files land, and what its title says: runs vizer under
# Xvfb started from a terminal (the current directory), with --dir, and as
# the desktop menu starts it (--desktop: the XDG data directory, screenshots
# in the Pictures folder); checks the screenshot (Ctrl+F5) and vizer5.sav in
# each place, the title's messages, and the window settings remembered in
# vizer.conf (the scale, and full screen under openbox).
#
# Usage: window_places.sh VIZER-REPLAY VIZER
# Skips (exit 0) when no X server can be started; skips only the full-screen
# part when openbox cannot be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
screen_w=2000
screen_h=1500
# The window by default: the largest 4:3 size within 90 % of the screen.
default_w=1800
default_h=1350
window_test_setup "$1" "${2:-}" "${screen_w}x${screen_h}"
command -v xprop >/dev/null || fail "xprop is missing (scripts/packages-test.txt)"

title_is() {  # TITLE; sets seen_title
  seen_title=$(xdotool getwindowname "$window" 2>/dev/null)
  [ "$seen_title" = "$1" ]
}
expect_title() {  # TITLE WHAT
  eventually title_is "$1" || fail "$2: the title is \"$seen_title\", expected \"$1\""
}
# A timed message goes after a few seconds, longer than eventually waits.
expect_title_later() {  # TITLE WHAT
  eventually title_is "$1" || expect_title "$@"
}

expect_file() {  # PATH WHAT
  [ -f "$1" ] || fail "$2: there is no $1"
}
expect_only_one_shot() {  # PATH WHAT: that picture and no other, here or in the current directory
  expect_file "$1" "$2"
  local shots
  shots=$(find "$work" -name 'vizer-*.png' | wc -l)
  [ "$shots" = 1 ] || fail "$2: $shots screenshots were written"
  rm "$1"
}
expect_error_line() {  # LINE WHAT: the game's only line about screenshots
  local said
  said=$(grep -c screenshot "$work/game.err")
  if ! grep -qxF "$1" "$work/game.err" || [ "$said" != 1 ]; then
    fail "$2: standard error does not say just \"$1\""
  fi
}

end_game() {  # WHAT: ends the game with SIGTERM
  kill -TERM "$game_pid"
  expect_game_exit 143 "$1"
}

# Plays, takes a screenshot, quits saving and dismisses the end screen; the
# game runs in DIR with the arguments.
shoot_and_save() {  # DIR [ARGUMENT...]
  start_game "$@"
  keys x a ctrl+F5
  expect_title "Vizer - saved vizer-0001.png" "the title after Ctrl+F5"
  keys Escape y
  keys space 2>/dev/null  # the window is gone before the key is let go
  xdotool keyup space
  expect_game_exit 0 "quitting after a screenshot"
}

# --- from a terminal: the current directory -------------------------------------

start_game "$work/terminal"
keys x a ctrl+F5
expect_title "Vizer - saved vizer-0001.png" "the title after Ctrl+F5"
status=$(replay_frame shot off "x a")
[ "$status" = 3 ] || fail "replay of play ended with $status"
expect_window_shows "$work/replay-shot/final.png" "the picture after Ctrl+F5"
differing=$(compare -metric AE "$work/replay-shot/final.png" "$work/terminal/vizer-0001.png" null: 2>&1)
[ "$differing" = 0 ] || fail "the screenshot differs from the replay's frame in $differing pixels"
sleep 1
title_is "Vizer - saved vizer-0001.png" || fail "the message went after less than a second"
expect_title_later Vizer "the title a few seconds after Ctrl+F5"
expect_error_line "vizer: screenshot saved as vizer-0001.png" "a screenshot"
keys Escape y space 2>/dev/null
xdotool keyup space
expect_game_exit 0 "quitting from a terminal"
expect_file "$work/terminal/vizer5.sav" "from a terminal"
expect_only_one_shot "$work/terminal/vizer-0001.png" "from a terminal"

# --- --dir: another directory ----------------------------------------------------

mkdir -p "$work/chosen"
shoot_and_save "$work/cwd" --dir="$work/chosen"
expect_file "$work/chosen/vizer5.sav" "with --dir"
[ -e "$work/cwd/vizer5.sav" ] && fail "with --dir the progress went to the current directory"
expect_error_line "vizer: screenshot saved as $work/chosen/vizer-0001.png" "with --dir"
expect_only_one_shot "$work/chosen/vizer-0001.png" "with --dir"

"$vizer" --dir "$work/nowhere" 2>"$work/game.err"
[ $? = 1 ] || fail "a --dir that does not exist must give exit status 1"
grep -qxF "vizer: $work/nowhere does not exist" "$work/game.err" ||
  fail "a --dir that does not exist is not reported"
long_dir="/$(head -c 5000 /dev/zero | tr '\0' d)"
"$vizer" --dir "$long_dir" 2>"$work/game.err"
[ $? = 1 ] || fail "a --dir longer than the system takes must give exit status 1"
grep -qxF "vizer: $long_dir: name too long" "$work/game.err" ||
  fail "a --dir longer than the system takes is not reported as too long"

# --- --desktop: the data directory and the Pictures folder ------------------------

# The default data directory, created for the player alone; the Pictures
# folder that user-dirs.dirs names.
home="$work/home-pictures"
mkdir -p "$home/.config" "$home/Bilder"
# shellcheck disable=SC2016 # $HOME is for the file, not for the shell
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$home/.config/user-dirs.dirs"
HOME="$home" shoot_and_save "$work/cwd-desktop" --desktop
expect_file "$home/.local/share/vizer/vizer5.sav" "with --desktop"
[ "$(stat -c %a "$home/.local/share/vizer")" = 700 ] ||
  fail "the data directory is not the player's alone"
expect_only_one_shot "$home/Bilder/Vizer/vizer-0001.png" "with --desktop and a Pictures folder"

# XDG_DATA_HOME, and a user-dirs.dirs that names home itself: the data
# directory takes the screenshots too.
home="$work/home-no-pictures"
mkdir -p "$home/.config"
# shellcheck disable=SC2016
echo 'XDG_PICTURES_DIR="$HOME/"' >"$home/.config/user-dirs.dirs"
HOME="$home" XDG_DATA_HOME="$work/data" shoot_and_save "$work/cwd-desktop" --desktop
expect_file "$work/data/vizer/vizer5.sav" "with --desktop and XDG_DATA_HOME"
expect_only_one_shot "$work/data/vizer/vizer-0001.png" "with --desktop and no Pictures folder"

# A relative XDG_DATA_HOME does not count; no user-dirs.dirs at all.
home="$work/home-relative"
HOME="$home" XDG_DATA_HOME="data" shoot_and_save "$work/cwd-desktop" --desktop
expect_file "$home/.local/share/vizer/vizer5.sav" "with --desktop and a relative XDG_DATA_HOME"
expect_only_one_shot "$home/.local/share/vizer/vizer-0001.png" "with --desktop, no user-dirs.dirs"

# --- what the title says ----------------------------------------------------------

mkdir -p "$work/gone"
start_game "$work/cwd" --dir "$work/gone"
rmdir "$work/gone"
keys ctrl+F5
expect_title "Vizer - screenshot not saved: No such file or directory" "a failed screenshot"
expect_error_line "vizer: screenshot not saved: $work/gone/vizer-0001.png: No such file or directory" \
  "a failed screenshot"
end_game "after a failed screenshot"

mkdir -p "$work/unreadable/vizer5.sav"
start_game "$work/unreadable"
keys x
warning="vizer5.sav cannot be read (Path/File access error): starting with an empty grid, and saving may fail too"
expect_title "Vizer - $warning" "an unreadable progress file"
sleep 1
title_is "Vizer - $warning" || fail "the warning went before a key"
keys Right
expect_title Vizer "the title after the first key"
end_game "after the warning"
grep -qxF "vizer: $warning" "$work/game.err" || fail "the warning is not on standard error"

# --- the window's settings, remembered in vizer.conf ------------------------------

home="$work/home-settings"
conf="$home/.config/vizer/vizer.conf"
export HOME="$home"
start_game "$work/cwd"
expect_size "$default_w" "$default_h" "the window by default"
end_game "by default"
[ -e "$conf" ] && fail "a run in which nothing was chosen wrote $conf"

start_game "$work/cwd" --scale 1
expect_size 640 480 "--scale 1"
end_game "--scale 1"
grep -qx "scale=1" "$conf" || fail "--scale 1 was not remembered"
start_game "$work/cwd"
expect_size 640 480 "the remembered scale"
xdotool windowsize "$window" 1920 1440
expect_size 1920 1440 "after resizing"
sleep 0.3
end_game "after resizing"
start_game "$work/cwd"
expect_size 1920 1440 "the scale remembered after resizing"
end_game "the scale remembered after resizing"

echo "scale=99" >"$conf"
# The warning is in the title from the start.
game_window_name='^Vizer( - .*)?$'
start_game "$work/cwd"
game_window_name='^Vizer$'
expect_size "$default_w" "$default_h" "a damaged vizer.conf"
warning="ignoring $conf: line 1: scale takes a whole number from 1 to 8"
expect_title "Vizer - $warning" "a damaged vizer.conf"
end_game "a damaged vizer.conf"
grep -qxF "vizer: $warning" "$work/game.err" || fail "a damaged vizer.conf was not reported"

XDG_CONFIG_HOME="$work/config" start_game "$work/cwd" --scale=1
end_game "XDG_CONFIG_HOME"
grep -qx "scale=1" "$work/config/vizer/vizer.conf" || fail "XDG_CONFIG_HOME was not used"

full_screen="full screen skipped"
rm -f "$conf"
if start_window_manager; then
  start_game "$work/cwd"
  expect_size "$default_w" "$default_h" "the window under openbox"
  keys alt+Return
  expect_size "$screen_w" "$screen_h" "full screen after Alt+Enter"
  end_game "in full screen"
  grep -qx "fullscreen=yes" "$conf" || fail "full screen was not remembered"
  start_game "$work/cwd"
  expect_size "$screen_w" "$screen_h" "the remembered full screen"
  keys alt+Return
  expect_size "$default_w" "$default_h" "the window after Alt+Enter again"
  end_game "back in the window"
  grep -qx "fullscreen=no" "$conf" || fail "leaving full screen was not remembered"
  start_game "$work/cwd" --fullscreen
  expect_size "$screen_w" "$screen_h" "--fullscreen"
  end_game "--fullscreen"
  start_game "$work/cwd" --window
  expect_size "$default_w" "$default_h" "--window after --fullscreen"
  end_game "--window"
  full_screen="full screen remembered"
fi

echo "PASS: files land where they belong for every start; the title says what happened; $full_screen"
