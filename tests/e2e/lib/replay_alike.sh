# shellcheck shell=bash
# The native vizer-replay against another build's (the Windows one under
# wine, the arm64 one under qemu-user), run alike; sourced after window.sh
# (fail), with $work a scratch directory, $top the source tree,
# $native_replay the native program, $other_side the other build's name,
# and other_replay ARGUMENT..., which runs the other build's vizer-replay
# in the current directory, its standard output and error written to the
# files stdout and stderr as the native program writes them.

# Runs the native replay in $work/native and the other one in
# $work/$other_side, each in its own directory with the same relative
# arguments, and fails unless both end with the same status, print the
# same, and leave the same files.
runs=0
both() {  # ARGUMENT...
  runs=$((runs + 1))
  local side status
  for side in native "$other_side"; do
    mkdir -p "$work/$side/game" "$work/$side/out"
    cp "$top"/docs/pictures/*.keys "$work/$side/"
    status=0
    if [ "$side" = native ]; then
      (cd "$work/$side" && "$native_replay" "$@" >stdout 2>stderr) || status=$?
    else
      (cd "$work/$side" && other_replay "$@") || status=$?
    fi
    echo "$status" >"$work/$side/status"
  done
  # The error messages name the program as it was started.
  sed -i 's|^[^ :]*vizer-replay\(.exe\)\{0,1\}:|vizer-replay:|' "$work"/*/stderr
  if ! diff -r "$work/native" "$work/$other_side" >"$work/differences"; then
    fail "vizer-replay $* differs on $other_side (native < > $other_side):
$(head -n 40 "$work/differences")"
  fi
}

# The committed scripts (the pictures' tour, then a second game that finds
# its progress) give the same pictures, text dumps, state file, screen
# reader's texts and vizer5.sav, byte for byte, and the same exit statuses;
# so do the scripts that end otherwise (keys run out, a bad token), and the
# same words are printed.
replay_plays_alike() {
  both --dir game --out out --state out/tour-state.txt --announcements out/said.txt tour.keys
  both --dir game --out out --state out/return-state.txt return.keys
  [ "$(cat "$work/$other_side/status")" = 0 ] || fail "the second game did not end with status 0"
  cmp -s "$work/$other_side/game/vizer5.sav" "$work/native/game/vizer5.sav" ||
    fail "the saved progress differs"
  ls "$work/$other_side/out"/*.png >/dev/null 2>&1 || fail "no pictures were written"

  rm -rf "$work/native" "$work/${other_side:?}"
  both --dir game --out out --numlock on -e 'x h i <Shot board> <Right> <NumLock> <Down>'
  [ "$(cat "$work/$other_side/status")" = 3 ] || fail "a script that ran out did not give 3"
  both --dir game --out out -e 'x <Right> <Oops> y'
  [ "$(cat "$work/$other_side/status")" = 2 ] || fail "a bad token did not give 2"
  both --dump-puzzle
  both --help
  both --no-such-option
}
