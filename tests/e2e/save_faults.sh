#!/usr/bin/env bash
# Saving under faults, through the real replay tool: past the file size
# limit (a failed save reported, no death by SIGXFSZ), and with strace
# injecting them:
# - a vizer5.sav the system fails to read (an I/O error, access refused) is
#   kept aside as vizer5.sav.unreadable, never written over;
# - a disk error while the directory is synced, with the new file already in
#   place, is reported as that, and the run ends with status 0;
# - a save killed at each of its system calls (with an unnamed temporary,
#   with a named one where unnamed files are refused, in place for a file of
#   two links) leaves the old file or the new one, never a mix, and the next
#   save removes any name it left;
# - kill -9 at random moments (VIZER_KILL_RUNS runs, default 200): every file
#   left whole, and the names left beside it counted;
# - two games started at once, on a plain file or on one of two links: the
#   second refuses while the first plays, and the file left is one game's,
#   whole.
set -euo pipefail

replay=${1:?usage: save_faults.sh <path of vizer-replay>}

# --- Past the file size limit ------------------------------------------------------
# Under ulimit -f 0 every write of a byte raises SIGXFSZ: the tool reports the
# failed save and the picture it could not write, rather than die of it. The
# output goes through pipes, which the limit does not touch.
limit_dir=$(mktemp -d)
limit_err=$( (
  ulimit -f 0
  "$replay" --dir "$limit_dir" --out "$limit_dir" -e 'x h <Esc> y' 2>&1 | cat
  echo "status ${PIPESTATUS[0]}"
) | cat)
rm -rf "$limit_dir"
case $limit_err in
  *"vizer-replay: Your progress was NOT saved to vizer5.sav: Disk full"*"status 1") ;;
  *)
    echo "FAIL: past the file size limit: $limit_err" >&2
    exit 1
    ;;
esac

