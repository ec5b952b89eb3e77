#!/usr/bin/env bash
# Without a desktop the game ends at once with status 1 and one line saying
# why, instead of waiting at a title that SDL draws nowhere: with neither
# DISPLAY nor WAYLAND_DISPLAY set (or both empty), and with a WAYLAND_DISPLAY
# that leads nowhere, from which SDL falls back to its offscreen driver. A
# driver asked for by SDL_VIDEODRIVER is used as asked.
#
# Usage: no_desktop.sh VIZER-REPLAY VIZER
# Needs no X server.
set -uo pipefail

vizer=${2:-}
if [ -z "$vizer" ]; then
  echo "SKIP: built without the front-end"
  exit 0
fi
work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  sed 's/^/  vizer stderr: /' "$work/err" 2>/dev/null
  exit 1
}
export HOME="$work" XDG_RUNTIME_DIR="$work"
unset XDG_CONFIG_HOME XDG_DATA_HOME
cd "$work" || fail "cannot enter $work"

no_display="vizer: no desktop to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set"
only_offscreen='vizer: no desktop to open the window on: SDL found only its "offscreen" video driver'

# Environment, the one line expected on standard error.
cases=(
  "-u DISPLAY -u WAYLAND_DISPLAY|$no_display"
  "DISPLAY= WAYLAND_DISPLAY=|$no_display"
  "-u DISPLAY WAYLAND_DISPLAY=nowhere|$only_offscreen"
)
for row in "${cases[@]}"; do
  IFS='|' read -r environment expected <<<"$row"
  # shellcheck disable=SC2086 # the environment is words for env
  timeout 10 env -u SDL_VIDEODRIVER $environment "$vizer" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = 124 ] && fail "$environment: vizer is still waiting after 10 s"
  [ "$status" = 1 ] || fail "$environment: exit status $status, expected 1"
  [ "$(cat "$work/err")" = "$expected" ] || fail "$environment: standard error is not \"$expected\""
done

# Asked for: the game runs in the offscreen driver until it is told to end.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$vizer" >"$work/out" 2>"$work/err" &
game_pid=$!
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "SDL_VIDEODRIVER=offscreen: vizer did not keep running"
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" = 143 ] || fail "SDL_VIDEODRIVER=offscreen: exit status $status after SIGTERM, expected 143"

echo "PASS: without a desktop vizer says so and ends with status 1; an asked-for driver is used"
