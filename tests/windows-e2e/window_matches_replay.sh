#!/usr/bin/env bash
# vizer.exe under wine against the native replay tool: runs the Windows game
# under Xvfb and openbox, types one game's keys with xdotool, and checks that
# after every key its window shows exactly the frame the native vizer-replay
# draws after the same keys; that its progress file is the native one, byte
# for byte; and that it ends with the right status after quitting, after a
# save that failed, and when its window is closed.
#
# Usage: window_matches_replay.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_window_test_setup "$@"

# --- one game, key after key: the window shows the replay's frame each time -----

# In integer scaling the end screen's 400 lines stay whole, so the window
# halved is the replay's frame exactly; the sharp picture is the native
# window_sharp.sh's business, and the window code is the same.
start_game "$work/game-a" --dir . --scaling=integer
script=""
frame=0
expect_after() {  # KEYS-SENT SCRIPT-TOKENS WHAT
  [ -n "$1" ] && keys $1
  script="$script $2"
  frame=$((frame + 1))
  replay_frame "$frame" off "$script" >/dev/null
  expect_window_shows "$work/replay-$frame/final.png" "$3 (after:$script)"
}
expect_after "" "" "title screen"
expect_after x x "board"
for letter in p r e m i e r; do expect_after "$letter" "$letter" "a letter"; done
expect_after Down "<Down>" "cursor down"
expect_after Left "<Left>" "cursor left"
expect_after plus + "next clue"
expect_after bracketright "]" "the other direction"
expect_after space "<Space>" "a square erased"
expect_after backslash "\\" "the solution"
expect_after a a "the solution put away"
expect_after Escape "<Esc>" "the save prompt"
expect_after y y "the end screen"
[ "$(cat "$work/replay-$frame/final.txt" 2>/dev/null | wc -l)" = 25 ] ||
  fail "the replay's last frame is not the end screen"
cmp -s "$work/game-a/vizer5.sav" "$work/replay-$frame/vizer5.sav" ||
  fail "the Windows game's progress file differs from the native replay's"
keys space 2>/dev/null  # the window is gone before the key is let go
xdotool keyup space
expect_game_exit 0 "dismissing the end screen"

# --- a save that fails: the end screen says so and stays up; status 1 -----------

mkdir -p "$work/game-e/vizer5.sav" "$work/replay-savefail/vizer5.sav"
start_game "$work/game-e" --dir . --scaling=integer
keys x a Escape y
# The window journals its keys: so does the replay, whose row 25 then says
# the same, that the next start brings the game back.
status=$(replay_frame savefail off "x a <Esc> y" --journal)
[ "$status" = 1 ] || fail "replay of a failed save ended with $status"
expect_window_shows "$work/replay-savefail/final.png" "end screen after a failed save"
keys space 2>/dev/null
xdotool keyup space
expect_game_exit 1 "dismissing the end screen after a failed save"
grep -q "NOT saved" "$work/game.err" || fail "a failed save was not reported on standard error"
[ -s "$work/game-e/.vizer5.sav.journal" ] || fail "a failed save left no journal"

# --- closing the window: Esc in play, then the end at the save prompt -----------

start_game "$work/game-b" --dir .
keys x
x_helper close "$window"
status=$(replay_frame close off "x <Esc>")
expect_window_shows "$work/replay-close/final.png" "save prompt after closing in play"
x_helper close "$window"
expect_game_exit 0 "closing at the save prompt"
[ -e "$work/game-b/vizer5.sav" ] && fail "closing at the save prompt wrote the progress file"

echo "PASS: the Windows window matches the native replay; progress file and exit statuses as expected"
