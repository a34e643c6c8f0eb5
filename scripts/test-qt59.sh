#!/bin/sh
# Builds Qt 5.9.2, the Qt release of the block's real host, from its source once (see
# scripts/qt592.sh for where it is looked for), then builds everything against it, the
# benchmarks included, in Debug with warnings as errors and runs the whole test suite. Debian's
# Qt 5.15 stays the default build; this one proves the same sources build and pass on the
# host's Qt.
# Usage: scripts/test-qt59.sh [build-dir]     (default: build-qt59)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-qt59}
. scripts/qt592.sh

sh scripts/install-deps.sh perl python3
qt=$(qt592_install)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DFBD_WARNINGS_AS_ERRORS=ON \
    -DFBD_BUILD_BENCH=ON -DCMAKE_PREFIX_PATH="$qt"
cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)"

# This Qt has no fontconfig and reads its fonts from one folder: the one with Chinese glyphs.
export QT_QPA_FONTDIR="${QT_QPA_FONTDIR:-/usr/share/fonts/truetype/wqy}"
cd "$build"
ctest --output-on-failure --no-tests=error --parallel "$(nproc 2>/dev/null || echo 2)"
