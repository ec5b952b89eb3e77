#!/usr/bin/env bash
# The real window against the replay tool: runs vizer under Xvfb, types keys
# with xdotool, and checks that the window shows exactly the frame that
# vizer-replay draws after the same keys, that the progress file and the exit
# status agree, and that the real Num Lock is switched for play and put back
# on every way out (quitting, closing the window, SIGTERM, SIGINT); a key
# typed with the answer to the save question dismisses the end screen.
#
# Usage: window_matches_replay.sh VIZER-REPLAY VIZER
# Skips (exit 0) only when no X server can be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
window_test_setup "$1" "${2:-}" 1920x1080

# --- the command line --------------------------------------------------------

"$vizer" --version >/dev/null || fail "--version"
"$vizer" --help >/dev/null || fail "--help"
"$vizer" --bogus 2>/dev/null
[ $? = 2 ] || fail "an unknown argument must give exit status 2"

# --- play and quit with saving: Num Lock on at start ----------------------------

x_helper numlock on
# In integer scaling the end screen's 400 lines stay whole, so that the window
# brought back to the frame's pixels is the replay's picture exactly; the
# default sharp scaling shows the 2x window's graphics screens the same (its
# whole factor fills the window), and window_scaling.sh checks it apart.
start_game "$work/game-a" --scaling=integer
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
start_game "$work/game-e" --scaling=integer
keys x a Escape y
# The window journals its keys: so does the replay, whose row 25 then says
# the same, that the next start brings the game back.
status=$(replay_frame savefail off "x a <Esc> y" --journal)
[ "$status" = 1 ] || fail "replay of a failed save ended with $status"
expect_window_shows "$work/replay-savefail/final.png" "end screen after a failed save"
expect_num_lock on "after a failed save"
keys space 2>/dev/null
xdotool keyup space
expect_game_exit 1 "dismissing the end screen after a failed save"
grep -q "NOT saved" "$work/game.err" || fail "a failed save was not reported on standard error"
[ -s "$work/game-e/.vizer5.sav.journal" ] || fail "a failed save left no journal"

# --- a key typed with the answer: it dismisses the end screen ------------------

# The game is held while N and Space come, so that one wait takes both: the
# key it never read was typed for what came after the question.
start_game "$work/game-t" --scaling=integer
keys x Escape
status=$(replay_frame prompt off "x <Esc>")
expect_window_shows "$work/replay-prompt/final.png" "the save prompt"
kill -STOP "$game_pid"
keys n space 2>/dev/null
kill -CONT "$game_pid"
expect_game_exit 0 "a key typed with the answer to the save question"
xdotool keyup space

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
