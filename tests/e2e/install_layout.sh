#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks what lands where:
# the replay tool in bin/ and the game in games/, both runnable from there,
# the man pages compressed with their version and the changelog's date
# filled in, the desktop entry starting the installed game by its path
# with --desktop (a menu's search path has no games folder) and naming an
# installed icon, the icons as PNGs of their directory's size,
# the AppStream metadata under the desktop entry's name, and in the doc
# folder the copyright file with both licences, the changelog, and the
# players' guide with every picture it shows. Without the game binary (a
# build with no front-end) only the replay tool's part is checked.
set -euo pipefail

replay=${1:?usage: install_layout.sh <path of vizer-replay> [<path of vizer>]}
game=${2:-}
build_tree=$(cd "$(dirname "$replay")" && pwd)
# A prefix with a blank in it, as a home directory may have, which the
# desktop entry must quote.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/my games"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build_tree" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

expect_file() {  # PATH-UNDER-PREFIX
  [ -f "$prefix/$1" ] || fail "$1 is not installed"
}

# The newest changelog entry's date, as YYYY-MM-DD: the man pages' and the
# AppStream release's.
expect_file share/doc/vizer/changelog.gz
changelog=$(gzip -dc "$prefix/share/doc/vizer/changelog.gz") || fail "changelog.gz is not gzip"
[[ $changelog == "vizer ("* ]] || fail "share/doc/vizer/changelog.gz is no Debian changelog of vizer"
release_date=$(sed -n 's/^ -- .*  \(.*\)$/\1/p' <<<"$changelog" | head -1)
[ -n "$release_date" ] || fail "the changelog's newest entry has no date"
release_date=$(date -u -d "$release_date" +%F) || fail "the changelog's date is no date"

expect_man_page() {  # SECTION NAME
  local page=share/man/man$1/$2.$1.gz
  expect_file "$page"
  local text
  text=$(gzip -dc "$prefix/$page") || fail "$page is not gzip"
  [[ ${text%%$'\n'*} == ".TH ${2^^} $1 $release_date "* ]] || fail "$page starts with '${text%%$'\n'*}'"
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
expect_file share/doc/vizer/players.md
pictures=$(grep -o '(pictures/[^)]*\.png)' "$prefix/share/doc/vizer/players.md" | tr -d '()') || true
[ -n "$pictures" ] || fail "the players' guide shows no pictures"
for picture in $pictures; do
  size=$(png_size "$prefix/share/doc/vizer/$picture") || fail "the guide's $picture is not installed"
  [ "$size" = 640x480 ] || [ "$size" = 640x400 ] || fail "the guide's $picture is $size"
done

if [ -z "$game" ]; then
  echo "PASS: install layout of the replay tool (built without the game)"
  exit 0
fi

[ -x "$prefix/games/vizer" ] || fail "games/vizer is not installed"
[ ! -e "$prefix/bin/vizer" ] || fail "vizer is installed in bin/ as well as games/"
version=$("$prefix/games/vizer" --version) || fail "installed vizer --version failed"
[ "$(printf '%s\n' "$version" | wc -l)" = 1 ] || fail "vizer --version printed more than one line"
[[ $version =~ ^vizer\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "vizer --version printed '$version'"
expect_man_page 6 vizer

app_id=com.example.vizer
desktop=share/applications/$app_id.desktop
expect_file "$desktop"
exec_line=$(sed -n 's/^Exec=//p' "$prefix/$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$prefix/$desktop")
[ "$exec_line" = "\"$prefix/games/vizer\" --desktop" ] ||
  fail "the desktop entry runs '$exec_line', not the installed game with --desktop"
# Run as a menu runs it, with a search path that has no games folder, and
# with no desktop: the game itself must answer, that it has none.
status=0
env -i HOME="$scratch" PATH=/usr/local/bin:/usr/bin:/bin sh -c "$exec_line" 2>"$scratch/exec.err" || status=$?
[ "$status" = 1 ] && grep -q '^vizer: no desktop' "$scratch/exec.err" ||
  fail "the desktop entry's Exec line ended with $status: $(cat "$scratch/exec.err")"
grep -qx "$prefix/$desktop" "$build_tree/install_manifest.txt" ||
  fail "install_manifest.txt does not list the desktop entry"
metainfo=share/metainfo/$app_id.metainfo.xml
expect_file "$metainfo"
grep -q "<id>$app_id</id>" "$prefix/$metainfo" || fail "$metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
  fail "$metainfo does not launch $desktop"
grep -q "<release version=\"${version#vizer }\" date=\"$release_date\"" "$prefix/$metainfo" ||
  fail "$metainfo has no release entry for ${version#vizer } of $release_date"
for size in 32 48 128; do
  icon=share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  expect_file "$icon"
  [ "$(png_size "$prefix/$icon")" = "${size}x${size}" ] || fail "$icon is not a ${size}x${size} PNG"
done

echo "PASS: install layout: bin, games, man pages, desktop entry, icons, metadata, docs"
