#!/usr/bin/env bash
# vizer.exe speaks through SAPI's voice; under wine there is none to speak
# with (wine's makes the voice, which then answers each text with
# E_NOTIMPL). With --speech on the game plays on to its end as the native
# replay does (the same end screen, the same vizer5.sav, status 0) and says
# once on standard error that it speaks no more; with --speech auto, where
# no screen reader is on, it says nothing of speech at all.
#
# Usage: window_speech.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_window_test_setup "$@"

[ "$(replay_frame short off 'x <Right> a <Down> b <Esc> y')" = 0 ] ||
  fail "the native replay of the short game failed"

play_to_the_end() {  # DIR WHAT
  keys x Right a Down b Escape y
  expect_window_shows "$work/replay-short/final.png" "$2: the end screen"
  keys space 2>/dev/null  # the window goes before the key's release, which then finds none
  expect_game_exit 0 "$2"
  xdotool keyup space
  cmp -s "$work/replay-short/vizer5.sav" "$1/vizer5.sav" || fail "$2: vizer5.sav is not the replay's"
}
speech_lines() { without_cr <"$work/game.err" | grep -c 'speech'; }

start_game "$work/on" --dir . --scaling=integer --speech on
play_to_the_end "$work/on" "--speech on with no voice"
[ "$(speech_lines)" = 1 ] && without_cr <"$work/game.err" | grep -Eq '^vizer: (no speech|speech stopped): ' ||
  fail "--speech on with no voice should say so once on standard error"

start_game "$work/auto" --dir . --scaling=integer --speech auto
play_to_the_end "$work/auto" "--speech auto with no screen reader"
[ "$(speech_lines)" = 0 ] || fail "--speech auto with no screen reader said something of speech"

echo "PASS: with no voice vizer.exe plays on and says so once; auto with no screen reader says nothing"
