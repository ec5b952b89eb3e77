# shellcheck shell=bash
# The waits of bench/run for a window of the X server in $DISPLAY, sourced.
# Each gives up after $wait_limit seconds, saying what it waited for, rather
# than hang the benchmark when a window never comes (or never goes).

wait_limit=30

# Runs the check again until it succeeds; returns 1 after $wait_limit s.
wait_for() {  # WHAT PAUSE COMMAND...
  local what=$1 pause=$2 deadline=$((SECONDS + wait_limit))
  shift 2
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "bench/run: $what, after $wait_limit s" >&2
      return 1
    fi
    sleep "$pause"
  done
}

window_viewable() { xwininfo -name "$1" 2>/dev/null | grep -q IsViewable; }
no_window() { ! xwininfo -name "$1" >/dev/null 2>&1; }

# Milliseconds from starting a program to its window, titled NAME, being
# mapped; the program is ended again, and its window gone, before it returns.
time_to_mapped() {  # NAME COMMAND...
  local name=$1 started mapped pid
  shift
  started=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  if ! wait_for "no window $name came up" 0.002 window_viewable "$name"; then
    kill "$pid" 2>/dev/null
    return 1
  fi
  mapped=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  wait_for "the window $name did not go" 0.01 no_window "$name" || return 1
  echo "($mapped - $started) / 1000000" | bc -l
}
