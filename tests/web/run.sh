#!/usr/bin/env bash
# The browser version in headless Chromium: ctest's e2e.web, with the path of
# this tree's vizer-replay as $1. Builds the web version into web/ beside it
# (scripts/web, incremental), installs the pinned playwright-core from
# package-lock.json, and runs every *.test.mjs with node's test runner.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
replay=$(realpath "$1")
web=${VIZER_WEB_BUILD:-$(dirname "$replay")/web}

for tool in emcc node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/packages-test.txt lists it)"
    exit 0
  fi
done
if ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null && [ -z "${VIZER_CHROMIUM:-}" ]; then
  echo "SKIP: chromium is not installed (scripts/packages-test.txt lists it)"
  exit 0
fi

# One build at a time: e2e.orca_page builds the same tree.
flock "$(dirname "$replay")/.web-build.lock" "$top/scripts/web" "$web" >/dev/null

# npm ci only when the lock file changed since the last install.
cd "$here"
stamp=node_modules/.vizer-lock
if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json "$stamp"
fi

export VIZER_REPLAY=$replay VIZER_WEB_DIR=$web
exec node --test --test-concurrency=4 ./*.test.mjs
