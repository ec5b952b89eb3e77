#!/usr/bin/env bash
# The zip the Windows build ships: one folder with vizer.exe, its console
# launcher vizer.com, vizer-replay.exe, README.txt and LICENSE.txt and
# nothing else; programs that run from it alone (no DLL but Windows' own),
# hardened as PE programs are (ASLR with a 64-bit range and its
# relocations, no executable data), the game a Windows program and the
# other two console ones, with the icon (bitmaps up to 64 pixels, a PNG at
# 256), the manifest (with the common controls of version 6) and the
# version in them; a README.txt with Windows' line ends that tells of every
# option both programs take; and a LICENSE.txt with the notice of every
# library the programs hold code of, each as its Debian source package has
# it.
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
expected="./$folder ./$folder/LICENSE.txt ./$folder/README.txt ./$folder/vizer-replay.exe"
expected+=" ./$folder/vizer.com ./$folder/vizer.exe "
[ "$found" = "$expected" ] || fail "the zip holds $found"

# Windows' own DLLs, which every Windows has.
system_dlls="ADVAPI32 GDI32 IMM32 KERNEL32 msvcrt ole32 OLEAUT32 SHELL32 USER32 VERSION WINMM"
# Each program with its subsystem: the game opens no console of its own.
programs=("vizer.exe Windows GUI" "vizer.com Windows CUI" "vizer-replay.exe Windows CUI")
for entry in "${programs[@]}"; do
  read -r file subsystem <<<"$entry"
  exe=$work/$folder/$file
  headers=$("$objdump" -p "$exe")
  for dll in $(sed -n 's/^\tDLL Name: \(.*\)\.dll$/\1/p' <<<"$headers"); do
    [[ " $system_dlls " == *" $dll "* ]] || fail "$file needs $dll.dll, which Windows has not"
  done
  for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$headers" || fail "$file is not marked $flag"
  done
  grep -q "^Subsystem.*($subsystem)" <<<"$headers" || fail "$file is no $subsystem program"
  "$objdump" -h "$exe" | grep -qw .reloc || fail "$file has no relocations for ASLR"
  "$objdump" -h "$exe" | grep -qw .debug_info && fail "$file is not stripped"
  resources=$("$windres" -i "$exe" -O rc 2>/dev/null)
  grep -q RT_GROUP_ICON <<<"$resources" || fail "$file has no icon"
  grep -q 'OriginalFilename", "'"$file"'"' <<<"$resources" || fail "$file has no version"
  grep -q RT_MANIFEST <<<"$resources" || fail "$file has no manifest"
  grep -q 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' <<<"$resources" ||
    fail "$file's manifest does not ask for the common controls of version 6"
  # Run from the unpacked folder alone.
  # --help prints to standard output; what wine itself says under load goes
  # to standard error, kept apart.
  wine_run "$exe" --help >"$work/$file.help" 2>"$work/$file.err" ||
    fail "$file --help failed: $(cat "$work/$file.err")"
done
for program in vizer vizer-replay; do
  mv "$work/$program.exe.help" "$work/$program.help"
done
cmp -s "$work/vizer.help" "$work/vizer.com.help" ||
  fail "vizer.com --help is not vizer.exe's: $(diff "$work/vizer.help" "$work/vizer.com.help" | head -n 8)"

# The programs' icon: bitmaps up to 64 pixels, with the V red in each, and
# a PNG at 256.
python3 "$here/lib/icon_frames.py" "$top/data/icons/vizer.ico" >"$work/frames" ||
  fail "vizer.ico: $(cat "$work/frames")"
[ "$(cat "$work/frames")" = "16 bmp 20 bmp 24 bmp 32 bmp 40 bmp 48 bmp 64 bmp 256 png" ] ||
  fail "vizer.ico holds $(cat "$work/frames")"

# The notices of the libraries linked in, each as its source package has it.
licence=$work/$folder/LICENSE.txt
notices=(
  "SDL2 libsdl2 Sam Lantinga <slouken@libsdl.org>"
  "libpng libpng1.6 PNG Reference Library License version 2"
  "zlib libz-mingw-w64 Jean-loup Gailly and Mark Adler"
  "winpthreads mingw-w64 Copyright (c) 2011 mingw-w64 project"
)
for notice in "${notices[@]}"; do
  read -r library package words <<<"$notice"
  grep -q "^$library, from the Debian source package $package [^ ]* (" <<<"$(without_cr <"$licence")" ||
    fail "LICENSE.txt has no notice of $library from the Debian source package $package"
  grep -qF "$words" "$licence" || fail "LICENSE.txt lacks $library's notice ($words)"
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

echo "PASS: $folder.zip holds the game, its launcher and the replay tool, whole and hardened," \
  "with their README and every notice"
