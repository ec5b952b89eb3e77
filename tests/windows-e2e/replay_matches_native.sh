#!/usr/bin/env bash
# The Windows vizer-replay.exe plays as the native vizer-replay does: the
# committed scripts (the pictures' tour, then a second game that finds its
# progress) give the same pictures, text dumps, state file, screen reader's
# texts and vizer5.sav, byte for byte, and the same exit statuses; so do
# the scripts that end otherwise (keys run out, a bad token), and the same
# words are printed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/replay_alike.sh
source "$here/../e2e/lib/replay_alike.sh"
windows_programs "$@"
scratch_directory

other_side=windows
other_replay() {  # ARGUMENT...
  local status=0 stream
  wine_run "$replay_exe" "$@" >stdout 2>stderr || status=$?
  for stream in stdout stderr; do
    without_cr <"$stream" >"$stream.lf"
    mv "$stream.lf" "$stream"
  done
  return "$status"
}

replay_plays_alike
echo "PASS: $runs runs alike"
