#!/bin/sh
# Cross-builds the module, the host library, fbd-inspect and the Qt Test suites for Windows x64
# with Debian's MinGW-w64 against Qt 5.9.2 (built once from its source; see scripts/qt592.sh)
# and runs the suites under Wine. fbd-editor and its tests need Qt Widgets, which that Qt
# lacks. The build is Release, as that Qt is: Qt on Windows loads no debug plug-in into a
# release Qt, nor the reverse.
# Usage: scripts/test-windows.sh [build-dir]     (default: build-windows)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-windows}
. scripts/qt592.sh

sh scripts/install-deps.sh perl python3 g++-mingw-w64-x86-64-posix wine wine64
host_qt=$(qt592_install)
windows_qt=$(qt592_install --windows)
jobs=$(nproc 2>/dev/null || echo 2)

# The generator of the plug-in entry points runs at build time: it is built for this machine,
# against the same Qt release as the Windows build.
generator_build="$build-generator"
cmake -S . -B "$generator_build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$host_qt" \
    -DFBD_BUILD_TESTS=OFF -DFBD_BUILD_BENCH=OFF
cmake --build "$generator_build" --target fbd-pluginmeta --parallel "$jobs"

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/FbdMinGWToolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DFBD_WARNINGS_AS_ERRORS=ON -DCMAKE_PREFIX_PATH="$windows_qt" \
    -DFBD_PLUGINMETA_EXECUTABLE="$PWD/$generator_build/tools/pluginmeta/fbd-pluginmeta" \
    -DFBD_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$jobs"

# Windows finds DLLs beside a program and on its PATH: Qt's, the MinGW runtime's and the host
# library's. Qt finds its platform plug-ins through QT_PLUGIN_PATH.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="Z:$windows_qt/bin;Z:$runtime;Z:$pthread;Z:$PWD/$build/hostapi"
export WINEQT_PLUGIN_PATH="Z:$windows_qt/plugins"
export WINEPREFIX="$PWD/$build/wine"
export WINEDEBUG=-all
# No Mono and no Gecko: the first start would offer to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="
cd "$build"
ctest --output-on-failure --no-tests=error
