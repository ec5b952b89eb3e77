#!/usr/bin/env bash
# Both programs' command lines, through their real main(): --help lists every
# option, an option's value may follow an = or come as the next argument, --
# ends the options, and a mistake gives exit status 2 with the message and
# the usage line.
#
# Usage: command_lines.sh VIZER-REPLAY VIZER
# Needs no X server; the game's part is skipped in a build without it.
set -uo pipefail

replay=$(realpath "$1")
vizer=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
cd "$work" || fail "cannot enter $work"

expect_usage_error() {  # MESSAGE PROGRAM ARGUMENT...
  local message=$1
  shift
  "$@" >/dev/null 2>"$work/err"
  local status=$?
  [ "$status" = 2 ] || fail "$*: exit status $status, expected 2"
  [ "$(head -n 1 "$work/err")" = "$message" ] || fail "$*: the message is not \"$message\""
  grep -q '^usage: ' "$work/err" || fail "$*: no usage line"
}

help=$("$replay" --help) || fail "vizer-replay --help"
for option in --dir --out --numlock --state -e --dump-puzzle --list-tokens --help; do
  grep -q -- "^  $option " <<<"$help" || fail "vizer-replay --help does not list $option"
done
tokens=$("$replay" --list-tokens) || fail "vizer-replay --list-tokens"
grep -qx $'<Shift-F1>\t0 84\tShift+F1' <<<"$tokens" || fail "vizer-replay --list-tokens: no <Shift-F1>"

mkdir game pictures
echo 'x h i <Esc> y' >"-script.txt"
"$replay" --dir=game --out=pictures --numlock=on --state=state.txt -- -script.txt 2>/dev/null
status=$?
[ "$status" = 0 ] || fail "vizer-replay with = forms and -- ended with $status"
if [ ! -f game/vizer5.sav ] || [ ! -f pictures/final.png ] ||
  ! grep -q '^num_lock_changed=1' state.txt; then
  fail "vizer-replay with = forms did not write where it was told"
fi
expect_usage_error "vizer-replay: unknown option --bogus" "$replay" --bogus -e x
expect_usage_error "vizer-replay: --dir needs a value" "$replay" -e x --dir
expect_usage_error "vizer-replay: --numlock takes on or off" "$replay" --numlock=1 -e x

if [ -z "$vizer" ]; then
  echo "PASS: vizer-replay's command line (built without the front-end)"
  exit 0
fi
help=$("$vizer" --help) || fail "vizer --help"
for option in --dir --desktop --fullscreen --window --scale --help --version; do
  grep -q -- "^  $option " <<<"$help" || fail "vizer --help does not list $option"
done
"$vizer" --version | grep -qx 'vizer [0-9.]*' || fail "vizer --version"
expect_usage_error "vizer: unknown option --bogus" "$vizer" --bogus
expect_usage_error "vizer: --scale takes a whole number from 1 to 8" "$vizer" --scale=0
expect_usage_error "vizer: unexpected argument --window" "$vizer" -- --window
expect_usage_error "vizer: --desktop takes no value" "$vizer" --desktop=yes

echo "PASS: both command lines take --opt=value and --, and say what is wrong"
