#!/usr/bin/env bash
# A game played in the checkout (the current directory of a game started
# by hand, the replay tool's default) leaves nothing that git takes for a
# new file: every name that the programs give what they write beside
# vizer5.sav and in the screenshot folder is ignored.
#
# Usage: checkout_ignores.sh VIZER-REPLAY [VIZER]
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
command -v git >/dev/null || { echo "SKIP: git is not installed"; exit 0; }
git -C "$top" rev-parse --show-toplevel >/dev/null 2>&1 || { echo "SKIP: not a git checkout"; exit 0; }

names=(
  vizer5.sav
  .vizer5.sav.journal .vizer5.sav.journal.kept .vizer5.sav.journal.kept.7
  .vizer5.sav.lock
  .vizer5.sav.Xq3Tz9.tmp
  vizer5.sav.unreadable vizer5.sav.unreadable.2
  vizer-0001.png vizer-12345.png
  final.png final.txt
)
for name in "${names[@]}"; do
  git -C "$top" check-ignore -q --no-index -- "$name" ||
    { echo "FAIL: git would take $name in the checkout for a new file"; exit 1; }
done
echo "PASS: the ${#names[@]} names of the game's own files are ignored"
