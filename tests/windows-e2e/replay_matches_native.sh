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
windows_programs "$@"
scratch_directory

# Runs the native replay in $work/native and the Windows one in
# $work/windows, each in its own directory with the same relative arguments,
# and fails unless both end with the same status, print the same, and
# leave the same files. Files named in $ignored are not compared.
runs=0
both() {  # ARGUMENT...
  runs=$((runs + 1))
  local side status
  for side in native windows; do
    mkdir -p "$work/$side/game" "$work/$side/out"
    cp "$top"/docs/pictures/*.keys "$work/$side/"
    status=0
    if [ "$side" = native ]; then
      (cd "$work/$side" && "$native_replay" "$@" >stdout 2>stderr) || status=$?
    else
      (cd "$work/$side" && wine_run "$replay_exe" "$@" >stdout 2>stderr) || status=$?
      for stream in stdout stderr; do
        without_cr <"$work/$side/$stream" >"$work/$side/$stream.lf"
        mv "$work/$side/$stream.lf" "$work/$side/$stream"
      done
    fi
    echo "$status" >"$work/$side/status"
  done
  # The native error messages name the program as it was started.
  sed -i 's|^[^ :]*vizer-replay\(.exe\)\{0,1\}:|vizer-replay:|' "$work"/*/stderr
  if ! diff -r "$work/native" "$work/windows" >"$work/differences"; then
    fail "vizer-replay $* differs on Windows (native < > windows):
$(head -n 40 "$work/differences")"
  fi
}

both --dir game --out out --state out/tour-state.txt --announcements out/said.txt tour.keys
both --dir game --out out --state out/return-state.txt return.keys
[ "$(cat "$work/windows/status")" = 0 ] || fail "the second game did not end with status 0"
cmp -s "$work/windows/game/vizer5.sav" "$work/native/game/vizer5.sav" ||
  fail "the saved progress differs"
ls "$work/windows/out"/*.png >/dev/null 2>&1 || fail "no pictures were written"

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

rm -rf "$work/native" "$work/windows"
both --dir game --out out --numlock on -e 'x h i <Shot board> <Right> <NumLock> <Down>'
[ "$(cat "$work/windows/status")" = 3 ] || fail "a script that ran out did not give 3"
both --dir game --out out -e 'x <Right> <Oops> y'
[ "$(cat "$work/windows/status")" = 2 ] || fail "a bad token did not give 2"
both --dump-puzzle
both --help
both --no-such-option
echo "PASS: $runs runs alike"
