# shellcheck shell=bash
# A D-Bus session of the test's own, for the tests whose programs find the
# desktop's services on the session bus (Orca and the AT-SPI bus, the
# game's speech asking whether a screen reader is on); sourced, not run.
#
# The services that the bus starts on demand (the AT-SPI bus, dconf's) take
# the environment of the session's start, not the test's later one: the
# script runs again inside the new session with its home and runtime folder
# already the test's own, so that nothing is written to the player's.
# Settings for the whole session go in session_settings (NAME=VALUE ...).
# Inside, $session_home is that home, removed at the end by whoever owns the
# test's cleanup.

session_settings=()
in_own_session() {  # SCRIPT-ARGUMENT...
  if [ -n "${VIZER_SESSION_HOME:-}" ]; then
    session_home=$VIZER_SESSION_HOME
    return 0
  fi
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (dbus-daemon)"
  local home
  home=$(mktemp -d)
  exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME VIZER_SESSION_HOME="$home" \
    HOME="$home" XDG_RUNTIME_DIR="$home" "${session_settings[@]}" dbus-run-session -- "$0" "$@"
}