if ! command -v strace >/dev/null || ! strace -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace is missing or cannot trace here"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=$work/game

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The bytes the game saves: LETTERS from square 1, blanks after, and SQUARE.
progress() {
  printf '%s' "$1"
  head -c $((125 - ${#1})) /dev/zero | tr '\0' '\377'
  printf '\r\n %s \r\n' "$2"
}
progress OLD 3 >"$work/old"       # the player's file
progress OLN 3 >"$work/continued" # saved after C and N on square 3
progress N 1 >"$work/fresh"       # saved after a fresh start and N
progress "" 1 >"$work/blank"      # no progress: no question at start

# A fresh game directory holding FILE as vizer5.sav.
fresh_game() {
  rm -rf "$game"
  mkdir "$game"
  cp "$work/$1" "$game/vizer5.sav"
}

# Runs a game in the game directory with SCRIPT, under strace when more
# arguments are given (strace's), into $status and $err.
run() {
  local script=$1
  shift
  status=0
  if [ $# -gt 0 ]; then
    # Not exec'd by the subshell, so that the shell's note of a killed game
    # goes nowhere.
    (
      strace -o "$work/trace" "$@" "$replay" --dir "$game" --out "$work/out" -e "$script" \
        2>"$work/err"
      exit $?
    ) 2>/dev/null || status=$?
  else
    "$replay" --dir "$game" --out "$work/out" -e "$script" 2>"$work/err" || status=$?
  fi
  err=$(cat "$work/err")
}

# The ordinal, among the calls of SYSCALL in a run of SCRIPT on FILE, of the
# first whose traced line matches PATTERN; more strace arguments may follow.
nth_call() {
  local file=$1 script=$2 call=$3 pattern=$4
  shift 4
  fresh_game "$file"
  run "$script" -e trace="$call" "$@"
  grep -n -m1 -e "$pattern" "$work/trace" | cut -d: -f1
}

same() { # FILE NAME-IN-WORK
  cmp -s "$1" "$work/$2"
}

# The names in the game directory besides vizer5.sav and a second link
# "other", one per line.
strays() {
  local path
  for path in "$game"/* "$game"/.[!.]* "$game"/..?*; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    case ${path##*/} in
      vizer5.sav | other) ;;
      *) echo "${path##*/}" ;;
    esac
  done
}

# --- A file the system fails to read --------------------------------------------

open_call=$(nth_call old 'x n <Esc> y' openat '"vizer5.sav", O_RDONLY')
[ -n "$open_call" ] || fail "no open of vizer5.sav in the trace"
unreadable_faults=(
  "Device I/O error|-P $game/vizer5.sav -e trace=read -e inject=read:error=EIO"
  "Path/File access error|-e trace=openat -e inject=openat:error=EACCES:when=$open_call"
)
for fault in "${unreadable_faults[@]}"; do
  why=${fault%%|*}
  fresh_game old
  # shellcheck disable=SC2086  # the strace arguments are words
  run 'x n <Esc> y' ${fault#*|}
  [ "$status" = 0 ] || fail "$why at start: status $status ($err)"
  [[ $err == *"vizer5.sav cannot be read ($why)"* ]] || fail "$why: no warning: $err"
  [[ $err == *"The unreadable old file is now vizer5.sav.unreadable"* ]] ||
    fail "$why: the keeping is not told: $err"
  same "$game/vizer5.sav.unreadable" old || fail "$why: the old file is not kept"
  same "$game/vizer5.sav" fresh || fail "$why: the new game is not saved"
done

# --- A disk error after the rename ------------------------------------------------

fresh_game old
run 'x c n <Esc> y' -P "$game" -e trace=fsync -e inject=fsync:error=EIO
[ "$status" = 0 ] || fail "directory sync error: status $status ($err)"
[ "$err" = "vizer-replay: Your progress was saved to vizer5.sav, but the disk reported: Device I/O error" ] ||
  fail "directory sync error told as: $err"
same "$game/vizer5.sav" continued || fail "directory sync error: the file is not the new one"

# --- Killed at every system call of the save ----------------------------------------

# Kills a save at each system call from its open to its last, in the game
# directory set up by SETUP, with more strace arguments ADDED (which must not
# inject into openat when openat is a kill point: strace keeps one injection
# per call). Checks that vizer5.sav is whole each time and that a later save
# leaves no stray name; counts the kills that left one.
kill_sweep() {
  local label=$1 setup=$2 skip=$3
  shift 3
  $setup
  run 'x c n <Esc> y' -e trace=all "$@"
  # The save: from the game's second look at its directory (the first is the
  # probe) to the picture written after the end.
  local calls
  calls=$(awk -v dir="\"$game\"" '
    index($0, "openat(AT_FDCWD, " dir) { looks++ }
    looks >= 2 && /final\.png/ { exit }
    { name = $0; sub(/\(.*/, "", name); n[name]++ }
    looks >= 2 { print name ":" n[name] }
  ' "$work/trace")
  local kills=0 left=0 call
  for call in $calls; do
    [[ $call == "$skip":* ]] && continue
    $setup
    run 'x c n <Esc> y' -e trace="openat,${call%%:*}" "$@" \
      -e inject="${call%%:*}:signal=KILL:when=${call#*:}"
    [ "$status" = 137 ] || fail "$label: not killed at $call"
    kills=$((kills + 1))
    if ! same "$game/vizer5.sav" old && ! same "$game/vizer5.sav" continued; then
      fail "$label: killed at $call, vizer5.sav is neither the old file nor the new one"
    fi
    if [ -n "$(strays)" ]; then
      left=$((left + 1))
      strays | grep -qvE '^\.vizer5\.sav\.[A-Za-z0-9]{6}\.tmp$' &&
        fail "$label: killed at $call, left $(strays)"
      run 'x c <Esc> y'
      [ -z "$(strays)" ] || fail "$label: the next save left $(strays)"
    fi
  done
  [ "$kills" -gt 10 ] || fail "$label: only $kills kill points found"
  echo "$label: killed at each of $kills system calls of the save; $left left a name, which the next save removed"
}

plain_old() { fresh_game old; }
kill_sweep "unnamed temporary" plain_old ""

tmpfile_call=$(nth_call old 'x c n <Esc> y' openat O_TMPFILE)
[ -n "$tmpfile_call" ] || fail "no unnamed temporary in the trace"
kill_sweep "named temporary" plain_old openat -e inject=openat:error=EOPNOTSUPP:when="$tmpfile_call"

# For a file of two links the new bytes go over the old ones, then the
# length is cut: both names must see one whole file. The old file is the
# longer one here (bytes past its lines, which no reader takes), so a kill
# before the cut leaves those past the new lines; the check allows just that.
{
  cat "$work/old"
  printf 'tail'
} >"$work/old_long"
two_links() {
  fresh_game old_long
  ln "$game/vizer5.sav" "$game/other"
}
in_place_sweep() {
  two_links
  run 'x c n <Esc> y' -e trace=all
  local calls
  calls=$(awk '
    /final\.png/ { exit }
    { name = $0; sub(/\(.*/, "", name); n[name]++ }
    /^flock/ { locked = 1 }
    locked { print name ":" n[name] }
  ' "$work/trace")
  local kills=0 call size
  for call in $calls; do
    two_links
    run 'x c n <Esc> y' -e trace="${call%%:*}" -e inject="${call%%:*}:signal=KILL:when=${call#*:}"
    [ "$status" = 137 ] || fail "two links: not killed at $call"
    kills=$((kills + 1))
    [ "$(stat -c %i "$game/vizer5.sav")" = "$(stat -c %i "$game/other")" ] ||
      fail "two links: killed at $call, the links are split"
    size=$(stat -c %s "$work/continued")
    if ! same "$game/vizer5.sav" old_long && ! same "$game/vizer5.sav" continued &&
      ! { cmp -s -n "$size" "$game/vizer5.sav" "$work/continued" &&
        cmp -s -i "$size" "$game/vizer5.sav" "$work/old_long"; }; then
      fail "two links: killed at $call, vizer5.sav is mixed"
    fi
  done
  [ "$kills" -gt 3 ] || fail "two links: only $kills kill points found"
  echo "two links: killed at each of $kills system calls of the save in place; every file whole"
}
in_place_sweep

# --- kill -9 at random moments ------------------------------------------------------

runs=${VIZER_KILL_RUNS:-200}
left=0
killed=0
saved=0
for ((i = 0; i < runs; i++)); do
  fresh_game old
  "$replay" --dir "$game" --out "$work/out" -e 'x c n <Esc> y' 2>/dev/null &
  pid=$!
  sleep "0.00$((RANDOM % 10))$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null || true
  code=0
  wait "$pid" 2>/dev/null || code=$?
  [ "$code" = 137 ] && killed=$((killed + 1))
  if same "$game/vizer5.sav" continued; then
    saved=$((saved + 1))
  elif ! same "$game/vizer5.sav" old; then
    fail "kill -9: vizer5.sav is neither the old file nor the new one"
  fi
  if [ -n "$(strays)" ]; then
    left=$((left + 1))
    run 'x c <Esc> y'
    [ -z "$(strays)" ] || fail "kill -9: the next save left $(strays)"
  fi
done
echo "kill -9: $runs runs, $killed killed, $saved saved; $left left a name beside vizer5.sav"

# --- Two games saving at once ---------------------------------------------------------

# Each game may find the other's save at start; R renews it then, and
# otherwise is a letter that the next one replaces. A game that finds the
# other one playing refuses (status 1) and touches nothing.

# 0 when the game ran, 1 when it refused because the other one plays.
ran_or_refused() {  # STATUS ERR-FILE
  [ "$1" = 0 ] && return 0
  [ "$1" = 1 ] && grep -qx "vizer-replay: vizer is already running with .*" "$2" && return 0
  fail "a game of two ended with $1: $(cat "$2")"
}

progress A 1 >"$work/a"
progress B 1 >"$work/b"
for layout in plain linked; do
  for ((i = 0; i < 25; i++)); do
    fresh_game blank
    [ "$layout" = linked ] && ln "$game/vizer5.sav" "$game/other"
    "$replay" --dir "$game" --out "$work/out-a" -e 'x r a <Esc> y' 2>"$work/err-a" &
    first=$!
    status=0
    "$replay" --dir "$game" --out "$work/out-b" -e 'x r b <Esc> y' 2>"$work/err-b" || status=$?
    ran_or_refused "$status" "$work/err-b"
    status=0
    wait "$first" || status=$?
    ran_or_refused "$status" "$work/err-a"
    same "$game/vizer5.sav" a || same "$game/vizer5.sav" b || fail "two games ($layout): mixed file"
    if [ "$layout" = linked ]; then
      cmp -s "$game/vizer5.sav" "$game/other" || fail "two games: the links differ"
    fi
    [ -z "$(strays)" ] || fail "two games ($layout): left $(strays)"
  done
done

echo "PASS: saves under faults"
