#!/bin/sh
# Sets up a fresh machine, builds the module and shows the metadata a host reads from it.
set -eu
cd "$(dirname "$0")/.."

sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)"
plugin="$PWD/build/fbdplugins/libalarmsplitplugin.so"
/usr/lib/qt5/bin/qtplugininfo --full-json "$plugin"
