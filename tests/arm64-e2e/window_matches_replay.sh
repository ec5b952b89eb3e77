#!/usr/bin/env bash
# The arm64 game under qemu-user, in its window under Xvfb, as the native
# one is tested (tests/e2e/window_matches_replay.sh): the window shows the
# native replay's frame after every key, its vizer5.sav is the replay's,
# and its exit statuses and Num Lock are those of each way out.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/arm64.sh
source "$here/lib/arm64.sh"
arm64_programs "$@"
[ -n "$vizer_arm64" ] || skip "built without the front-end"

# The game as the native test starts it, through qemu-user (exec keeps the
# process, so its signals and its window's process are the game's).
scratch_directory
printf '#!/bin/sh\nexec qemu-aarch64 %q "$@"\n' "$vizer_arm64" >"$work/vizer"
chmod +x "$work/vizer"
bash "$here/../e2e/window_matches_replay.sh" "$native_replay" "$work/vizer"
