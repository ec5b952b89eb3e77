#!/usr/bin/env bash
# bench/run's waits for a window end: one that never comes stops the
# benchmark after the limit, saying so, and the program started for it is
# ended, rather than the benchmark waiting for ever.
#
# Usage: bench_waits.sh VIZER-REPLAY [VIZER]
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
command -v xwininfo >/dev/null || { echo "FAIL: xwininfo is missing (scripts/packages-test.txt)"; exit 1; }
# shellcheck source=../../bench/window_waits.sh
source "$top/bench/window_waits.sh"
wait_limit=1
# No X server: no window ever comes.
export DISPLAY=:no-such-display

pid_file=$(mktemp)
trap 'rm -f "$pid_file"' EXIT
started=$SECONDS
# shellcheck disable=SC2016 # for the shell started
said=$(time_to_mapped Vizer sh -c 'echo $$ >"$1"; exec sleep 600' sh "$pid_file" 2>&1)
status=$?
[ "$status" = 1 ] || { echo "FAIL: time_to_mapped ended with $status, expected 1"; exit 1; }
((SECONDS - started <= wait_limit + 2)) ||
  { echo "FAIL: time_to_mapped took $((SECONDS - started)) s"; exit 1; }
[ "$said" = "bench/run: no window Vizer came up, after 1 s" ] ||
  { echo "FAIL: time_to_mapped said: $said"; exit 1; }
# Ended: gone, or a zombie that nobody has reaped yet.
running() { [[ $(ps -o stat= -p "$1" 2>/dev/null) == [^Z]* ]]; }
sleep 0.1
running "$(cat "$pid_file")" && { echo "FAIL: the program was left running"; exit 1; }
echo "PASS: a window that never comes stops the wait after its limit"
