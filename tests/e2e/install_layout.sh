#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what lands where:
# both binaries in bin/ and runnable from there, the man pages compressed
# with their version filled in, the desktop entry naming an installed binary
# and an installed icon, the icons as PNGs of their directory's size, and the
# copyright file with both licences. Without the game binary (a build with
# no front-end) only the replay tool's part is checked.
set -euo pipefail

replay=${1:?usage: install_layout.sh <path of vizer-replay> [<path of vizer>]}
game=${2:-}
build_tree=$(cd "$(dirname "$replay")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build_tree" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

expect_file() {  # PATH-UNDER-PREFIX
  [ -f "$prefix/$1" ] || fail "$1 is not installed"
}

expect_man_page() {  # SECTION NAME
  local page=share/man/man$1/$2.$1.gz
  expect_file "$page"
  local text
  text=$(gzip -dc "$prefix/$page") || fail "$page is not gzip"
  [[ ${text%%$'\n'*} == ".TH ${2^^} $1 "* ]] || fail "$page starts with '${text%%$'\n'*}'"
  [[ ! $text =~ @[A-Z_]+@ ]] || fail "$page has an unfilled placeholder"
}

png_size() {  # FILE: prints WIDTHxHEIGHT from the IHDR chunk
  local words
  words=$(od -An -tu1 -j16 -N8 "$1") || return 1
  set -- $words
  echo "$(($1 << 24 | $2 << 16 | $3 << 8 | $4))x$(($5 << 24 | $6 << 16 | $7 << 8 | $8))"
}

# The replay tool: installed, and it runs the game from there.
[ -x "$prefix/bin/vizer-replay" ] || fail "bin/vizer-replay is not installed"
expect_man_page 1 vizer-replay
work=$prefix/replay-run
mkdir "$work"
status=0
"$prefix/bin/vizer-replay" --dir "$work" --out "$work" -e '<Shot title>' 2>/dev/null || status=$?
[ "$status" = 3 ] || fail "installed vizer-replay ended with $status, expected 3"
[ "$(png_size "$work/title.png")" = 640x480 ] || fail "installed vizer-replay made no 640x480 title"

expect_file share/doc/vizer/copyright
grep -q "the vizer developers" "$prefix/share/doc/vizer/copyright" || fail "copyright lacks the licence"
grep -q "Bolkhovityanov" "$prefix/share/doc/vizer/copyright" || fail "copyright lacks the font's"

if [ -z "$game" ]; then
  echo "PASS: install layout of the replay tool (built without the game)"
  exit 0
fi

[ -x "$prefix/bin/vizer" ] || fail "bin/vizer is not installed"
version=$("$prefix/bin/vizer" --version) || fail "installed vizer --version failed"
[ "$(printf '%s\n' "$version" | wc -l)" = 1 ] || fail "vizer --version printed more than one line"
[[ $version =~ ^vizer\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "vizer --version printed '$version'"
expect_man_page 6 vizer

desktop=share/applications/vizer.desktop
expect_file "$desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$prefix/$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$prefix/$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry runs '$exec_name', which is not in bin/"
for size in 32 48 128; do
  icon=share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  expect_file "$icon"
  [ "$(png_size "$prefix/$icon")" = "${size}x${size}" ] || fail "$icon is not a ${size}x${size} PNG"
done

echo "PASS: install layout: bin, man pages, desktop entry, icons, copyright"
