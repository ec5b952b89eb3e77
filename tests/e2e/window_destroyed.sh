#!/usr/bin/env bash
# Another program destroying the game's window (xdotool windowclose, which is
# XDestroyWindow, as xkill and a crashed window manager do) closes it, under
# a window manager: in every way of starting (with no setting to remember,
# with one, in full screen, after Alt+Enter or Alt+S) at the title, during
# play, at a prompt and at the end screen, the game ends within 2 s with
# status 0, no X error, Num Lock put back, the settings remembered and the
# keys typed in the journal. A SIGTERM sent right after the destroy ends it
# as well.
#
# Usage: window_destroyed.sh VIZER-REPLAY VIZER
# Skips (exit 0) when no X server or no openbox can be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
screen_w=1920
screen_h=1080
window_test_setup "$1" "${2:-}" "${screen_w}x${screen_h}"
command -v openbox >/dev/null || skip "openbox is not installed"
start_window_manager || skip "openbox did not start"
conf=$HOME/.config/vizer/vizer.conf
# shellcheck source-path=SCRIPTDIR source=lib/restore.sh
source "$here/lib/restore.sh"

# The way of starting: its name, its options, the window's keys after the
# start, and a vizer.conf line that it must leave (none for no option).
starts=(
  "no option||||"
  "--window|--window|||fullscreen=no"
  "--scale 1|--scale 1|||scale=1"
  "--scaling integer|--scaling integer|||scaling=integer"
  "--fullscreen|--fullscreen||full|fullscreen=yes"
  "Alt+Enter||alt+Return|full|fullscreen=yes"
  "Alt+S||alt+s||scaling=integer"
)
# The screen the window is destroyed at, the script tokens to reach it, and
# for the end screen the answer, typed once the journal holds the rest: the
# end screen then takes the journal away.
screens=(
  "the title|"
  "play|x h i"
  "the save prompt|x h i <Esc>"
  "the end screen|x h i <Esc>|n"
)

# Whether the journal in DIR brings back the frame that the replay tool
# shows after TOKENS: the keys reached the game, and the journal kept them.
journal_brings_back() {  # DIR TOKENS
  local copy=$work/journal-copy
  rm -rf "$copy" && mkdir -p "$copy"
  cp "$1/.vizer5.sav.journal" "$copy/" 2>/dev/null
  "$replay" --dir "$copy" --out "$copy" --numlock on --journal -e '' 2>/dev/null
  cmp -s "$copy/final.png" "$work/replay-expected/final.png"
}

# The game has ended within LIMIT ms of START (date +%s%3N); sets took.
ended_within() {  # START LIMIT
  until game_ended; do
    took=$(($(date +%s%3N) - $1))
    ((took <= $2)) || return 1
    sleep 0.02
  done
  took=$(($(date +%s%3N) - $1))
}

run=0
destroy_and_expect() {  # START-ROW SCREEN-ROW SIGNAL(or empty)
  local name args window_keys full line screen tokens answer
  IFS='|' read -r name args window_keys full line <<<"$1"
  IFS='|' read -r screen tokens answer <<<"$2"
  local what="destroyed at $screen, started with $name${3:+, then SIG$3}"
  run=$((run + 1))
  local dir=$work/game-$run
  rm -f "$conf"
  x_helper numlock on
  # shellcheck disable=SC2086 # the options are words
  start_game "$dir" $args
  if [ -n "$window_keys" ]; then keys "$window_keys"; fi
  [ -n "$full" ] && { eventually size_is "$screen_w" "$screen_h" || fail "$what: not full screen"; }
  # shellcheck disable=SC2086 # the tokens are words
  [ -n "$tokens" ] && type_tokens $tokens
  rm -rf "$work/replay-expected"
  replay_frame expected on "$tokens" >/dev/null
  # The keys reached the game: the journal holds them.
  [ -z "$tokens" ] || eventually journal_brings_back "$dir" ||
    fail "$what: the journal never held the keys $tokens"
  if [ -n "$answer" ]; then
    type_tokens "$answer"
    eventually test ! -e "$dir/$journal" || fail "$what: the end screen never came"
  fi
  local start
  start=$(date +%s%3N)
  xdotool windowclose "$window"
  [ -n "$3" ] && kill -"$3" "$game_pid"
  ended_within "$start" 2000 || {
    kill -KILL "$game_pid"
    fail "$what: vizer still ran ${took} ms after the destroy"
  }
  wait "$game_pid"
  local status=$?
  game_pid=""
  case $3 in
    TERM) [ "$status" = 0 ] || [ "$status" = 143 ] || fail "$what: exit status $status" ;;
    *) [ "$status" = 0 ] || fail "$what: exit status $status, expected 0" ;;
  esac
  grep -q "X Error" "$work/game.err" && fail "$what: an X error: $(cat "$work/game.err")"
  expect_num_lock on "$what"
  if [ -n "$line" ]; then
    grep -qx "$line" "$conf" 2>/dev/null || fail "$what: vizer.conf lacks $line"
  fi
  if [ -z "$answer" ] && [ -n "$tokens" ]; then
    journal_brings_back "$dir" || fail "$what: the journal lost the keys"
  fi
  table+=("$what: ended in $took ms, status $status")
}

table=()
for start_row in "${starts[@]}"; do
  for screen_row in "${screens[@]}"; do destroy_and_expect "$start_row" "$screen_row" ""; done
done
for screen_row in "${screens[@]}"; do destroy_and_expect "${starts[1]}" "$screen_row" TERM; done
printf '%s\n' "${table[@]}"
echo "PASS: ${#table[@]} destroyed windows, each ended within 2 s"
