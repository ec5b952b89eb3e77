#!/usr/bin/env bash
# The arm64 package, vizer_VERSION_arm64.deb, as cpack makes it from the
# arm64 build: for arm64, of the amd64 package's layout (every path with
# its mode) and control fields, depending on the same libraries (as
# dpkg-shlibdeps finds them for arm64), every source fortified, and lintian
# clean with the same overrides. The amd64 package is made as
# tests/e2e/package_lint.sh makes it, in package/ of the native build tree.
#
# Usage: package.sh VIZER-REPLAY VIZER NATIVE-BUILD
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/arm64.sh
source "$here/lib/arm64.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/package.sh
source "$here/../e2e/lib/package.sh"
arm64_programs "$@"
[ -n "$vizer_arm64" ] || skip "built without the game"
for tool in cpack dpkg-deb lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/packages-test.txt)"
done
scratch_directory

arm64_package "$work"
arm64_deb=$deb
release_package "$native_build"
amd64_deb=$deb

[ "$(dpkg-deb -f "$arm64_deb" Architecture)" = arm64 ] || fail "the package is not for arm64"
# The paths with their modes (and links with their targets), the sizes and
# dates left out.
layout() { dpkg-deb -c "$1" | awk '{ $2 = $3 = $4 = $5 = ""; print }'; }
diff <(layout "$amd64_deb") <(layout "$arm64_deb") >"$work/layout.diff" ||
  fail "the arm64 package's files differ from the amd64 one's (amd64 < > arm64):
$(head -n 20 "$work/layout.diff")"
fields() { dpkg-deb -f "$1" | grep -vE '^(Architecture|Installed-Size|Depends):'; }
diff <(fields "$amd64_deb") <(fields "$arm64_deb") >"$work/fields.diff" ||
  fail "the control fields differ (amd64 < > arm64): $(cat "$work/fields.diff")"
libraries() { dpkg-deb -f "$1" Depends | sed 's/ ([^)]*)//g'; }
amd64_libraries=$(libraries "$amd64_deb") arm64_libraries=$(libraries "$arm64_deb")
[ "$arm64_libraries" = "$amd64_libraries" ] ||
  fail "the arm64 package depends on $arm64_libraries, the amd64 one on $amd64_libraries"
grep -q "libsdl2-2.0-0 (>= " <<<"$(dpkg-deb -f "$arm64_deb" Depends)" ||
  fail "the arm64 package's dependencies are not dpkg-shlibdeps' (no version of SDL)"

every_source_fortified "$arm64_tree"
lintian_clean "$arm64_deb"
echo "PASS: $(basename "$arm64_deb"): the amd64 package's layout and libraries; $lintian_counts"
