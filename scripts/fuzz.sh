#!/bin/sh
# Fuzzes the block for a bounded time from the committed corpus, in the sanitizer build.
# A crash, a sanitizer report or a broken invariant fails the run and leaves the input that
# caused it in the build directory (crash-…); replay it with
#   <build-dir>/tests/fuzz/fuzz_alarmsplit <file>
# Usage: scripts/fuzz.sh [seconds] [build-dir]     (defaults: 60, build-sanitize)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-sanitize}

if [ ! -f "$build/CMakeCache.txt" ]; then
    sh scripts/sanitize.sh "$build"
elif ! grep -q '^FBD_BUILD_FUZZ:BOOL=ON$' "$build/CMakeCache.txt"; then
    echo "fuzz.sh: $build is not configured for fuzzing (scripts/sanitize.sh makes such a" \
        "build); name another folder" >&2
    exit 2
fi
cmake --build "$build" --target fuzz_alarmsplit

. scripts/sanitizer-options.sh
# New inputs go to the first directory, so the committed corpus stays as it is.
found="$build/fuzz-found"
mkdir -p "$found"
"$build/tests/fuzz/fuzz_alarmsplit" -max_total_time="$seconds" -max_len=1024 -timeout=30 \
    -artifact_prefix="$build/" -print_final_stats=1 "$found" tests/fuzz/corpus
