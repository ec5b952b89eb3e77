#!/usr/bin/env bash
# The browser version in headless Chromium and in Firefox: ctest's e2e.web,
# with the path of this tree's vizer-replay as $1. Builds the web version
# into web/ beside it (scripts/web, incremental; the page in web/page),
# checks that a link with a warning fails, installs the pinned
# playwright-core and puppeteer-core from package-lock.json, and runs every
# *.test.mjs with node's test runner in Chromium, then those of Firefox's
# list below in Debian's firefox-esr (lib/firefox.mjs).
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
if [ ! -x "${VIZER_FIREFOX:-/usr/bin/firefox-esr}" ]; then
  echo "SKIP: firefox-esr is not installed (scripts/packages-test.txt lists it)"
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

# A link that warns fails: here of a function to instrument for Asyncify
# that the code no longer has, as a renamed or inlined one leaves.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
link=$(sed -e 's|-sASYNCIFY_ONLY=\[|&\\"vizer::no_such_function*\\",|' \
  -e "s| -o wasm/vizer.js | -o $scratch/vizer.js |" "$web/CMakeFiles/vizer-web.dir/link.txt")
if (cd "$web" && NODE_PATH=${NODE_PATH:-/usr/share/nodejs} eval "$link") >"$scratch/said" 2>&1 ||
  ! grep -q "non-matching pattern: vizer::no_such_function" "$scratch/said"; then
  echo "FAIL: a link with a warning did not fail on it:"
  cat "$scratch/said"
  exit 1
fi

export VIZER_REPLAY=$replay VIZER_WEB_DIR=$web/page
status=0
# The cold starts are timed alone, after the rest: other browsers starting
# beside them would time the machine's load.
node --test --test-concurrency=4 $(ls ./*.test.mjs | grep -v cold-start) || status=$?
node --test cold-start.test.mjs || status=$?
# Firefox: the files whose tests need nothing that only Chromium gives (the
# accessibility tree, the DevTools protocol, touch emulation); a test there
# that does is skipped in Firefox, saying why (chromiumOnly).
VIZER_BROWSER=firefox node --test --test-concurrency=4 scenarios.test.mjs page.test.mjs progress.test.mjs \
  journal.test.mjs offline.test.mjs || status=$?
exit "$status"
