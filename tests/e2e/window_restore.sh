#!/usr/bin/env bash
# The window comes back where it was: vizer under Xvfb plays the committed
# tour of the game (docs/pictures/tour.keys, then return.keys for the next
# game) and is ended at random points of it, the overlay and the prompts
# waiting included, by kill -9, SIGTERM and SIGHUP, and by another program
# destroying its window. Started again, its first frame is the frame it
# showed when it ended, pixel for pixel (both the replay tool's frame for the
# keys so far), its title says so, and the game plays on to the progress
# file of the uncut game. After Esc and N the next start is the original's.
# A second game on the same progress file (the same folder, a link to the
# file, from the menu with a message box, the replay tool) refuses with
# status 1 and touches nothing; the first plays on and saves.
#
# Usage: window_restore.sh VIZER-REPLAY VIZER
# VIZER_RESTORE_CUTS (default 20) random cut points besides the three fixed
# ones; VIZER_RESTORE_SEED repeats a run's choice (each run prints its seed).
# Skips (exit 0) only when no X server can be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
window_test_setup "$1" "${2:-}" 1920x1080
# Integer scaling, remembered as a player would have chosen it: the window
# brought back to the frame's pixels is then the replay's frame exactly, the
# end screen's 400 lines included.
mkdir -p "$HOME/.config/vizer"
echo scaling=integer >"$HOME/.config/vizer/vizer.conf"
# shellcheck source-path=SCRIPTDIR source=lib/restore.sh
source "$here/lib/restore.sh"
num_lock_at_start=on

x_helper numlock on
replay_whole_tour

# --- kill -9 at random points of the tour --------------------------------------

choose_cuts "${VIZER_RESTORE_CUTS:-20}"

for cut in "${cuts[@]}"; do
  what="kill -9 after ${tour[cut - 1]} (key $cut of ${#tour[@]})"
  dir=$work/kill-$cut-$RANDOM
  start_game "$dir"
  type_tokens "${tour[@]:0:$cut}"
  replay_of "" "${tour[@]:0:$cut}"
  expect_window_shows "$frame" "$what: before the kill"
  kill -KILL "$game_pid"
  expect_game_exit 137 "$what"
  expect_restored "$dir" "$frame" "$what"
  finish_tour "$dir" "$cut" "$what"
done

# --- the next game's resume prompt, and the ending signals ----------------------

dir=$work/resume
start_game "$dir"
type_tokens "${tour[@]}"
expect_window_shows "$whole_tour_frame" "the tour"
expect_game_exit_after_dismissing "the tour"
for signal in KILL TERM HUP; do
  x_helper numlock on
  start_game "$dir"
  type_tokens "${next_game[0]}"
  replay_of "$dir" "${next_game[0]}"
  expect_window_shows "$frame" "the resume prompt before SIG$signal"
  kill -"$signal" "$game_pid"
  case $signal in
    KILL) status=137 ;;
    TERM) status=143 ;;
    HUP) status=129 ;;
  esac
  expect_game_exit "$status" "SIG$signal at the resume prompt"
  # SIGKILL leaves no time to put the real Num Lock back.
  [ "$signal" = KILL ] || expect_num_lock on "after SIG$signal"
  expect_restored "$dir" "$frame" "SIG$signal at the resume prompt"
  # The game that came back goes on where it was, and is cut again.
  type_tokens "${next_game[1]}"
  replay_of "$dir" "${next_game[@]:0:2}"
  expect_window_shows "$frame" "SIG$signal: continued after the restore"
  kill -TERM "$game_pid"
  expect_game_exit 143 "SIG$signal: the second cut"
  expect_restored "$dir" "$frame" "SIG$signal: the second restore"
  kill -TERM "$game_pid"
  expect_game_exit 143 "SIG$signal: the third cut"
  rm -f "$dir/$journal"
done

# --- another program destroys the window -----------------------------------------

dir=$work/destroyed
start_game "$dir"
type_tokens x h i
replay_of "" x h i
expect_window_shows "$frame" "before the window is destroyed"
expect_num_lock off "before the window is destroyed"
xdotool windowclose "$window"
expect_game_exit 0 "the window destroyed by another program"
grep -q "X Error" "$work/game.err" && fail "the destroyed window is an X error: $(cat "$work/game.err")"
expect_num_lock on "after the window was destroyed"
expect_restored "$dir" "$frame" "the window destroyed"
kill -TERM "$game_pid"
expect_game_exit 143 "after the destroyed window's restore"

# --- Esc and N: the next start is the original's -------------------------------

dir=$work/no
start_game "$dir"
type_tokens x a '<Esc>' n
replay_of "" x a '<Esc>' n
expect_window_shows "$frame" "the end screen after N"
expect_game_exit_after_dismissing "after N"
[ -e "$dir/$journal" ] && fail "the end screen after N left the journal behind"
start_game "$dir"
replay_of "" ""
expect_window_shows "$frame" "the start after N: the title"
keys x
replay_of "" x
expect_window_shows "$frame" "the start after N: the board, with no resume prompt"
grep -q "brought back" "$work/game.err" && fail "the start after N said it brought a game back"
kill -TERM "$game_pid"
expect_game_exit 143 "the start after N"

# --- two games on one progress file ------------------------------------------------

dir=$work/shared
start_game "$dir"
first_pid=$game_pid
first_window=$window
type_tokens x s h a r e
mkdir -p "$work/linked"
ln -s "$dir/vizer5.sav" "$work/linked/vizer5.sav"
files_now() { find "$dir" "$work/linked" "$HOME" -printf '%p %s %T@\n' | sort; }
before=$(files_now)
for folder in "$dir" "$work/linked"; do
  "$vizer" --dir "$folder" >"$work/second.out" 2>"$work/second.err"
  status=$?
  [ "$status" = 1 ] || fail "a second game in $folder ended with $status, expected 1"
  [ "$(cat "$work/second.err")" = "vizer is already running with $folder/vizer5.sav" ] ||
    fail "a second game in $folder said: $(cat "$work/second.err")"
done
# The replay tool, which reads and writes the same files, refuses as well.
"$replay" --dir "$dir" --out "$work/beside" --journal -e 'x c z' 2>"$work/second.err"
status=$?
[ "$status" = 1 ] || fail "vizer-replay beside the game ended with $status, expected 1"
[ "$(cat "$work/second.err")" = "vizer-replay: vizer is already running with $dir/vizer5.sav" ] ||
  fail "vizer-replay beside the game said: $(cat "$work/second.err")"
# From the menu, where no terminal shows it, a message box says it too.
"$vizer" --desktop --dir "$dir" >"$work/second.out" 2>"$work/second.err" &
second_pid=$!
eventually box_shown || fail "a second game from the menu showed no message box"
x_helper close "$box"
eventually eval '! kill -0 "$second_pid" 2>/dev/null' || fail "the message box did not go"
wait "$second_pid"
status=$?
[ "$status" = 1 ] || fail "a second game from the menu ended with $status, expected 1"
[ "$before" = "$(files_now)" ] || fail "a second game touched files"

game_pid=$first_pid
window=$first_window
type_tokens '<Esc>' y
replay_of "" x s h a r e '<Esc>' y
expect_window_shows "$frame" "the first game, after the second refused"
expect_game_exit_after_dismissing "the first game"
cmp -s "$dir/vizer5.sav" "$replayed_dir/vizer5.sav" || fail "the first game's save is not its own"

echo "PASS: ${#cuts[@]} kills in the tour, SIGKILL, SIGTERM and SIGHUP at the resume prompt, a destroyed window: each came back to its frame; N gave the original's start; a second game refused"
