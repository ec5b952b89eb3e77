#!/usr/bin/env bash
# Refreshes the pictures of the README and the players' guide: builds the
# vizer_pictures target (the replay tool playing the scripts in
# docs/pictures/, see CMakeLists.txt) and copies its shots over
# docs/pictures/*.png, dropping pictures the scripts no longer take. Look at
# what changed (git diff --stat, an image viewer) before committing.
#
#     tools/make_doc_pictures.sh [BUILD-DIR]      (default build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target vizer_pictures >/dev/null
rm -f "$top"/docs/pictures/*.png
cp "$build"/pictures/*.png "$top/docs/pictures/"
ls "$top"/docs/pictures/*.png
