#!/usr/bin/env bash
# The arm64 package installed as on a Raspberry Pi: into an arm64 root that
# mmdebstrap makes from the machine's own package sources (the essential
# packages, then apt installs the package with what its Depends bring),
# where qemu-user-static runs every program (tools/arm64_namespace). There
# dpkg has it installed, the installed vizer and vizer-replay start, the
# replay's title is the native replay's, and the window game plays under
# Xvfb: its frames are the native replay's and its vizer5.sav is too.
#
# Usage: installed.sh VIZER-REPLAY VIZER NATIVE-BUILD
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/arm64.sh
source "$here/lib/arm64.sh"
arm64_programs "$@"
[ -n "$vizer_arm64" ] || skip "built without the game"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing (scripts/packages-arm64.txt)"
"$top/tools/arm64_namespace" true 2>/dev/null ||
  skip "no binfmt_misc of a user namespace's own here (Linux 6.7 or later runs this test)"
window_test_setup "$native_replay" "$vizer_arm64" 1024x768

arm64_package "$work"
root=$work/root
in_root() { "$top/tools/arm64_namespace" chroot "$root" /usr/bin/env HOME=/root "$@"; }

# The machine's own package sources, each file as it is, and its release.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || fail "/etc/os-release names no release for mmdebstrap"
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -s "$file" ] && sources+=("$file")
done
[ ${#sources[@]} -gt 0 ] || fail "the machine has no package sources for mmdebstrap"
# The package, given by its path, is bind-mounted into the root for apt
# there by mmdebstrap's own hook.
"$top/tools/arm64_namespace" mmdebstrap --mode=root --arch=arm64 --variant=essential \
  --hook-dir=/usr/share/mmdebstrap/hooks/file-mirror-automount --include="$deb" \
  "$suite" "$root" "${sources[@]}" >"$work/mmdebstrap.log" 2>&1 ||
  fail "mmdebstrap could not install the package into an arm64 root:
$(tail -n 20 "$work/mmdebstrap.log")"

installed=$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status} ${Architecture}' vizer)
[ "$installed" = "install ok installed arm64" ] || fail "dpkg in the root says of vizer: $installed"
version=$(in_root /usr/games/vizer --version) || fail "the installed vizer --version failed"
[ "$version" = "vizer $(dpkg-deb -f "$deb" Version)" ] || fail "the installed vizer says '$version'"
mkdir "$root/tmp/replay"
status=0
in_root vizer-replay --dir /tmp/replay --out /tmp/replay -e '<Shot title>' 2>/dev/null || status=$?
[ "$status" = 3 ] || fail "the installed vizer-replay ended with $status, expected 3"
replay_frame title off "" >/dev/null
cmp -s "$root/tmp/replay/title.png" "$work/replay-title/final.png" ||
  fail "the installed vizer-replay's title differs from the native one's"

# The game, started in the root (chroot leaves it in the root's /, where
# its vizer5.sav goes); the process is the game's all the way down.
printf '#!/bin/sh\nexec %q chroot %q /usr/bin/env HOME=/root /usr/games/vizer --scaling=integer "$@"\n' \
  "$top/tools/arm64_namespace" "$root" >"$work/installed-vizer"
chmod +x "$work/installed-vizer"
vizer=$work/installed-vizer
start_game "$work/game"
expect_window_shows "$work/replay-title/final.png" "the installed game's title"
keys x h i Right
replay_frame play off "x h i <Right>" >/dev/null
expect_window_shows "$work/replay-play/final.png" "the installed game after typing"
keys Escape y
replay_frame quit off "x h i <Right> <Esc> y" >/dev/null
expect_window_shows "$work/replay-quit/final.png" "the installed game's end screen"
cmp -s "$root/vizer5.sav" "$work/replay-quit/vizer5.sav" ||
  fail "the installed game's vizer5.sav differs from the replay's"
expect_game_exit_after_dismissing "the installed game"

echo "PASS: installed into an arm64 root with what its Depends bring, the package's programs" \
  "start there and play as the native replay does"
