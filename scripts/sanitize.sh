#!/bin/sh
# Builds everything with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer in a second build directory and runs the whole test suite
# there. Any sanitizer report fails the test that caused it.
# Usage: scripts/sanitize.sh [build-dir]     (default: build-sanitize)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}

sh scripts/install-deps.sh
werror=OFF
[ -n "${CI:-}" ] && werror=ON
# -O1, as the sanitizers' own documentation advises, keeps the instrumented suite quick while
# reports still point at source lines.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DFBD_SANITIZE=address,undefined -DFBD_BUILD_FUZZ=ON -DFBD_BUILD_BENCH=OFF \
    -DFBD_WARNINGS_AS_ERRORS=$werror
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)"

. scripts/sanitizer-options.sh
cd "$build"
ctest --output-on-failure --no-tests=error --parallel "$(nproc 2>/dev/null || echo 2)"
