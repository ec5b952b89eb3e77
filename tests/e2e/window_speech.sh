#!/usr/bin/env bash
# The game in its window speaks through speech-dispatcher: here a
# speech-dispatcher of the test's own (lib/ssip_server.py on a unix socket,
# named by SPEECHD_ADDRESS), which writes down every text it is sent. Under
# Xvfb, in a D-Bus session of the test's own:
#
# - --speech auto speaks only when the desktop's screen reader is on, by
#   GNOME's setting or by the AT-SPI bus's ScreenReaderEnabled;
#   --speech off never;
# - --speech on: the whole spoken game (tests/scenarios/spoken_game.keys),
#   typed key by key into the real window, is heard as its transcript;
# - with no speech-dispatcher, one that dies during the game and one that
#   never answers, the game plays on and ends as the replay does, and says
#   why once on standard error (nothing, for the one that never answers).
#
# Usage: window_speech.sh VIZER-REPLAY VIZER
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
# shellcheck source-path=SCRIPTDIR source=lib/window.sh
source "$here/lib/window.sh"

# shellcheck source-path=SCRIPTDIR source=lib/session.sh
source "$here/lib/session.sh"

# Whether a screen reader is on is asked of the session bus and of dconf,
# which the session starts: a session of the test's own.
in_own_session "$@"
window_test_setup "$1" "${2:-}" 1280x1024
export HOME=$session_home
cleanup_steps+=("rm -rf '$HOME'")
command -v python3 >/dev/null || fail "python3 is missing (scripts/packages-test.txt)"

servers=()
start_speech_server() {  # NAME [OPTION...]: a server on $work/NAME.socket writing $work/NAME.said
  python3 "$here/lib/ssip_server.py" "$work/$1.socket" "$work/$1.said" "${@:2}" \
    2>"$work/$1.err" &
  helper_pids+=($!)
  eventually test -S "$work/$1.socket" || fail "the test's speech-dispatcher $1 did not start"
}

speaking_to() {  # NAME: the next game speaks to that server
  game_launcher=(env "SPEECHD_ADDRESS=unix_socket:$work/$1.socket" "${@:2}")
}

said_lines() { [ -f "$work/$1.said" ] && wc -l <"$work/$1.said" || echo 0; }
heard_at_least() { [ "$(said_lines "$1")" -ge "$2" ]; }
speech_lines() { grep -c 'speech' "$work/game.err"; }

# A short game, and the same in the replay for its progress file, which
# the game must write as the replay does.
short_keys=(x Right a Down b Escape y)
short_script='x <Right> a <Down> b <Esc> y'
replay_progress() {
  [ "$(replay_frame short off "$short_script")" = 0 ] || fail "the replay of the short game failed"
}
play_short_game() {  # WHAT DIR [FIRST-KEY]: the short game's keys from its FIRST-KEY'th on
  keys "${short_keys[@]:${3:-0}}"
  expect_window_shows "$work/replay-short/final.png" "$1: the end screen"
  keys space 2>/dev/null  # the window goes before the key's release, which then finds none
  expect_game_exit 0 "$1"
  xdotool keyup space  # the window went with the key down: let it go
  cmp -s "$work/replay-short/vizer5.sav" "$2/vizer5.sav" ||
    fail "$1: vizer5.sav is not the replay's"
}
replay_progress
title='VIZER. VOL I - 5. March 13, 1995. QUORVELLE Crossword. Press Any Key...'

# --- auto and off ---------------------------------------------------------------

start_speech_server quiet
speaking_to quiet
start_game "$work/auto-off" --scaling=integer --speech auto
play_short_game "auto with no screen reader" "$work/auto-off"
[ "$(said_lines quiet)" = 0 ] || fail "auto spoke with no screen reader on: $(head -n 3 "$work/quiet.said")"
[ "$(speech_lines)" = 0 ] || fail "auto with no screen reader said something of speech"

