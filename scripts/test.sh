#!/bin/sh
# Sets up a fresh machine, builds everything in Debug, the benchmarks included, and runs the whole
# test suite.
# Usage: scripts/test.sh [build-dir]     (default: build)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}

sh scripts/install-deps.sh
# CI holds the project to a warning-free build.
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DFBD_WARNINGS_AS_ERRORS=$werror \
    -DFBD_BUILD_BENCH=ON
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)"
cd "$build"
ctest --output-on-failure --no-tests=error --parallel "$(nproc 2>/dev/null || echo 2)"
