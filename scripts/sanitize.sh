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

ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS UBSAN_OPTIONS
cd "$build"
ctest --output-on-failure --no-tests=error
