#!/usr/bin/env bash
# Builds the progress-file fuzz target with clang (libraries instrumented for
# coverage, address and undefined-behaviour checks) in a scratch directory of
# the build tree, then feeds random progress files to load_progress for 20
# seconds. A crash, a hang, a sanitizer report or a broken invariant makes the
# fuzzer, and so this script, fail. Without clang there is nothing to run.
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
replay=${1:?usage: fuzz_progress.sh <path of vizer-replay>}
if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
  echo "fuzz_progress: clang is not installed; skipped"
  exit 0
fi
build_tree=$(cd "$(dirname "$replay")" && pwd)
scratch=$build_tree/fuzz-progress

CC=clang CXX=clang++ cmake -S "$top" -B "$scratch" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIZER_FUZZ=ON -DVIZER_FRONTEND=OFF -DVIZER_BENCH=OFF -DVIZER_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$scratch" --target load_progress_fuzz -j4 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
# Seeds: files the game writes, and the damaged kinds it must survive.
blanks() { head -c "$1" /dev/zero | tr '\0' '\377'; }
{ printf 'A'; blanks 124; printf '\r\n 37 \r\n'; } >"$work/corpus/one_letter"
{ blanks 125; printf '\r\n 1 \r\n'; } >"$work/corpus/empty_grid"
{ printf 'ABCDEFGHIJKLMNOPQRSTUVWXYZ%.0s' 1 2 3 4 5 | head -c 125; printf '\r\n 125 \r\n'; } \
  >"$work/corpus/full_grid"
printf 'ab?z\r\n 99999 \r\n' >"$work/corpus/short_damaged"
printf '\r\n-3,\r\n' >"$work/corpus/empty_line"
: >"$work/corpus/empty_file"

cd "$work"
"$scratch/load_progress_fuzz" -max_total_time=20 -max_len=4096 -timeout=10 -rss_limit_mb=512 \
  -print_final_stats=1 "$work/corpus"
