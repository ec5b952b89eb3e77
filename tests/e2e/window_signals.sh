#!/usr/bin/env bash
# Every signal that ends the game puts the real Num Lock back first: runs
# vizer under Xvfb with Num Lock on, starts play (which switches it off),
# sends each catchable signal whose default action ends a program, and checks
# the exit status (128 + the signal) and that Num Lock is on again. Those
# whose default dumps core must still leave a core file where the system
# writes one in the current directory. A signal the game was started with
# ignored stays ignored.
#
# Usage: window_signals.sh VIZER-REPLAY VIZER
# Skips (exit 0) only when no X server can be started.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"
window_test_setup "$1" "${2:-}" 1920x1080

# Signal, how the game takes it: "asked" ends the game through its own way
# out, "fault" through the handler for a program that may be broken.
signals=(
  "HUP asked" "INT asked" "QUIT asked" "USR1 asked" "USR2 asked" "PIPE asked"
  "ALRM asked" "TERM asked" "STKFLT asked" "XCPU asked" "XFSZ asked"
  "VTALRM asked" "PROF asked" "IO asked" "PWR asked" "RTMIN asked" "RTMAX asked"
  "ILL fault" "TRAP fault" "ABRT fault" "BUS fault" "FPE fault" "SEGV fault" "SYS fault"
)
# Core files are looked for after these, where the system writes them into
# the current directory.
core_checked=" QUIT SEGV "
case $(cat /proc/sys/kernel/core_pattern 2>/dev/null) in
  "" | "|"* | /*) core_checked="" ;;
esac
[ "$(ulimit -H -c)" = 0 ] && core_checked=""

x_helper numlock on
for row in "${signals[@]}"; do
  read -r name how <<<"$row"
  number=$(kill -l "$name")
  dir="$work/game-$name"
  if [[ $core_checked == *" $name "* ]]; then ulimit -S -c unlimited; else ulimit -S -c 0; fi
  start_game "$dir"
  keys x
  expect_num_lock off "SIG$name ($how): during play"
  kill -s "$name" "$game_pid"
  expect_game_exit $((128 + number)) "SIG$name ($how)"
  expect_num_lock on "after SIG$name ($how)"
  if [[ $core_checked == *" $name "* ]]; then
    compgen -G "$dir/core*" >/dev/null || fail "SIG$name left no core file"
  fi
  x_helper numlock on
done
ulimit -S -c 0

# A fault while the X server is too busy to read: the program must not be
# gone before the server has taken the request that puts Num Lock back, as a
# server drops what a closed connection still holds. Stopping the server for
# a moment makes that busy moment certain.
start_game "$work/game-busy-server"
keys x
expect_num_lock off "SIGSEGV to a busy X server: during play"
kill -s STOP "${helper_pids[0]}"
kill -s SEGV "$game_pid"
sleep 0.3
kill -s CONT "${helper_pids[0]}"
expect_game_exit $((128 + $(kill -l SEGV))) "SIGSEGV to a busy X server"
expect_num_lock on "after SIGSEGV to a busy X server"
x_helper numlock on

# Started with SIGHUP ignored, as nohup does: it stays ignored.
game_launcher=(env --ignore-signal=HUP)
start_game "$work/game-nohup"
keys x
kill -s HUP "$game_pid"
sleep 0.5
game_ended && fail "SIGHUP ended a game started with it ignored"
kill -s TERM "$game_pid"
expect_game_exit 143 "SIGTERM after an ignored SIGHUP"
expect_num_lock on "after SIGTERM"

echo "PASS: ${#signals[@]} signals end the game with Num Lock put back; an ignored one stays ignored"
