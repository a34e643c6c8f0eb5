#!/bin/sh
# Cross-builds the module, the host library, fbd-inspect, the examples and the Qt Test suites
# for Windows x64 with Debian's MinGW-w64 against Qt 5.9.2 (see scripts/qt592.sh), twice: in
# Debug against Qt's debug libraries, the build the real host loads, and in Release against
# its release ones. Then runs every suite of both under Wine. Qt on Windows loads a plug-in
# only into a Qt of its own build type, so each build's tests also hand the other build's
# module to their fbd-inspect, which must refuse it before loading it. fbd-editor and its tests
# need Qt Widgets, which that Qt lacks.
# Last it follows the Windows road of docs/writing-a-block-plugin.md against these builds,
# installed (tests/installcheck/windowsroad.sh).
# Usage: scripts/test-windows.sh [build-dir]     (default: build-windows; Debug and Release
#                                                  are built in its folders debug/ and release/)
set -eu
cd "$(dirname "$0")/.."
mkdir -p "${1:-build-windows}"
build=$(cd "${1:-build-windows}" && pwd)
. scripts/qt592.sh
. scripts/windows-build.sh

sh scripts/install-deps.sh perl python3 g++-mingw-w64-x86-64-posix wine wine64
host_qt=$(qt592_install)
windows_qt=$(qt592_install --windows)
jobs=$(nproc 2>/dev/null || echo 2)

generator=$(windows_generator "$build" "$host_qt")
# Both builds exist before either suite runs: each loads the other's module.
windows_build "$build" debug Debug "$windows_qt" "$generator" -DFBD_WARNINGS_AS_ERRORS=ON \
    -DFBD_PEER_BUILD_DIR="$build/release"
windows_build "$build" release Release "$windows_qt" "$generator" -DFBD_WARNINGS_AS_ERRORS=ON \
    -DFBD_PEER_BUILD_DIR="$build/debug"

# Windows finds DLLs beside a program and on its PATH: Qt's, the MinGW runtime's and the host
# library's. Qt finds its platform plug-ins through QT_PLUGIN_PATH.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEQT_PLUGIN_PATH="Z:$windows_qt/plugins"
export WINEPREFIX="$build/wine"
export WINEDEBUG=-all
# No Mono and no Gecko: the first start would offer to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# One Wine server, and the services it starts, for all the tests that ctest runs side by side.
# A server that stops when its last program ends can be stopping as the next one connects
# ("recvmsg: Connection reset by peer"), and services started by a test hold its output open,
# so ctest would wait for them to end.
mkdir -p "$WINEPREFIX"
wineserver --persistent
trap 'wineserver --kill' EXIT
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
for folder in debug release; do
    # The two host libraries share a name: each suite sees its own build's only.
    export WINEPATH="Z:$windows_qt/bin;Z:$runtime;Z:$pthread;Z:$build/$folder/hostapi"
    (cd "$build/$folder" && ctest --output-on-failure --no-tests=error --parallel "$jobs")
done

# The guide's road for a plug-in author, against these builds installed as the package that
# scripts/install-windows-package.sh installs, with the Wine setup of a new shell: fbd-wine's.
for folder in debug release; do
    cmake --install "$build/$folder" --prefix "$build/package/$folder"
done
env -u WINEPATH -u WINEQT_PLUGIN_PATH -u WINEDEBUG -u WINEDLLOVERRIDES \
    sh tests/installcheck/windowsroad.sh "$build/package" "$windows_qt" "$build/road"
