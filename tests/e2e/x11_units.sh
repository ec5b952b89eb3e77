#!/usr/bin/env bash
# The X11 unit tests that need a display (test_x11 skips them without one),
# run against an Xvfb of their own so that they run on every machine, CI's
# included, and fail there rather than skip.
#
# Usage: x11_units.sh VIZER-REPLAY VIZER
set -uo pipefail
# shellcheck source=lib/window.sh
source "$(dirname "$0")/lib/window.sh"
window_test_setup "$1" "${2:-}" 640x480
units=$(dirname "$replay")/test_x11
[ -x "$units" ] || skip "test_x11 is not built"
output=$("$units" 2>&1) || { echo "$output"; fail "test_x11 failed under Xvfb"; }
if grep -q '\[  SKIPPED \]' <<<"$output"; then
  echo "$output"
  fail "a test of test_x11 skipped although a display was there"
fi
echo "test_x11 passed under Xvfb: $(grep -c '^\[       OK \]' <<<"$output") tests"
