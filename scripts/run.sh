#!/bin/sh
# Sets up a fresh machine, builds everything and runs fbd-inspect on an example: a new
# alarm split block, then one with two outputs and "4-优先级ID" chosen for output 2.
set -eu
cd "$(dirname "$0")/.."

sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)"
inspect=build/tools/inspect/app/fbd-inspect
echo
echo "===== before: a new block ====="
"$inspect" --block alarmsplit
echo "===== after: fbd-inspect --block alarmsplit OutputNum=2 OutputData2=4-优先级ID ====="
"$inspect" --block alarmsplit OutputNum=2 OutputData2=4-优先级ID
