#!/usr/bin/env bash
# Saves of the Windows vizer-replay.exe under wine that must keep the
# player's file:
# - a vizer5.sav that is a symbolic link stays one, and the file it leads to
#   receives the save, the native one's bytes, with nothing left beside it;
# - a read-only vizer5.sav (or one that a link leads to) is kept, and the
#   run ends with status 1 saying why;
# - a directory that takes no new file, around a vizer5.sav that may be
#   written: the save goes into the file itself, saying nothing more;
# - a save killed (kill -9) once its temporary exists leaves the old file or
#   the new one, whole, and the next save removes what it left.
#
# Usage: save_faults.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_programs "$@"
command -v inotifywait >/dev/null || fail "inotifywait is missing (scripts/packages-windows-test.txt)"
scratch_directory
game=$work/game
# A game that goes on from the old file and saves.
resume="x c n e w <Esc> y"

# The bytes the game saves: LETTERS from square 1, blanks after, and SQUARE.
progress() {
  printf '%s' "$1"
  head -c $((125 - ${#1})) /dev/zero | tr '\0' '\377'
  printf '\r\n %s \r\n' "$2"
}
progress OLD 3 >"$work/old"
# What the native replay saves after it.
mkdir -p "$work/native"
cp "$work/old" "$work/native/vizer5.sav"
"$native_replay" --dir "$work/native" --out "$work/native" -e "$resume" >/dev/null 2>&1 ||
  fail "the native replay failed"
cp "$work/native/vizer5.sav" "$work/continued"

fresh_game() {
  rm -rf "$game" "$work/elsewhere" "$work/out"
  mkdir -p "$game" "$work/elsewhere" "$work/out"
}
run() {  # SCRIPT: into $status and $err
  status=0
  (cd "$game" && wine_run "$replay_exe" --dir . --out "$(windows_path "$work/out")" -e "$1" \
    2>"$work/err") || status=$?
  err=$(without_cr <"$work/err")
}
only_names() {  # DIR NAME...: fails unless DIR holds these names and no others
  local dir=$1
  shift
  local found expected
  found=$(cd "$dir" && ls -A | sort | tr '\n' ' ')
  expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [ "$found" = "$expected" ] || fail "$dir holds $found, expected $expected"
}
same() {  # FILE NAME-IN-WORK WHAT
  cmp -s "$1" "$work/$2" || fail "$3: $1 is not the $2 file"
}

wine_run start
cleanup_steps+=('wine_run stop')

# --- a symbolic link --------------------------------------------------------------

fresh_game
cp "$work/old" "$work/elsewhere/real.sav"
ln -s ../elsewhere/real.sav "$game/vizer5.sav"
run "$resume"
[ "$status" = 0 ] || fail "saving through a link ended with $status: $err"
[ -L "$game/vizer5.sav" ] || fail "the link was replaced by a file"
[ "$(readlink "$game/vizer5.sav")" = ../elsewhere/real.sav ] || fail "the link was changed"
same "$work/elsewhere/real.sav" continued "saving through a link"
only_names "$game" vizer5.sav
only_names "$work/elsewhere" real.sav

# --- read-only: kept, and said -------------------------------------------------------

fresh_game
cp "$work/old" "$game/vizer5.sav"
chmod a-w "$game/vizer5.sav"
run "$resume"
[ "$status" = 1 ] || fail "saving over a read-only file ended with $status"
grep -q "NOT saved.*Path/File access error" <<<"$err" || fail "the failed save was not told: $err"
same "$game/vizer5.sav" old "a read-only file"
only_names "$game" vizer5.sav

fresh_game
cp "$work/old" "$work/elsewhere/real.sav"
chmod a-w "$work/elsewhere/real.sav"
ln -s ../elsewhere/real.sav "$game/vizer5.sav"
run "$resume"
[ "$status" = 1 ] || fail "saving through a link to a read-only file ended with $status"
same "$work/elsewhere/real.sav" old "a link to a read-only file"
only_names "$work/elsewhere" real.sav

# --- a directory that takes no new file: saved in place ---------------------------

# Its write permission taken away; for root, whom that does not stop, the
# file system's immutable flag (which leaves the files in it writable).
refuse_new_files() {  # DIR
  if [ "$(id -u)" = 0 ]; then
    chattr +i "$1" 2>/dev/null && cleanup_steps+=("chattr -i '$1'")
  else
    chmod a-w "$1" && cleanup_steps+=("chmod u+w '$1'")
  fi
}
allow_new_files() {  # DIR
  chattr -i "$1" 2>/dev/null
  chmod u+w "$1"
}

fresh_game
cp "$work/old" "$game/vizer5.sav"
if refuse_new_files "$game"; then
  run "$resume"
  allow_new_files "$game"
  [ "$status" = 0 ] || fail "saving in a directory that takes no new file ended with $status: $err"
  [ -z "$err" ] || fail "saving in a directory that takes no new file said: $err"
  same "$game/vizer5.sav" continued "a directory that takes no new file"
  only_names "$game" vizer5.sav
else
  echo "SKIP (part): this file system cannot refuse new files here"
fi

# --- killed during the save -----------------------------------------------------------

runs=${VIZER_KILL_RUNS:-5}
left=0
for ((i = 0; i < runs; i++)); do
  fresh_game
  cp "$work/old" "$game/vizer5.sav"
  # The game's first new file in its directory past its lock's is the save's
  # temporary: the kill comes the moment it is made.
  inotifywait -q -e create --exclude '\.lock$' --format %f "$game" >"$work/created" 2>/dev/null &
  watcher=$!
  sleep 0.2
  (cd "$game" && exec "$top/tools/wine_run" "$wine_prefix" "$replay_exe" --dir . \
    --out "$(windows_path "$work/out")" -e "$resume" 2>/dev/null) &
  saver=$!
  wait "$watcher"
  kill -KILL "$saver" 2>/dev/null
  wait "$saver" 2>/dev/null
  created=$(cat "$work/created")
  [[ $created == .vizer5.sav.*.tmp ]] || fail "the save's first new file was $created"
  cmp -s "$game/vizer5.sav" "$work/old" || cmp -s "$game/vizer5.sav" "$work/continued" ||
    fail "a killed save left a vizer5.sav that is neither the old file nor the new one"
  [ -e "$game/$created" ] && left=$((left + 1))
  # The next save removes what the killed one left (and goes on from the
  # old file or the new one alike).
  run "$resume"
  [ "$status" = 0 ] || fail "the save after a killed one ended with $status: $err"
  same "$game/vizer5.sav" continued "the save after a killed one"
  only_names "$game" vizer5.sav
done

echo "PASS: links, read-only files and killed saves keep the player's file ($left of $runs kills left a temporary, removed by the next save)"
