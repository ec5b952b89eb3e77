#!/usr/bin/env bash
# The zip the Windows build ships: one folder with vizer.exe,
# vizer-replay.exe, README.txt and LICENSE.txt and nothing else; programs
# that run from it alone (no DLL but Windows' own), hardened as PE programs
# are (ASLR with a 64-bit range and its relocations, no executable data),
# with the icon, the manifest and the version in them; and a README.txt with
# Windows' line ends that tells of every option both programs take.
#
# Usage: package.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_programs "$@"
[ -n "$vizer_exe" ] || skip "built without the window"
scratch_directory
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres
command -v "$objdump" >/dev/null && command -v unzip >/dev/null ||
  fail "the mingw-w64 binutils or unzip are missing (scripts/packages-windows*.txt)"

zips=("$(dirname "$replay_exe")"/vizer-*-win64.zip)
[ ${#zips[@]} = 1 ] && [ -f "${zips[0]}" ] || fail "not one vizer-VERSION-win64.zip: ${zips[*]}"
folder=$(basename "${zips[0]}" .zip)
unzip -q "${zips[0]}" -d "$work" || fail "the zip cannot be unpacked"
found=$(cd "$work" && find . -mindepth 1 | sort | tr '\n' ' ')
expected="./$folder ./$folder/LICENSE.txt ./$folder/README.txt ./$folder/vizer-replay.exe ./$folder/vizer.exe "
[ "$found" = "$expected" ] || fail "the zip holds $found"

# Windows' own DLLs, which every Windows has.
system_dlls="ADVAPI32 GDI32 IMM32 KERNEL32 msvcrt ole32 OLEAUT32 SHELL32 USER32 VERSION WINMM"
for program in vizer vizer-replay; do
  exe=$work/$folder/$program.exe
  headers=$("$objdump" -p "$exe")
  for dll in $(sed -n 's/^\tDLL Name: \(.*\)\.dll$/\1/p' <<<"$headers"); do
    [[ " $system_dlls " == *" $dll "* ]] || fail "$program.exe needs $dll.dll, which Windows has not"
  done
  for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$headers" || fail "$program.exe is not marked $flag"
  done
  "$objdump" -h "$exe" | grep -qw .reloc || fail "$program.exe has no relocations for ASLR"
  "$objdump" -h "$exe" | grep -qw .debug_info && fail "$program.exe is not stripped"
  resources=$("$windres" -i "$exe" -O rc 2>/dev/null)
  grep -q RT_GROUP_ICON <<<"$resources" || fail "$program.exe has no icon"
  grep -q 'OriginalFilename", "'"$program"'.exe"' <<<"$resources" || fail "$program.exe has no version"
  grep -q RT_MANIFEST <<<"$resources" || fail "$program.exe has no manifest"
  # Run from the unpacked folder alone.
  wine_run "$exe" --help >"$work/$program.help" 2>&1 || fail "$program.exe --help failed"
done

readme=$work/$folder/README.txt
grep -q $'[^\r]$' "$readme" && fail "README.txt has lines without CR LF"
for program in vizer vizer-replay; do
  for option in $(grep -o -- ' -[-a-z]*' "$work/$program.help" | sort -u); do
    grep -q -- "$option" "$readme" || fail "README.txt does not tell of $program's $option"
  done
done
# The usage may go on under its first option there: compared with the
# lines joined, as words.
usage=$(without_cr <"$work/vizer.help" | sed -n 's/^usage: //p')
without_cr <"$readme" | tr -s ' \n' '  ' | grep -qF " $usage " ||
  fail "README.txt does not show vizer's usage: $usage"

echo "PASS: $folder.zip holds the two programs, whole and hardened, with their README and licence"
