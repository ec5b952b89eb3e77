#!/usr/bin/env bash
# The arm64 vizer-replay, under qemu-user, plays as the native vizer-replay
# does: the committed scripts (the pictures' tour, then a second game that
# finds its progress) give the same pictures, text dumps, state file,
# screen reader's texts and vizer5.sav, byte for byte, and the same exit
# statuses; so do the scripts that end otherwise (keys run out, a bad
# token), and the same words are printed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/window.sh
source "$here/../e2e/lib/window.sh"
# shellcheck source-path=SCRIPTDIR source=lib/arm64.sh
source "$here/lib/arm64.sh"
# shellcheck source-path=SCRIPTDIR source=../e2e/lib/replay_alike.sh
source "$here/../e2e/lib/replay_alike.sh"
arm64_programs "$@"
scratch_directory

other_side=arm64
other_replay() { arm64_run "$replay_arm64" "$@" >stdout 2>stderr; }

replay_plays_alike
echo "PASS: $runs runs alike"