# GNOME's setting, read through GSettings (dconf, in the test's home).
if command -v gsettings >/dev/null && [ -e /usr/share/glib-2.0/schemas/org.gnome.desktop.a11y.applications.gschema.xml ]; then
  gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true ||
    fail "cannot switch GNOME's screen reader setting on"
  start_speech_server gnome
  speaking_to gnome
  start_game "$work/auto-gnome" --scaling=integer --speech auto
  eventually grep -qxF "$title" "$work/gnome.said" || fail "auto did not speak with GNOME's screen reader on"
  play_short_game "auto with GNOME's screen reader on" "$work/auto-gnome"
  gsettings reset org.gnome.desktop.a11y.applications screen-reader-enabled
else
  echo "SKIP (GNOME's setting only): gsettings or GNOME's schemas are not installed"
fi

# The AT-SPI bus's property, with GNOME's setting out of reach (memory).
a11y_bus() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >/dev/null; }
a11y_bus org.a11y.Bus.GetAddress || fail "the AT-SPI bus did not start"
a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
  variant:boolean:true || fail "cannot set the AT-SPI bus's ScreenReaderEnabled"
start_speech_server at-spi
speaking_to at-spi GSETTINGS_BACKEND=memory
start_game "$work/auto-at-spi" --scaling=integer --speech auto
eventually grep -qxF "$title" "$work/at-spi.said" || fail "auto did not speak with ScreenReaderEnabled on the AT-SPI bus"
play_short_game "auto with the AT-SPI bus's screen reader on" "$work/auto-at-spi"

speaking_to quiet GSETTINGS_BACKEND=memory
start_game "$work/off" --scaling=integer --speech off
play_short_game "off" "$work/off"
[ "$(said_lines quiet)" = 0 ] || fail "--speech off spoke"

# --- the whole game, by ear ---------------------------------------------------------

start_speech_server whole
speaking_to whole
start_game "$work/whole" --scaling=integer --speech on
eventually heard_at_least whole 1 || fail "the title was not heard"
python3 "$here/lib/by_ear.py" "$replay" "$work" "$work/whole.said" \
  "$top/tests/scenarios/spoken_game.keys" "$window" || fail "the whole game was not heard as it is said"
cmp -s "$work/whole.said" "$top/tests/scenarios/spoken_game.said" ||
  fail "what was heard is not spoken_game.said: $(diff "$work/whole.said" "$top/tests/scenarios/spoken_game.said" | head -n 5)"
keys space 2>/dev/null
expect_game_exit 0 "the whole game"
xdotool keyup space
[ "$(speech_lines)" = 0 ] || fail "the whole game said something of speech on standard error"
echo "the whole spoken game was heard as spoken_game.said"

# --- a speech-dispatcher missing, dying, hung ----------------------------------------

speaking_to missing
start_game "$work/missing" --scaling=integer --speech on
play_short_game "no speech-dispatcher" "$work/missing"
[ "$(speech_lines)" = 1 ] && grep -q '^vizer: no speech: cannot reach speech-dispatcher' "$work/game.err" ||
  fail "with no speech-dispatcher, standard error should say so once"

# It dies after the title, the board and Right's square; the next key's
# text finds it gone.
start_speech_server dying --end-after 3
speaking_to dying
start_game "$work/dying" --scaling=integer --speech on
for count in 1 2 3; do
  eventually heard_at_least dying "$count" || fail "the dying speech-dispatcher heard $(said_lines dying) texts"
  [ "$count" = 3 ] || keys "${short_keys[count - 1]}"
done
play_short_game "a speech-dispatcher that dies" "$work/dying" 2
[ "$(speech_lines)" = 1 ] && grep -q '^vizer: speech stopped: ' "$work/game.err" ||
  fail "with a speech-dispatcher that died, standard error should say so once"

start_speech_server hung --hang
speaking_to hung
start_game "$work/hung" --scaling=integer --speech on
started=$SECONDS
play_short_game "a speech-dispatcher that never answers" "$work/hung"
((SECONDS - started < 15)) || fail "a speech-dispatcher that never answers held the game up"
echo "missing, dying and hung speech-dispatchers: the game played on"
