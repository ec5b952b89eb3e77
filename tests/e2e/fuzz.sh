#!/usr/bin/env bash
# Builds every fuzz target of tests/fuzz with clang (the libraries instrumented
# for coverage, address and undefined-behaviour checks) in one scratch
# directory of the build tree, then runs each for a bounded time from its
# committed seeds (tests/fuzz/seeds/NAME) and dictionary (tests/fuzz/NAME.dict).
# A crash, a hang, a sanitizer report or a broken invariant fails the script.
# Without clang there is nothing to run.
#
# Usage: fuzz.sh VIZER-REPLAY [SECONDS-PER-TARGET]
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
replay=${1:?usage: fuzz.sh <path of vizer-replay> [seconds per target]}
seconds=${VIZER_FUZZ_SECONDS:-20}
if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then
  echo "SKIP: clang is not installed (scripts/packages-test.txt lists it)"
  exit 0
fi
build_tree=$(cd "$(dirname "$replay")" && pwd)
scratch=$build_tree/fuzz

CC=clang CXX=clang++ cmake -S "$top" -B "$scratch" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIZER_FUZZ=ON -DVIZER_FRONTEND=OFF -DVIZER_BENCH=OFF -DVIZER_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null

targets=()
for source in "$top"/tests/fuzz/*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$scratch" --target "${targets[@]}" -j "$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  corpus=$work/$target
  mkdir -p "$corpus"
  [ -d "$top/tests/fuzz/seeds/$target" ] && cp "$top/tests/fuzz/seeds/$target"/* "$corpus/"
  # Crash inputs are kept in the build tree, where they outlive this run.
  options=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=512
    -artifact_prefix="$scratch/$target-"
    -print_final_stats=1)
  [ -f "$top/tests/fuzz/$target.dict" ] && options+=(-dict="$top/tests/fuzz/$target.dict")
  echo "fuzz: $target for $seconds s"
  (cd "$work" && "$scratch/$target" "${options[@]}" "$corpus")
done
