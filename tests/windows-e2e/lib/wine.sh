# shellcheck shell=bash
# Helpers for the end-to-end tests of the Windows build; sourced, not run.
# The sourcing script calls windows_test_setup with its arguments (the
# Windows vizer-replay.exe, vizer.exe, and the native build tree to compare
# with); afterwards $work is a scratch directory removed on exit, and
# wine_run runs a program under the build tree's wine.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

skip() {
  echo "SKIP: $*"
  exit 0
}
fail() {
  echo "FAIL: $*"
  exit 1
}

cleanup_steps=()
cleanup() {
  local i
  for ((i = ${#cleanup_steps[@]} - 1; i >= 0; i--)); do eval "${cleanup_steps[i]}" || true; done
  rm -rf "$work"
}

windows_test_setup() {  # REPLAY-EXE VIZER-EXE NATIVE-BUILD
  replay_exe=$(realpath "$1")
  vizer_exe=${2:+$(realpath "$2")}
  native_build=$(realpath "${3:?no native build tree given}")
  native_replay=$native_build/vizer-replay
  native_vizer=$native_build/vizer
  [ -x "$native_replay" ] ||
    fail "no native vizer-replay in $native_build to compare with (scripts/test-windows builds it)"
  command -v wine >/dev/null || fail "wine is missing (scripts/packages-windows.txt)"
  wine_prefix=$(dirname "$replay_exe")/wine
  work=$(mktemp -d)
  trap cleanup EXIT
}

wine_run() { "$top/tools/wine_run" "$wine_prefix" "$@"; }

# Standard output or error of a Windows program as a POSIX one writes it.
without_cr() { tr -d '\r'; }
