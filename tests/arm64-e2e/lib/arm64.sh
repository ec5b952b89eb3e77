# shellcheck shell=bash
# Helpers for the end-to-end tests of the arm64 build, sourced after
# tests/e2e/lib/window.sh (skip, fail, the scratch directory's cleanup). The
# programs come as every test's arguments: the arm64 vizer-replay, vizer,
# and the native build tree they are compared with. They run here under
# qemu-user: on their own through qemu-aarch64, in an arm64 root through
# tools/arm64_namespace.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)

arm64_programs() {  # REPLAY VIZER NATIVE-BUILD
  replay_arm64=$(realpath "$1")
  vizer_arm64=${2:+$(realpath "$2")}
  native_build=$(realpath "${3:?no native build tree given}")
  native_replay=$native_build/vizer-replay
  [ -x "$native_replay" ] ||
    fail "no native vizer-replay in $native_build to compare with (scripts/test-arm64 builds it)"
  command -v qemu-aarch64 >/dev/null || fail "qemu-user is missing (scripts/packages-arm64.txt)"
  arm64_tree=$(dirname "$replay_arm64")
}

arm64_run() { qemu-aarch64 "$@"; }

# The arm64 package of the build tree, made afresh into DIR; sets $deb.
arm64_package() {  # DIR
  (cd "$arm64_tree" && cpack -G DEB -B "$1") >"$1/cpack.log" 2>&1 ||
    { cat "$1/cpack.log" >&2; fail "cpack"; }
  deb=$(ls "$1"/vizer_*_arm64.deb 2>/dev/null) || fail "cpack made no vizer_*_arm64.deb"
}
