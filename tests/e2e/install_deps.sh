#!/usr/bin/env bash
# scripts/install-deps as an ordinary user: apt-get runs through sudo, whose
# env_reset drops the environment, and still gets DEBIAN_FRONTEND=
# noninteractive, so that debconf asks nothing and says nothing about it. A
# sudo, an apt-get and a dpkg-query of the test's own stand in, the sudo
# running its command with the environment reset as sudo's does.
#
# Usage: install_deps.sh VIZER-REPLAY [VIZER]
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

mkdir "$work/bin"
cat >"$work/bin/id" <<'TOOL'
#!/bin/sh
echo 1000
TOOL
cat >"$work/bin/sudo" <<'TOOL'
#!/bin/sh
exec env -i PATH="$PATH" LOG="$LOG" "$@"
TOOL
cat >"$work/bin/dpkg-query" <<'TOOL'
#!/bin/sh
exit 1
TOOL
cat >"$work/bin/apt-get" <<'TOOL'
#!/bin/sh
echo "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset}" >>"$LOG"
TOOL
chmod +x "$work/bin"/*
LOG=$work/log PATH="$work/bin:$PATH" "$top/scripts/install-deps" packages-run.txt 2>/dev/null ||
  fail "install-deps ended with $?"
grep -q ' install .*DEBIAN_FRONTEND=noninteractive$' "$work/log" ||
  fail "apt-get install did not get DEBIAN_FRONTEND=noninteractive through sudo: $(cat "$work/log")"
echo "PASS: apt-get install gets DEBIAN_FRONTEND=noninteractive through sudo"
