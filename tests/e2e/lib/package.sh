# shellcheck shell=bash
# The Debian package, made as a release is made and checked as Debian
# checks one; sourced after a definition of fail, with $work a scratch
# directory.

# Builds the package of the native build tree's sources the way a release
# is built: a Release tree of just the two programs, in package/ of the
# build tree, kept between runs so that only changes are rebuilt. Sets
# $package_tree and $deb.
release_package() {  # BUILD-TREE
  package_tree=$1/package
  cmake -S "$top" -B "$package_tree" -DCMAKE_BUILD_TYPE=Release -DVIZER_TESTS=OFF \
    -DVIZER_BENCH=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "configuring $package_tree"; }
  ! grep -qi '^GTest' "$package_tree/CMakeCache.txt" || fail "a build without tests looks for GoogleTest"
  cmake --build "$package_tree" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; fail "building $package_tree"; }
  rm -f "$package_tree"/vizer_*.deb
  (cd "$package_tree" && cpack -G DEB) >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
  local debs=("$package_tree"/vizer_*.deb)
  if [ ${#debs[@]} != 1 ] || [ ! -f "${debs[0]}" ]; then fail "cpack made no single vizer_*.deb"; fi
  deb=${debs[0]}
}

# Every compile command of a packaged build carries the fortify flag: lintian
# can only see it in a binary that happens to call a function it can check.
every_source_fortified() {  # BUILD-TREE
  local commands fortified
  commands=$(grep -c '"command"' "$1/compile_commands.json")
  fortified=$(grep '"command"' "$1/compile_commands.json" | grep -c -- '-D_FORTIFY_SOURCE=') || true
  if [ "$commands" = 0 ] || [ "$fortified" != "$commands" ]; then
    fail "only $fortified of $commands sources of $1 were compiled with _FORTIFY_SOURCE"
  fi
}

# lintian with no error, warning or info left (overrides, each with its
# reason, are in data/lintian-overrides). Sets $lintian_counts.
lintian_clean() {  # DEB
  lintian --fail-on none --display-info --pedantic --show-overrides "$1" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian did not run"; }
  local errors warnings infos pedantic overridden
  errors=$(lintian_count E) warnings=$(lintian_count W) infos=$(lintian_count I)
  pedantic=$(lintian_count P) overridden=$(lintian_count O)
  if [ "$errors" != 0 ] || [ "$warnings" != 0 ] || [ "$infos" != 0 ]; then
    grep -E '^[EWI]: ' "$work/lintian.log" >&2
    fail "lintian on $(basename "$1"): $errors errors, $warnings warnings, $infos infos"
  fi
  lintian_counts="lintian $errors errors, $warnings warnings, $infos infos, $pedantic pedantic,"
  lintian_counts+=" $overridden overridden"
}
lintian_count() { grep -c "^$1: " "$work/lintian.log" || true; }
