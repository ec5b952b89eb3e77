#!/usr/bin/env bash
# Nothing typed is lost on a bad day, through the real replay tool with its
# journal:
# - a save that fails on a full disk keeps the journal: row 25 says the next
#   start brings the game back, which it does, at the save question, and a
#   save then keeps every letter;
# - a journal that fills the disk (a small tmpfs, for root) or passes the
#   file size limit keeps the whole records it holds: the next start brings
#   those back, and what is left is the start of the uncut game's journal;
# - a kill after a save put its file in place, before the journal went,
#   leaves a journal the next start drops without a word; an empty journal
#   is no journal either;
# - one game per progress file: a second replay in the folder, one through a
#   hard link made after the first began, and one whose lock the system
#   fails (flock refused as on some network file systems) all refuse, with
#   status 1, and touch nothing.
# The small disk's part skips where no tmpfs can be mounted (not root), the
# kill and the failed lock where strace cannot trace.
set -uo pipefail

replay=${1:?usage: bad_day.sh <path of vizer-replay>}
work=$(mktemp -d)
small=$work/small
cleanup() {
  umount "$small" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
journal=.vizer5.sav.journal
skipped=()

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The player's file, A in square 1, then a game that resumes it.
mkdir "$work/base"
"$replay" --dir "$work/base" --out "$work/out" -e 'x a <Esc> y' 2>/dev/null || fail "the first save"
asked='x c <Down> q <Right> z <Esc>'
game_in() {  # DIR: a copy of the player's folder
  rm -rf "$1"
  mkdir -p "$1"
  cp "$work/base/vizer5.sav" "$1/"
}
game_in "$work/uncut"
"$replay" --dir "$work/uncut" --out "$work/out" -e "$asked y" 2>/dev/null || fail "the uncut game"

# Runs the replay with --journal in DIR on SCRIPT; sets status and err.
run() {  # DIR SCRIPT [ARGUMENT...]
  status=0
  "$replay" --dir "$1" --out "$work/out" --journal "${@:3}" -e "$2" 2>"$work/err" || status=$?
  err=$(cat "$work/err")
}

# --- a save that fails on a full disk ----------------------------------------------

mkdir "$small"
if mount -t tmpfs -o size=16k tmpfs "$small" 2>/dev/null; then
  cp "$work/base/vizer5.sav" "$small/"
  run "$small" "$asked"
  dd if=/dev/zero of="$small/fill" bs=1k 2>/dev/null
  run "$small" y
  [ "$status" = 1 ] || fail "a failed save ended with $status"
  grep -qxF "vizer-replay: NOT saved to vizer5.sav: Disk full; the next start brings it back" \
    <<<"$err" || fail "a failed save said: $err"
  [ -s "$small/$journal" ] || fail "a failed save left no journal"
  rm "$small/fill"
  run "$small" y
  [ "$status" = 0 ] || fail "the save after the restore ended with $status: $err"
  grep -qxF "vizer-replay: Your game was brought back where you left it" <<<"$err" ||
    fail "the start after the failed save said: $err"
  cmp -s "$small/vizer5.sav" "$work/uncut/vizer5.sav" ||
    fail "the save after the restore differs from the uncut game's"
  [ -e "$small/$journal" ] && fail "the save after the restore left the journal"
  umount "$small"
else
  skipped+=("the full disk (no tmpfs here)")
fi

# --- a journal that fills the disk, or passes the file size limit ---------------------

long='x'
for ((i = 0; i < 600; i++)); do long+=' q <Right>'; done
game_in "$work/long"
"$replay" --dir "$work/long" --out "$work/out" --journal -e "$long" 2>/dev/null
# What is left must be the uncut journal's start, whole records, and brought back.
expect_start_of_journal() {  # DIR WHAT
  local size
  size=$(stat -c %s "$1/$journal" 2>/dev/null) || fail "$2: no journal left"
  [ "$size" -gt 100 ] || fail "$2: the journal kept only $size bytes"
  cmp -s -n "$size" "$1/$journal" "$work/long/$journal" ||
    fail "$2: the journal left is not the start of the uncut one"
  run "$1" ''
  grep -qxF "vizer-replay: Your game was brought back where you left it" <<<"$err" ||
    fail "$2: the next start said: $err"
}
if mount -t tmpfs -o size=8k tmpfs "$small" 2>/dev/null; then
  cp "$work/base/vizer5.sav" "$small/"
  run "$small" "$long"
  grep -q "cannot be brought back if it ends unexpectedly: Disk full" <<<"$err" ||
    fail "a full disk under the journal was not told: $err"
  cp -r "$small" "$work/filled"
  umount "$small"
  expect_start_of_journal "$work/filled" "a full disk"
else
  skipped+=("the disk filled by the journal (no tmpfs here)")
fi
game_in "$work/limited"
(
  ulimit -f 1
  "$replay" --dir "$work/limited" --out "$work/out" --journal -e "$long" 2>/dev/null
)
expect_start_of_journal "$work/limited" "past the file size limit"

# --- what a kill leaves after a good save, and an empty journal -------------------------

if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  game_in "$work/killed"
  run "$work/killed" "$asked"
  cp -r "$work/killed" "$work/traced"
  strace -o "$work/trace" -e trace=unlinkat "$replay" --dir "$work/traced" --out "$work/out" \
    --journal -e y 2>/dev/null
  nth=$(grep -n "\"$journal\"" "$work/trace" | head -1 | cut -d: -f1)
  [ -n "$nth" ] || fail "the save did not remove its journal"
  # Not exec'd by the subshell, so that the shell's note of a killed game
  # goes nowhere.
  (
    strace -o /dev/null -e trace=unlinkat -e inject=unlinkat:signal=KILL:when="$nth" \
      "$replay" --dir "$work/killed" --out "$work/out" --journal -e y 2>/dev/null
    exit $?
  ) 2>/dev/null
  cmp -s "$work/killed/vizer5.sav" "$work/uncut/vizer5.sav" || fail "the killed save is not in place"
  [ -e "$work/killed/$journal" ] || fail "the kill left no journal to find"
  run "$work/killed" ''
  [ "$err" = "vizer-replay: the script ran out after 0 keys; the game waits for a key at a prompt" ] ||
    fail "the start after a kill between the save and the journal's end said: $err"
  [ -e "$work/killed/$journal" ] && fail "the saved game's journal stayed"
else
  skipped+=("the kill after the save (no strace)")
fi
game_in "$work/empty"
: >"$work/empty/$journal"
run "$work/empty" ''
grep -q journal <<<"$err" && fail "an empty journal was told: $err"
[ "$(find "$work/empty" -name '*.kept*' | wc -l)" = 0 ] || fail "an empty journal was kept aside"

# --- one game per progress file ---------------------------------------------------------

# A game that waits for its script, from a FIFO held open, holding its lock.
game_in "$work/first"
mkfifo "$work/keys"
"$replay" --dir "$work/first" --out "$work/out-first" --journal "$work/keys" 2>"$work/first.err" &
first=$!
exec 3>"$work/keys"
echo 'x c q' >&3
for ((i = 0; i < 100; i++)); do
  [ -s "$work/first/$journal" ] && break
  sleep 0.05
done
[ -s "$work/first/$journal" ] || fail "the first game wrote no journal"
mkdir "$work/linked"
ln "$work/first/vizer5.sav" "$work/linked/vizer5.sav"
files_now() { find "$work/first" "$work/linked" -printf '%p %s %T@\n' | sort; }
before=$(files_now)
for folder in first linked; do
  run "$work/$folder" 'x c z <Esc> y'
  [ "$status" = 1 ] || fail "a second game in $folder ended with $status"
  [ "$err" = "vizer-replay: vizer is already running with $work/$folder/vizer5.sav" ] ||
    fail "a second game in $folder said: $err"
done
[ "$before" = "$(files_now)" ] || fail "a second game touched files"
echo '<Esc> y' >&3
exec 3>&-
wait "$first" || fail "the first game ended with $?"
[ -e "$work/first/$journal" ] && fail "the first game's end left its journal"
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  game_in "$work/unlockable"
  status=0
  strace -o /dev/null -e trace=flock -e inject=flock:error=EBADF "$replay" --dir \
    "$work/unlockable" --out "$work/out" --journal -e 'x c z <Esc> y' 2>"$work/err" || status=$?
  [ "$status" = 1 ] || fail "a game whose lock failed ended with $status"
  grep -qxF "vizer-replay: vizer cannot make sure that no other game plays on $work/unlockable/vizer5.sav: Bad file descriptor" \
    "$work/err" || fail "a game whose lock failed said: $(cat "$work/err")"
  cmp -s "$work/unlockable/vizer5.sav" "$work/base/vizer5.sav" || fail "a game whose lock failed saved"
else
  skipped+=("the failed lock (no strace)")
fi

for part in "${skipped[@]}"; do echo "SKIP (part): $part"; done
echo "PASS: a failed save, a full disk, the file size limit, a kill after the save, an empty journal, a second game"
