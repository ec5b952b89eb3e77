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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=lib/package.sh
source "$(dirname "$0")/lib/package.sh"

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

release_package "$build_tree"
every_source_fortified "$package_tree"
lintian_clean "$deb"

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

echo "PASS: $(basename "$deb"): $lintian_counts; desktop-file-validate and appstreamcli clean"
