#!/usr/bin/env bash
# The page under a real screen reader: Debian's Orca reads it in headed
# Chromium with its accessibility on, under Xvfb and openbox, in a D-Bus
# session of the test's own; the keys are real X keys (xdotool). Orca speaks
# to a speech-dispatcher of the test's own (lib/ssip_server.py), which
# writes down every text Orca sends it. orca/play_page.py plays the
# focus moves, the sample of keys in orca/sample.keys and the whole spoken
# game (tests/scenarios/spoken_game.keys), and fails unless Orca says, for
# each key, what the game says and nothing else. Orca's own profile
# (orca/user-settings.conf) turns off what would speak of the keys rather
# than of the game: key echo, sounds, braille, reading a page on its load.
#
# Usage: orca_page.sh VIZER-REPLAY [VIZER]
# Builds the web version into web/ of the build tree (scripts/web, as
# e2e.web does, one build at a time). Skips when a tool is missing.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"

# shellcheck source-path=SCRIPTDIR source=lib/session.sh
source "$here/lib/session.sh"

# Orca and the AT-SPI bus it finds the browser on live in the session bus:
# one of the test's own, its settings (GSettings) kept in memory.
session_settings=(GSETTINGS_BACKEND=memory)
in_own_session "$@"

replay=$(realpath "$1")
web=${VIZER_WEB_BUILD:-$(dirname "$replay")/web}
for tool in orca chromium Xvfb openbox xdotool emcc python3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/packages-test.txt lists it)"
done

work=$session_home
trap cleanup EXIT

# Orca runs once for a user, and a second one ends at once: another (a
# player's own, or another test's on the same machine) must end first.
other_orcas() { pgrep -u "$(id -u)" -x orca | tr '\n' ' '; }
for ((wait = 0; wait < 120; ++wait)); do
  [ -z "$(other_orcas)" ] && break
  sleep 1
done
[ -z "$(other_orcas)" ] || skip "Orca already runs for this user (pid $(other_orcas)), and it runs once a user"
# Orca speaks in the language of the locale: the texts compared are English.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=

flock "$(dirname "$replay")/.web-build.lock" "$top/scripts/web" "$web" >"$work/web-build.log" 2>&1 ||
  fail "the web build failed: $(tail -n 5 "$work/web-build.log")"

cc -O -o "$work/x_helper" "$here/x_helper.c" -lX11 || fail "cannot build x_helper"
start_x_server 1280x1024 || skip "Xvfb did not start"
start_window_manager || fail "openbox did not start"

python3 "$here/lib/ssip_server.py" "$work/ssip.socket" "$work/said.txt" 2>"$work/ssip.err" &
helper_pids+=($!)
eventually test -S "$work/ssip.socket" || fail "the test's speech-dispatcher did not start"
export SPEECHD_ADDRESS="unix_socket:$work/ssip.socket"

python3 "$here/orca/play_page.py" "$work" "$replay" "$web/page/index.html" "$here/orca/sample.keys" \
  "$top/tests/scenarios/spoken_game.keys"
