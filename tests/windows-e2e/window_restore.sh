#!/usr/bin/env bash
# vizer.exe under wine comes back where it was: ended by kill -9 at points
# of the committed tour (over the solution, at the save prompt, and random
# ones), then started again, its first frame is the frame it showed before
# the kill, pixel for pixel (the native replay's frame for the keys so far),
# its title and standard error say so, and it plays on to the progress file
# of the uncut game. A second vizer.exe on the progress file of a game that
# plays (from a console in the same folder; as from Explorer, with a message
# box, in a folder with a hard link to the file; both folders named in other
# characters than ASCII) refuses with status 1 and the message, and touches
# nothing; the first plays on to its own save.
#
# Usage: window_restore.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
# VIZER_RESTORE_CUTS (default 2) random cut points besides the two fixed
# ones; VIZER_RESTORE_SEED repeats a run's choice (each run prints its seed).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_window_test_setup "$@"
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/restore.sh
source "$here/../e2e/lib/restore.sh"
num_lock_at_start=off
# Integer scaling, so that the window brought back is the replay's frame
# exactly, the end screen's 400 lines included.
scaling=--scaling=integer
replay_whole_tour

# --- kill -9 at points of the tour ---------------------------------------------

choose_cuts "${VIZER_RESTORE_CUTS:-2}"
for cut in "${cuts[@]}"; do
  what="kill -9 after ${tour[cut - 1]} (key $cut of ${#tour[@]})"
  dir=$work/kill-$cut-$RANDOM
  start_game "$dir" --dir . "$scaling"
  type_tokens "${tour[@]:0:$cut}"
  replay_of "" "${tour[@]:0:$cut}"
  expect_window_shows "$frame" "$what: before the kill"
  kill -KILL "$game_pid"
  expect_game_exit 137 "$what"
  # The system let go of the killed game's lock, and removed its file.
  eventually test ! -e "$dir/.vizer5.sav.lock" || fail "$what: the lock file stayed"
  expect_restored "$dir" "$frame" "$what" --dir . "$scaling"
  finish_tour "$dir" "$cut" "$what"
done

# --- two games on one progress file ----------------------------------------------

# Folders whose names are not ASCII: the message names them as they are.
dir=$work/Kreuzworträtsel
linked=$work/verknüpft
mkdir -p "$dir" "$linked"
replay_of "" x h i '<Esc>' y
cp "$replayed_dir/vizer5.sav" "$dir/"
ln "$dir/vizer5.sav" "$linked/vizer5.sav"
saved_before=$dir
start_game "$dir" --dir . "$scaling"
first_pid=$game_pid
first_window=$window
first_keys=(x c s h a r e)
type_tokens "${first_keys[@]}"
replay_of "$saved_before" "${first_keys[@]}"
expect_window_shows "$frame" "the first game"
files_now() { find "$dir" "$linked" -printf '%p %s %T@\n' | sort; }
before=$(files_now)
already_running() {  # FOLDER
  printf 'vizer is already running with %s\\vizer5.sav\n' "$(windows_path "$1")"
}

# From a console, in the same folder (its standard error sent to a file, as
# cmd does it).
printf -v command '%q ' "$top/tools/wine_run" "$wine_prefix" cmd /c "$(windows_path "$vizer")" \
  --dir "$(windows_path "$dir")" "2>$(windows_path "$work/second.err")"
status=0
script -qfec "$command" /dev/null </dev/null >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "a second game from a console ended with $status, expected 1"
[ "$(without_cr <"$work/second.err")" = "$(already_running "$dir")" ] ||
  fail "a second game from a console said: $(without_cr <"$work/second.err")"

# As from Explorer, in a folder with another link to the file: a message box
# says it too.
"${game_launcher[@]}" "$vizer" --dir "$(windows_path "$linked")" >"$work/second.out" \
  2>"$work/second.err" &
second_pid=$!
eventually box_shown_by "$second_pid" || fail "a second game as from Explorer showed no message box"
xdotool key --window "$box" Return
eventually eval '! kill -0 "$second_pid" 2>/dev/null' || fail "the message box did not go"
wait "$second_pid"
status=$?
[ "$status" = 1 ] || fail "a second game as from Explorer ended with $status, expected 1"
[ "$(without_cr <"$work/second.err")" = "$(already_running "$linked")" ] ||
  fail "a second game as from Explorer said: $(without_cr <"$work/second.err")"
[ "$before" = "$(files_now)" ] || fail "a second game touched files: $(diff <(echo "$before") <(files_now))"

game_pid=$first_pid
window=$first_window
type_tokens '<Esc>' y
replay_of "$saved_before" "${first_keys[@]}" '<Esc>' y
expect_window_shows "$frame" "the first game, after the second ones refused"
expect_game_exit_after_dismissing "the first game"
cmp -s "$dir/vizer5.sav" "$replayed_dir/vizer5.sav" || fail "the first game's save is not its own"
cmp -s "$linked/vizer5.sav" "$dir/vizer5.sav" || fail "the hard link no longer sees the save"
only_game_files=$(cd "$dir" && ls -A)
[ "$only_game_files" = vizer5.sav ] || fail "the first game left $only_game_files"

echo "PASS: ${#cuts[@]} kills in the tour came back to their frames and played on; second games refused"
