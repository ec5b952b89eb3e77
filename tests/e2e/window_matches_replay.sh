#!/usr/bin/env bash
# The real window against the replay tool: runs vizer under Xvfb, types keys
# with xdotool, and checks that the window shows exactly the frame that
# vizer-replay draws after the same keys, that the progress file and the exit
# status agree, and that the real Num Lock is switched for play and put back
# on every way out (quitting, closing the window, SIGTERM, SIGINT).
#
# Usage: window_matches_replay.sh VIZER-REPLAY VIZER
# Skips (exit 0) only when no X server can be started.
set -uo pipefail

replay=$(realpath "$1")
vizer=${2:+$(realpath "$2")}
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIP: $*"
  exit 0
}
fail() {
  echo "FAIL: $*"
  [ -f "$work/game.err" ] && sed 's/^/  vizer stderr: /' "$work/game.err"
  exit 1
}

[ -n "$vizer" ] || skip "built without the front-end"
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
for tool in xdotool import convert compare cc; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/packages-test.txt)"
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the keyboard state must survive moments without any client.
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || skip "Xvfb could not start"
  sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb did not start in time"
export DISPLAY=":$(cat "$work/display")"

cc -O -o "$work/x_helper" "$here/x_helper.c" -lX11 || fail "cannot build x_helper"
x_helper() { "$work/x_helper" "$@"; }

# --- helpers ---------------------------------------------------------------

start_game() {  # DIR: starts vizer in DIR and finds its window
  mkdir -p "$1"
  (cd "$1" && exec "$vizer" >"$work/game.out" 2>"$work/game.err") &
  game_pid=$!
  window=$(timeout 10 xdotool search --sync --name '^Vizer$' | head -n 1)
  [ -n "$window" ] || fail "no window appeared"
}

keys() { xdotool key --delay 20 --window "$window" "$@"; }

# The window's picture brought back to the frame's own pixels.
window_frame() {  # OUT-PNG HEIGHT
  import -window "$window" "$work/window.png" 2>/dev/null || return 1
  convert "$work/window.png" -sample '640x480!' -crop "640x$2+0+$(((480 - $2) / 2))" +repage \
    "PNG24:$1"
}

expect_window_shows() {  # REPLAY-PNG WHAT
  local height
  height=$(identify -format '%h' "$1")
  for _ in $(seq 50); do
    if window_frame "$work/seen.png" "$height"; then
      local differing
      differing=$(compare -metric AE "$1" "$work/seen.png" null: 2>&1)
      [ "$differing" = "0" ] && return 0
    fi
    sleep 0.1
  done
  cp "$work/seen.png" "/tmp/window_matches_replay.seen.png" 2>/dev/null
  fail "$2: the window differs from the replay in $differing pixels (see /tmp/window_matches_replay.seen.png)"
}

replay_frame() {  # NAME NUMLOCK SCRIPT: final.png of a replay in $work/replay-NAME
  mkdir -p "$work/replay-$1"
  "$replay" --dir "$work/replay-$1" --out "$work/replay-$1" --numlock "$2" -e "$3" 2>/dev/null
  echo $?
}

expect_game_exit() {  # STATUS WHAT
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$2: vizer is still running"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" = "$1" ] || fail "$2: exit status $status, expected $1"
}

expect_num_lock() {  # on|off WHAT; the game may still be busy with the last keys
  local state
  for _ in $(seq 50); do
    state=$(x_helper numlock)
    [ "$state" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: Num Lock is $state, expected $1"
}

# --- the command line --------------------------------------------------------

"$vizer" --version >/dev/null || fail "--version"
"$vizer" --help >/dev/null || fail "--help"
"$vizer" --bogus 2>/dev/null
[ $? = 2 ] || fail "an unknown argument must give exit status 2"

# --- play and quit with saving: Num Lock on at start ----------------------------

x_helper numlock on
start_game "$work/game-a"
status=$(replay_frame title on "")
[ "$status" = 3 ] || fail "replay of the title ended with $status"
expect_window_shows "$work/replay-title/final.png" "title screen"

# Num Lock goes off for play, so the keypad's 2 key moves down (KP_Down is that
# key without Shift; xdotool would add Shift to reach KP_2).
keys x h i Right KP_Down k
status=$(replay_frame play on "x h i <Right> <Down> k")
[ "$status" = 3 ] || fail "replay of play ended with $status"
expect_window_shows "$work/replay-play/final.png" "board after typing"
expect_num_lock off "during play"

keys Escape y
status=$(replay_frame quit on "x h i <Right> <Down> k <Esc> y")
[ "$status" = 0 ] || fail "replay of quitting ended with $status"
expect_window_shows "$work/replay-quit/final.png" "end screen"
cmp -s "$work/game-a/vizer5.sav" "$work/replay-quit/vizer5.sav" ||
  fail "the window's progress file differs from the replay's"
keys space 2>/dev/null  # the window is gone before the key is let go
# ... so let it go for the server too, or the next window believes the key
# is held and takes its next press for an auto-repeat.
xdotool keyup space
expect_game_exit 0 "dismissing the end screen"
expect_num_lock on "after quitting"

# --- a save that fails: the end screen says so and stays up; status 1 -----------

mkdir -p "$work/game-e/vizer5.sav" "$work/replay-savefail/vizer5.sav"
start_game "$work/game-e"
keys x a Escape y
status=$(replay_frame savefail off "x a <Esc> y")
[ "$status" = 1 ] || fail "replay of a failed save ended with $status"
expect_window_shows "$work/replay-savefail/final.png" "end screen after a failed save"
expect_num_lock on "after a failed save"
keys space 2>/dev/null
xdotool keyup space
expect_game_exit 1 "dismissing the end screen after a failed save"
grep -q "NOT saved" "$work/game.err" || fail "a failed save was not reported on standard error"

# --- closing the window: Esc in play, then the end at the save prompt -----------

start_game "$work/game-b"
keys x
expect_num_lock off "during play"
x_helper close "$window"
status=$(replay_frame close on "x <Esc>")
expect_window_shows "$work/replay-close/final.png" "save prompt after closing in play"
x_helper close "$window"
expect_game_exit 0 "closing at the save prompt"
[ -e "$work/game-b/vizer5.sav" ] && fail "closing at the save prompt wrote the progress file"
expect_num_lock on "after closing"

# --- SIGTERM in play ----------------------------------------------------------

start_game "$work/game-c"
keys x a
expect_num_lock off "during play"
kill -TERM "$game_pid"
expect_game_exit 143 "SIGTERM"
expect_num_lock on "after SIGTERM"

# --- SIGINT at the title ---------------------------------------------------------

start_game "$work/game-d"
kill -INT "$game_pid"
expect_game_exit 130 "SIGINT"
expect_num_lock on "after SIGINT"

echo "PASS: the window matches the replay; exit statuses and Num Lock as expected"
