#!/usr/bin/env bash
# Builds the turtle-string fuzz target with clang (libraries instrumented for
# coverage, address and undefined-behaviour checks) in a scratch directory of
# the build tree, then fuzzes draw_turtle for 20 seconds. A crash, a sanitizer
# report or a broken invariant makes the fuzzer, and so this script, fail.
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
replay=${1:?usage: fuzz_turtle.sh <path of vizer-replay>}
build_tree=$(cd "$(dirname "$replay")" && pwd)
scratch=$build_tree/fuzz-turtle

CC=clang CXX=clang++ cmake -S "$top" -B "$scratch" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIZER_FUZZ=ON -DVIZER_FRONTEND=OFF -DVIZER_BENCH=OFF -DVIZER_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$scratch" --target turtle_fuzz -j4 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
# Seeds: two bytes for the variable "v", then a string like the game's.
seed() { printf '\001\000%s' "$2" >"$work/corpus/$1"; }
seed letter_a 'br2u5nr8u3e4f4d8'
seed digit_1 'bu5e1d6nl1r1br2'
seed title_z 's12c4 br24 u4l17e16r1u4l24d4r17g16l1d4r24 bh2 p4,4'
seed mask 'ta0c7 r31 d15 l16 d15 l15 u30 bf4 p7,7'
seed caption 'ta-90c=v;br2u5nr8u3e4f4d8ta0'
seed turned 'ta45s6r10u=v;a3p2,2'
cat >"$work/dict" <<'DICT'
"ta"
"ta-90"
"p4,4"
"c=v;"
"=v;"
"s255"
"99999"
"--"
"bn"
DICT

cd "$work"
"$scratch/turtle_fuzz" -max_total_time=20 -max_len=512 -timeout=10 -dict="$work/dict" \
  -print_final_stats=1 "$work/corpus"
