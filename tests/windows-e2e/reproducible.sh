#!/usr/bin/env bash
# Two builds of the same sources ship the same bytes: a second, clean build
# of the shipped files in a scratch tree (at another path, without the
# tests), with the same toolchain, build type and libraries
# (scripts/windows-deps), makes the zip and the installer byte for byte as
# this tree made them. No program records when or where it was built.
#
# Usage: reproducible.sh VIZER-REPLAY.EXE VIZER.EXE NATIVE-BUILD
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/wine.sh
source "$here/lib/wine.sh"
windows_programs "$@"
[ -n "$vizer_exe" ] || skip "built without the window"
scratch_directory
tree=$(dirname "$replay_exe")
again=$work/again

setting() { sed -n "s/^$1:[A-Z]*=//p" "$tree/CMakeCache.txt"; }
cmake -S "$top" -B "$again" -DCMAKE_TOOLCHAIN_FILE="$(setting CMAKE_TOOLCHAIN_FILE)" \
  -DVIZER_DEPS_DIR="$(setting VIZER_DEPS_DIR)" -DCMAKE_BUILD_TYPE="$(setting CMAKE_BUILD_TYPE)" \
  -DVIZER_TESTS=OFF -DVIZER_BENCH=OFF >"$work/configure.log" 2>&1 ||
  fail "configuring the second build: $(tail -n 20 "$work/configure.log")"
cmake --build "$again" -j "$(nproc)" --target vizer_installer >"$work/build.log" 2>&1 ||
  fail "the second build: $(tail -n 20 "$work/build.log")"

shipped=0
for built in "$tree"/vizer-*-win64.zip "$tree"/vizer-*-win64-setup.exe; do
  name=$(basename "$built")
  [ -f "$again/$name" ] || fail "the second build made no $name"
  if ! cmp -s "$built" "$again/$name"; then
    fail "$name differs between two builds in $(cmp -l "$built" "$again/$name" | wc -l) bytes"
  fi
  shipped=$((shipped + 1))
done
[ "$shipped" = 2 ] || fail "this tree has not one zip and one installer"
echo "PASS: two builds make the zip and the installer byte for byte alike"
