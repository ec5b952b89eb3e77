#!/usr/bin/env bash
# Builds the Debian package the way a release is built (a Release tree of
# just the two programs, in package/ of the build tree, kept between runs so
# that only changes are rebuilt) and checks it as Debian would: lintian with
# no error, warning or info left (overrides, each with its reason, are in
# data/lintian-overrides), every source compiled with _FORTIFY_SOURCE, the
# desktop entry clean for desktop-file-validate and the AppStream metadata
# clean for appstreamcli, on its own and together with the desktop entry and
# icons it names. The tree is configured without tests, and is checked not to
# look for GoogleTest. Without the game binary (a build with no front-end) there
# is no game package to check.
set -euo pipefail

replay=${1:?usage: package_lint.sh <path of vizer-replay> [<path of vizer>]}
game=${2:-}
top=$(cd "$(dirname "$0")/../.." && pwd)
build_tree=$(cd "$(dirname "$replay")" && pwd)
tree=$build_tree/package
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ -z "$game" ]; then
  echo "SKIP: built without the game"
  exit 0
fi
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/packages-test.txt lists it)"
    exit 0
  fi
done

cmake -S "$top" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DVIZER_TESTS=OFF -DVIZER_BENCH=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configuring $tree"; }
! grep -qi '^GTest' "$tree/CMakeCache.txt" || fail "a build without tests looks for GoogleTest"
cmake --build "$tree" -j "$(nproc)" >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log" >&2; fail "building $tree"; }
rm -f "$tree"/vizer_*.deb
(cd "$tree" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$tree"/vizer_*.deb)
if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then fail "cpack made no single vizer_*.deb"; fi
deb=${debs[0]}

# Every compile command of the packaged build carries the fortify flag: lintian
# can only see it in a binary that happens to call a function it can check.
commands=$(grep -c '"command"' "$tree/compile_commands.json")
fortified=$(grep '"command"' "$tree/compile_commands.json" | grep -c -- '-D_FORTIFY_SOURCE=') || true
if [ "$commands" = 0 ] || [ "$fortified" != "$commands" ]; then
  fail "only $fortified of $commands sources were compiled with _FORTIFY_SOURCE"
fi

lintian --fail-on none --display-info --pedantic --show-overrides "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian did not run"; }
count() { grep -c "^$1: " "$work/lintian.log" || true; }
errors=$(count E) warnings=$(count W) infos=$(count I) pedantic=$(count P) overridden=$(count O)
if [ "$errors" != 0 ] || [ "$warnings" != 0 ] || [ "$infos" != 0 ]; then
  grep -E '^[EWI]: ' "$work/lintian.log" >&2
  fail "lintian: $errors errors, $warnings warnings, $infos infos"
fi

dpkg-deb -x "$deb" "$work/root"
[ -x "$work/root/usr/games/vizer" ] || fail "the package has no /usr/games/vizer"
[ -x "$work/root/usr/bin/vizer-replay" ] || fail "the package has no /usr/bin/vizer-replay"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

desktop=("$work"/root/usr/share/applications/*.desktop)
[ -f "${desktop[0]}" ] || fail "the package has no desktop entry"
report=$(desktop-file-validate "${desktop[@]}" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

metainfo=("$work"/root/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "the package has no AppStream metadata"
appstream_clean() {  # SUBCOMMAND PATH
  report=$(appstreamcli "$1" --no-net --pedantic --explain "$2" 2>&1) || fail "appstreamcli $1: $report"
  ! grep -q '^[EWIP]: ' <<<"$report" || fail "appstreamcli $1: $report"
}
appstream_clean validate "${metainfo[0]}"
appstream_clean validate-tree "$work/root"

echo "PASS: $(basename "$deb"): lintian $errors errors, $warnings warnings, $infos infos," \
  "$pedantic pedantic, $overridden overridden; desktop-file-validate and appstreamcli clean"
