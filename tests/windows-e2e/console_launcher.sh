#!/usr/bin/env bash
# The console launcher, vizer.com, as a player meets it: typed as "vizer" at
# an interactive cmd.exe prompt, where cmd waits for no Windows program (so
# not for vizer.exe itself), it is waited for and gives cmd the game's exit
# status; the game gets the arguments as they were typed, quotes and blanks
# and all; and what the game writes goes where the command line sent it.
#
# Usage: console_launcher.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_programs "$@"
[ -n "$vizer_exe" ] || skip "built without the window"
command -v script >/dev/null || fail "script (util-linux) is missing"
scratch_directory
# A wine session of the test's own: an interactive cmd on a terminal in the
# build tree's session upsets the other programs run in it meanwhile.
own_wine_session
out=$(windows_path "$work")
missing="$out\\no such folder"

# Types commands at an interactive cmd.exe on a terminal of script's own,
# each followed by a line that writes its exit status (%ERRORLEVEL%) to the
# file named, and waits for that file before the next. cmd may drop what is
# typed before it first reads its input: a harmless line is typed again
# until cmd has run it.
at_the_prompt() {  # COMMAND STATUS-FILE [COMMAND STATUS-FILE...]
  local command
  printf -v command '%q ' "$top/tools/wine_run" "$wine_prefix" cmd
  mkfifo "$work/keyboard"
  (cd "$work" && exec script -qfec "$command" /dev/null <"$work/keyboard" >"$work/console.out" 2>&1) &
  local session=$! deadline=$((SECONDS + patience))
  exec 3>"$work/keyboard"
  until [ -e "$work/ready" ]; do
    ((SECONDS < deadline)) || fail "cmd took no input: $(without_cr <"$work/console.out" | tail -n 3)"
    printf '%s\r' "echo ready>$out\\ready" >&3
    sleep 0.5
  done
  while [ $# -gt 0 ]; do
    printf '%s\r' "$1" "echo %ERRORLEVEL%>$out\\$2" >&3
    eventually test -e "$work/$2" || fail "cmd did not come to the end of: $1"
    shift 2
  done
  # A Windows program that cmd did not wait for may still be starting, on a
  # loaded machine long after cmd went on, and closing the console would end
  # it: the console stays until what it writes is there.
  local file
  for file in "${written_before_exit[@]}"; do eventually test -s "$work/$file"; done
  printf 'exit\r' >&3
  eventually session_ended "$session" || fail "cmd did not end after exit"
  exec 3>&-
  wait "$session"
}
session_ended() { ! kill -0 "$1" 2>/dev/null; }

written_before_exit=(alone.err)
at_the_prompt \
  "$(windows_path "${vizer_exe%.exe}") --dir \"$missing\" 2>$out\\launched.err" launched.status \
  "$(windows_path "${vizer_exe%.exe}") --version >$out\\version.out" version.status \
  "$(windows_path "$vizer_exe") --dir \"$missing\" 2>$out\\alone.err" alone.status

result() { without_cr <"$work/$1" 2>/dev/null | sed 's/ *$//'; }
[ "$(result launched.status)" = 1 ] ||
  fail "cmd got $(result launched.status) from the launcher, not the game's 1"
# The words are the game's own, as vizer.exe started alone writes them
# (after cmd has gone on), the folder's name with its blanks intact.
eventually test -s "$work/alone.err" || fail "vizer.exe alone said nothing"
[ "$(result launched.err)" = "$(result alone.err)" ] ||
  fail "the game, launched, said: $(result launched.err); alone: $(result alone.err)"
[[ $(result launched.err) == "vizer: $missing "* ]] ||
  fail "the game, launched, did not get the folder's name whole: $(result launched.err)"
[ "$(result version.status)" = 0 ] || fail "--version through the launcher gave $(result version.status)"
[[ $(result version.out) =~ ^vizer\ [0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  fail "--version through the launcher printed: $(result version.out)"
# vizer.exe on its own is a Windows program: cmd goes on without its status.
[ "$(result alone.status)" = 0 ] ||
  fail "cmd waited for vizer.exe itself (status $(result alone.status)): is it a console program?"

echo "PASS: cmd waits for vizer.com and gets the game's status and output; not so for vizer.exe"
