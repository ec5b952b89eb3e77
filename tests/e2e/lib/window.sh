# shellcheck shell=bash
# Helpers for the scripts that drive the real window under Xvfb; sourced, not
# run. The sourcing script calls window_test_setup first; afterwards $work is
# a scratch directory removed on exit, $DISPLAY names the new X server and
# $window is the game's window once start_game found it.

skip() {
  echo "SKIP: $*"
  exit 0
}
fail() {
  echo "FAIL: $*"
  [ -f "$work/game.err" ] && sed 's/^/  vizer stderr: /' "$work/game.err"
  exit 1
}

# Processes that cleanup ends: the game, then the helpers in the reverse order
# of their start, so the X server (the first) goes last.
game_pid=""
helper_pids=()
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  local i
  for ((i = ${#helper_pids[@]} - 1; i >= 0; i--)); do kill "${helper_pids[i]}" 2>/dev/null; done
  rm -rf "$work"
}

window_test_setup() {  # VIZER-REPLAY VIZER SCREEN-SIZE; skips when no X server can be started
  replay=$(realpath "$1")
  vizer=${2:+$(realpath "$2")}
  [ -n "$vizer" ] || skip "built without the front-end"
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  local tool
  for tool in xdotool import convert compare identify; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/packages-test.txt)"
  done

  work=$(mktemp -d)
  trap cleanup EXIT
  # The game remembers its window in the player's configuration, and --desktop
  # keeps its files in the player's data directory: a home of the test's own.
  export HOME="$work/home"
  mkdir -p "$HOME"
  unset XDG_CONFIG_HOME XDG_DATA_HOME
  # -noreset: the keyboard state must survive moments without any client.
  Xvfb -displayfd 3 -noreset -screen 0 "${3}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
  helper_pids=($!)
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    kill -0 "${helper_pids[0]}" 2>/dev/null || skip "Xvfb could not start"
    sleep 0.1
  done
  [ -s "$work/display" ] || skip "Xvfb did not start in time"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}

# Runs a command (a check) again every tenth of a second until it succeeds;
# fails after five seconds. The game may still be busy with the last keys.
eventually() {  # COMMAND...
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A command that starts the game, such as env with a signal ignored; none by
# default.
game_launcher=()

start_game() {  # DIR [ARGUMENT...]: starts vizer in DIR and finds its window
  mkdir -p "$1"
  (cd "$1" && exec "${game_launcher[@]}" "$vizer" "${@:2}" >"$work/game.out" 2>"$work/game.err") &
  game_pid=$!
  window=$(timeout 10 xdotool search --sync --name '^Vizer$' | head -n 1)
  [ -n "$window" ] || fail "no window appeared"
}

keys() { xdotool key --delay 20 --window "$window" "$@"; }

build_x_helper() {  # compiles x_helper.c; x_helper then runs it
  command -v cc >/dev/null || fail "cc is missing (scripts/packages-test.txt)"
  cc -O -o "$work/x_helper" "$(dirname "${BASH_SOURCE[0]}")/../x_helper.c" -lX11 ||
    fail "cannot build x_helper"
}
x_helper() { "$work/x_helper" "$@"; }

num_lock_is() {  # on|off; sets state
  state=$(x_helper numlock)
  [ "$state" = "$1" ]
}

expect_num_lock() {  # on|off WHAT
  eventually num_lock_is "$1" || fail "$2: Num Lock is $state, expected $1"
}

# Where a failed picture check leaves what it saw.
seen_copy="/tmp/$(basename "$0" .sh).seen.png"

# The window's picture brought back to the frame's own pixels.
window_frame() {  # OUT-PNG HEIGHT
  import -window "$window" "$work/window.png" 2>/dev/null || return 1
  convert "$work/window.png" -sample '640x480!' -crop "640x$2+0+$(((480 - $2) / 2))" +repage \
    "PNG24:$1"
}

window_frame_is() {  # REPLAY-PNG HEIGHT; sets differing
  window_frame "$work/seen.png" "$2" || return 1
  differing=$(compare -metric AE "$1" "$work/seen.png" null: 2>&1)
  [ "$differing" = "0" ]
}

expect_window_shows() {  # REPLAY-PNG WHAT
  differing="no screenshot"
  eventually window_frame_is "$1" "$(identify -format '%h' "$1")" && return 0
  cp "$work/seen.png" "$seen_copy" 2>/dev/null
  fail "$2: the window differs from the replay in $differing pixels (see $seen_copy)"
}

replay_frame() {  # NAME NUMLOCK SCRIPT: final.png of a replay in $work/replay-NAME
  mkdir -p "$work/replay-$1"
  "$replay" --dir "$work/replay-$1" --out "$work/replay-$1" --numlock "$2" -e "$3" 2>/dev/null
  echo $?
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

expect_game_exit() {  # STATUS WHAT
  eventually game_ended || fail "$2: vizer is still running"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" = "$1" ] || fail "$2: exit status $status, expected $1"
}
