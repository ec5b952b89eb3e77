#!/usr/bin/env bash
# The installer, vizer-VERSION-win64-setup.exe, under wine, as a player
# meets it: a silent install (/S) puts the zip's files into
# %LOCALAPPDATA%\Programs\vizer with an uninstaller, a Start-menu shortcut
# to vizer.exe and the "Apps & features" entry; the game started from the
# shortcut's target plays as from Explorer, its progress in %APPDATA%\vizer;
# the title bar shows the red V; the entry's silent uninstall removes the
# program, the shortcut and the entry and keeps the progress; and the
# uninstaller run as the entry's UninstallString asks before it removes the
# progress, and removes it when the player answers Yes.
#
# Usage: installer.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_window_test_setup "$@"
build_tree=$(dirname "$replay_exe")
setups=("$build_tree"/vizer-*-win64-setup.exe)
[ ${#setups[@]} = 1 ] && [ -f "${setups[0]}" ] || fail "not one vizer-VERSION-win64-setup.exe"
folder=$(basename "${setups[0]}" -setup.exe)
version=${folder#vizer-}
version=${version%-win64}
shipped=$build_tree/zip/$folder
installed=$(windows_folder AppData/Local)/Programs/vizer
shortcut="$(windows_folder AppData/Roaming)/Microsoft/Windows/Start Menu/Programs/vizer.lnk"
app_data=$(windows_folder AppData/Roaming)/vizer
entry='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\vizer'

entry_value() {  # NAME: the uninstall entry's value, or nothing without one
  wine_run reg query "$entry" /v "$1" 2>/dev/null | without_cr | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}
# An uninstall string, run as Windows runs it: the program (quoted) and its
# arguments. The uninstaller copies itself away and ends at once; the copy
# goes on.
run_uninstall_string() {  # STRING
  local program=${1#\"}
  local arguments=${program#*\"}
  program=${program%%\"*}
  # shellcheck disable=SC2086 # the string's arguments, split as Windows does here
  wine_run "$program" $arguments || fail "the uninstaller could not be started"
}

# --- a silent install ------------------------------------------------------------------

wine_run "${setups[0]}" /S || fail "the silent install failed"
for file in vizer.exe vizer.com vizer-replay.exe README.txt LICENSE.txt; do
  cmp -s "$shipped/$file" "$installed/$file" || fail "$file is not installed as shipped"
done
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller was installed"
[ "$(entry_value DisplayName)" = vizer ] || fail "no uninstall entry named vizer"
[ "$(entry_value DisplayVersion)" = "$version" ] ||
  fail "the uninstall entry is of version $(entry_value DisplayVersion)"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
target=$(strings "$shortcut" | grep -m 1 '^[A-Z]:\\.*\.exe$')
[ "$target" = 'C:\users\'"$(id -un)"'\AppData\Local\Programs\vizer\vizer.exe' ] ||
  fail "the shortcut leads to '$target'"

# --- the game, from the shortcut's target ------------------------------------------------

vizer=$(wine_run winepath -u "$target" | without_cr)
start_game "$work/started" --scaling=integer
# The title bar's icon, as wine hands it to the window manager: each size's
# brightest pixel is the V's red (ARGB).
icon_colours=$(xprop -id "$window" -notype 32c _NET_WM_ICON | python3 -c '
import sys
values = [int(v) for v in sys.stdin.read().split("=", 1)[1].replace(",", " ").split()]
while values:
    width, height, values = values[0], values[1], values[2:]
    pixels, values = values[: width * height], values[width * height :]
    print(hex(max(pixels, key=lambda p: sum((p >> shift) & 255 for shift in (0, 8, 16)))))')
[ -n "$icon_colours" ] && ! grep -qv '^0xffaa0000$' <<<"$icon_colours" ||
  fail "the title bar's V is not red: $(tr '\n' ' ' <<<"$icon_colours")"
keys x a Escape y
replay_frame saved off "x a <Esc> y" >/dev/null
expect_window_shows "$work/replay-saved/final.png" "the installed game's end screen"
expect_game_exit_after_dismissing "the installed game"
cmp -s "$app_data/vizer5.sav" "$work/replay-saved/vizer5.sav" ||
  fail "the installed game did not keep its progress in %APPDATA%\\vizer"

# --- the silent uninstall: the progress stays -------------------------------------------

quiet=$(entry_value QuietUninstallString)
[ -n "$quiet" ] || fail "the uninstall entry has no QuietUninstallString"
run_uninstall_string "$quiet"
eventually test ! -e "$installed" || fail "the silent uninstall left $installed"
[ ! -e "$shortcut" ] || fail "the silent uninstall left the shortcut"
[ -z "$(entry_value DisplayName)" ] || fail "the silent uninstall left the uninstall entry"
cmp -s "$app_data/vizer5.sav" "$work/replay-saved/vizer5.sav" ||
  fail "the silent uninstall did not keep the progress"

# --- the uninstaller asks: Yes removes the progress --------------------------------------

wine_run "${setups[0]}" /S || fail "installing again failed"
run_uninstall_string "$(entry_value UninstallString)"
# Keys go to the window that has the focus, as a player's do: the
# uninstaller's first page (Uninstall, its default button, confirms), then
# its question, then its last page (Close).
focused_window_named() {  # TITLE; sets focused
  focused=$(xdotool getwindowfocus 2>/dev/null) &&
    [[ $(xdotool getwindowname "$focused" 2>/dev/null) == "$1"* ]]
}
title="vizer $version Uninstall"
eventually focused_window_named "$title" || fail "the uninstaller showed no window"
first_page=$focused
xdotool key Return
eventually test ! -e "$installed/vizer.exe" || fail "the uninstaller did not remove the program"
question_asked() { focused_window_named "$title" && [ "$focused" != "$first_page" ]; }
eventually question_asked || fail "the uninstaller asked nothing"
[ -f "$app_data/vizer5.sav" ] || fail "the uninstaller removed the progress before asking"
xdotool key y
eventually test ! -e "$app_data" || fail "answering Yes did not remove the progress"
eventually focused_window_named "$title" || fail "the uninstaller's last page did not come up"
xdotool key Return

echo "PASS: installed silently, played from the shortcut's target, uninstalled keeping the" \
  "progress, and asked before removing it"
