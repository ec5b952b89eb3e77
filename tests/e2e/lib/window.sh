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

# Processes that cleanup ends: the game, then what the test set up after the
# X server (commands in cleanup_steps), then the helpers in the reverse order
# of their start, so the X server (the first) goes last.
game_pid=""
helper_pids=()
cleanup_steps=()
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  local i
  for ((i = ${#cleanup_steps[@]} - 1; i >= 0; i--)); do eval "${cleanup_steps[i]}"; done
  for ((i = ${#helper_pids[@]} - 1; i >= 0; i--)); do kill "${helper_pids[i]}" 2>/dev/null; done
  rm -rf "$work"
}

# A scratch directory, $work, that cleanup removes on exit: the tests with
# no window call it themselves.
scratch_directory() {
  work=$(mktemp -d)
  trap cleanup EXIT
}

# How long, in seconds, a check may take to come true. Generous, because a
# machine running the whole suite can be slow; a check that passes costs none
# of it.
patience=30

# Runs a check (a command) again every tenth of a second until it succeeds;
# fails once it has not for $patience seconds. The game may still be busy with
# the last keys, the X server or the window manager with the last request.
eventually() {  # COMMAND...
  local deadline=$((SECONDS + patience))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

window_test_setup() {  # VIZER-REPLAY VIZER SCREEN-SIZE; skips when no X server can be started
  replay=$(realpath "$1")
  vizer=${2:+$(realpath "$2")}
  [ -n "$vizer" ] || skip "built without the front-end"
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  local tool
  for tool in xdotool import convert compare identify cc; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/packages-test.txt)"
  done

  scratch_directory
  # The game remembers its window in the player's configuration, and --desktop
  # keeps its files in the player's data directory: a home of the test's own.
  export HOME="$work/home"
  mkdir -p "$HOME"
  unset XDG_CONFIG_HOME XDG_DATA_HOME
  cc -O -o "$work/x_helper" "$(dirname "${BASH_SOURCE[0]}")/../x_helper.c" -lX11 ||
    fail "cannot build x_helper"
  start_x_server "$3" || skip "Xvfb did not start"
}

# Starts an X server with a screen of SIZE (WxH) for what follows, and returns
# 1 when it did not start. Called again, it ends the server before, and the
# window manager and the game on it, first.
start_x_server() {  # SIZE
  if [ -n "${x_server_pid:-}" ]; then
    local ended=(${game_pid:+"$game_pid"}) i
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    game_pid=""
    for ((i = ${#helper_pids[@]} - 1; i >= 0; i--)); do
      kill "${helper_pids[i]}" 2>/dev/null
      ended+=("${helper_pids[i]}")
    done
    helper_pids=()
    wait "${ended[@]}" 2>/dev/null
  fi
  # Xvfb writes its display number once it takes clients; a server that fails
  # to start closes the pipe without a word. -noreset: the keyboard state must
  # survive moments without any client.
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${1}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
  x_server_pid=$!
  helper_pids=("$x_server_pid")
  local number
  read -r -t "$patience" number <"$work/display" || return 1
  DISPLAY=":$number"
  export DISPLAY
}

x_helper() { "$work/x_helper" "$@"; }

# Openbox announces itself on the root window as soon as it has claimed the
# screen, then reads its configuration and theme. A window asking to be mapped
# in that time is taken in only when some later event wakes openbox, which in
# a test may never come: the game would wait, unmapped, in its start-up. So a
# game starts under openbox only once openbox answers requests.
window_manager_ready() { kill -0 "$openbox_pid" 2>/dev/null && x_helper wm_answers; }

# Starts openbox and waits until it answers; says why and returns 1 when it
# is not installed or did not start, so that the caller skips its full-screen
# part.
start_window_manager() {
  if ! command -v openbox >/dev/null; then
    echo "SKIP (full screen only): openbox is not installed"
    return 1
  fi
  openbox --sm-disable >/dev/null 2>&1 &
  openbox_pid=$!
  helper_pids+=("$openbox_pid")
  if ! eventually window_manager_ready; then
    echo "SKIP (full screen only): openbox did not start"
    return 1
  fi
}

num_lock_is() {  # on|off; sets state
  state=$(x_helper numlock)
  [ "$state" = "$1" ]
}

expect_num_lock() {  # on|off WHAT
  eventually num_lock_is "$1" || fail "$2: Num Lock is $state, expected $1"
}

# Whether the game's own window (not one a game before left behind) is on the
# screen and has the keyboard focus. Before it is mapped a screenshot of it
# fails; before it has the focus xdotool sends keys to it as synthetic events,
# and through the keyboard once it has, so a key pressed one way and let go
# the other would stay held for the game.
# The title the game's window is found by: a game that starts with a note in
# its title needs a wider one.
game_window_name='^Vizer$'
game_window_ready() {  # sets window
  window=$(xdotool search --all --pid "$game_pid" --onlyvisible --name "$game_window_name" \
    2>/dev/null | head -n 1)
  [ -n "$window" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}

game_window_ready_or_ended() { game_ended || game_window_ready; }

# A command that starts the game, such as env with a signal ignored; none by
# default.
game_launcher=()

# The native game's message box, when one shows: sets $box. SDL's box names
# neither a process nor a class, and xdotool does not find it by name: it is
# the top window titled Vizer without a class.
box_shown() {
  box=$(xwininfo -root -tree | awk '$2 == "\"Vizer\":" && $3 == "()" { print $1; exit }')
  [ -n "$box" ]
}

# What a program wrote, without the CR of Windows' line ends.
without_cr() { tr -d '\r'; }

# Starts vizer in $work in the background, as from the desktop when no
# window follows: WORDS are VAR=value settings, then its options; standard
# error goes to game.err.
start_vizer() {  # [VAR=value...] [ARGUMENT...]
  local settings=() options=() word
  for word in "$@"; do
    if [[ $word == [A-Z_]*=* ]]; then settings+=("$word"); else options+=("$word"); fi
  done
  (cd "$work" && exec env "${settings[@]}" "${game_launcher[@]}" "$vizer" "${options[@]}" \
    >/dev/null 2>"$work/game.err") &
  game_pid=$!
}

# The game ends with STATUS, the first line of its standard error LINE.
expect_said() {  # STATUS LINE WHAT
  expect_game_exit "$1" "$3"
  local said
  said=$(without_cr <"$work/game.err" | head -n 1)
  [ "$said" = "$2" ] || fail "$3: standard error says \"$said\", expected \"$2\""
}

start_game() {  # DIR [ARGUMENT...]: starts vizer in DIR and waits until its window can take keys
  mkdir -p "$1"
  (cd "$1" && exec "${game_launcher[@]}" "$vizer" "${@:2}" >"$work/game.out" 2>"$work/game.err") &
  game_pid=$!
  window=""
  eventually game_window_ready_or_ended ||
    fail "no window of vizer came up with the focus: $(window_state)"
  game_ended && fail "vizer ended before its window came up"
}

# What is known of the game's window, for a failure message.
window_state() {
  local found
  found=$(xdotool search --all --pid "$game_pid" --name '^Vizer$' 2>/dev/null | head -n 1)
  [ -n "$found" ] || {
    echo "none found"
    return
  }
  echo "window $found, $(xwininfo -id "$found" 2>/dev/null | sed -n 's/^ *Map State: //p')," \
    "the focus on $(xdotool getwindowfocus 2>/dev/null)"
}

keys() { xdotool key --delay 20 --window "$window" "$@"; }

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

# --- the picture in integer scaling -----------------------------------------------

# What an output of WIDTH x HEIGHT must show: the frame times the largest
# whole factor that fits, its top left corner at half the leftover rounded
# down, black everywhere else.
expected_picture() {  # FRAME-PNG WIDTH HEIGHT OUT-PNG
  local frame_w frame_h factor
  read -r frame_w frame_h < <(identify -format '%w %h' "$1")
  factor=$(($2 / frame_w < $3 / frame_h ? $2 / frame_w : $3 / frame_h))
  local w=$((frame_w * factor)) h=$((frame_h * factor))
  convert "$1" -sample "${w}x${h}!" -background black \
    -extent "${2}x${3}-$((($2 - w) / 2))-$((($3 - h) / 2))" "PNG24:$4"
}

# The client area of the game's window, as WIDTHxHEIGHT.
game_window_size() {
  xwininfo -id "$window" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}
size_is() {  # WIDTH HEIGHT; sets seen_size
  seen_size=$(game_window_size)
  [ "$seen_size" = "${1}x$2" ]
}
expect_size() {  # WIDTH HEIGHT WHAT
  eventually size_is "$1" "$2" || fail "$3: the window is $seen_size, expected ${1}x$2"
}

picture_is() {  # X-WINDOW FRAME-PNG WIDTH HEIGHT; sets seen_size and differing
  import -window "$1" "PNG24:$work/seen.png" 2>/dev/null || return 1
  seen_size=$(identify -format '%wx%h' "$work/seen.png")
  [ "$seen_size" = "${3}x${4}" ] || return 1
  differing=$(compare -metric AE "$work/expected.png" "$work/seen.png" null: 2>&1)
  [ "$differing" = "0" ]
}

expect_picture() {  # X-WINDOW FRAME-PNG WIDTH HEIGHT WHAT
  expected_picture "$2" "$3" "$4" "$work/expected.png"
  seen_size="no screenshot" differing=""
  eventually picture_is "$@" && return 0
  cp "$work/seen.png" "$seen_copy" 2>/dev/null
  [ "$seen_size" = "${3}x${4}" ] ||
    fail "$5: the picture is $seen_size, expected ${3}x${4} (vizer's $(window_state))"
  fail "$5: $differing pixels differ from the frame scaled and centred (see $seen_copy)"
}

replay_frame() {  # NAME NUMLOCK SCRIPT [OPTION...]: final.png of a replay in $work/replay-NAME
  mkdir -p "$work/replay-$1"
  "$replay" --dir "$work/replay-$1" --out "$work/replay-$1" --numlock "$2" "${@:4}" -e "$3" 2>/dev/null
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

# A key dismisses the end screen, and the game ends with 0.
expect_game_exit_after_dismissing() {  # WHAT
  keys space 2>/dev/null
  xdotool keyup space
  expect_game_exit 0 "$1: dismissing the end screen"
}
