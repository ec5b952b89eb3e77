#!/usr/bin/env bash
# The Windows vizer-replay.exe plays as the native vizer-replay does: the
# committed scripts (the pictures' tour, then a second game that finds its
# progress) give the same pictures, text dumps, state file, screen reader's
# texts and vizer5.sav, byte for byte, and the same exit statuses, with
# paths of ASCII and of other characters; so do the scripts that end
# otherwise (keys run out, a bad token), and the same words are printed.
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

# Paths that are not ASCII, for every option and file that takes one: the
# same folders and files, under the same names, with the same bytes, and
# the same message for a file that cannot be written.
for side in native windows; do
  mkdir -p "$work/$side/Kreuzworträtsel/Spiel" "$work/$side/Skripte ä"
  cp "$top/docs/pictures/tour.keys" "$work/$side/Skripte ä/Rundgang.keys"
done
both --dir Kreuzworträtsel/Spiel --out 日本/Bilder --state 日本/Zustand.txt \
  --announcements Kreuzworträtsel/Gesagt.txt "Skripte ä/Rundgang.keys"
[ -f "$work/windows/日本/Bilder/final.png" ] || fail "no final.png in 日本/Bilder"
both --dir Kreuzworträtsel/Spiel --out 日本/Bilder --state Kreuzworträtsel/fehlt/Zustand.txt -e x
grep -qx "vizer-replay: cannot write Kreuzworträtsel/fehlt/Zustand.txt" "$work/windows/stderr" ||
  fail "the state file that cannot be written is named: $(cat "$work/windows/stderr")"

echo "PASS: $runs runs alike"
