#!/bin/sh
# Builds the Windows x64 package FbdHostApi with Debian's MinGW-w64 against Qt 5.9.2 (see
# scripts/qt592.sh) and installs it twice: the Debug build into PREFIX/debug, the build the
# real host loads, and the Release build into PREFIX/release. Qt on Windows loads a plug-in only
# into a Qt of its own build type. Each holds the host library, the module, the example
# blocks, fbd-inspect, the toolchain file, fbd-pluginmeta for this machine (built against the
# Linux Qt 5.9.2), which fbd_add_block_plugin_entry() runs in a cross build, and fbd-wine,
# which runs the package's programs under Wine. See docs/writing-a-block-plugin.md.
# Usage: scripts/install-windows-package.sh PREFIX [build-dir]
#                                         (default: build-windows-package in the checkout)
set -eu
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ -z "$1" ]; then
    echo "usage: $0 PREFIX [build-dir]" >&2
    exit 2
fi
mkdir -p "$1"
prefix=$(cd "$1" && pwd)
if [ ! -w "$prefix" ]; then
    echo "$0: $prefix: not writable" >&2
    exit 1
fi
if [ $# -eq 2 ]; then
    mkdir -p "$2"
    build=$(cd "$2" && pwd)
fi
cd "$(dirname "$0")/.."
build=${build:-$PWD/build-windows-package}
. scripts/qt592.sh
. scripts/windows-build.sh

sh scripts/install-deps.sh perl python3 g++-mingw-w64-x86-64-posix wine wine64
host_qt=$(qt592_install)
windows_qt=$(qt592_install --windows)
generator=$(windows_generator "$build" "$host_qt")
for config in Debug Release; do
    folder=$(echo "$config" | tr '[:upper:]' '[:lower:]')
    windows_build "$build" "$folder" "$config" "$windows_qt" "$generator" -DBUILD_TESTING=OFF
    cmake --install "$build/$folder" --prefix "$prefix/$folder"
done
echo "Installed the Windows package into $prefix/debug (Debug) and $prefix/release (Release)."
echo "Build a block plug-in for the host with:"
echo "  cmake -S SOURCE -B BUILD -DCMAKE_TOOLCHAIN_FILE=$prefix/debug/lib/cmake/FbdHostApi/FbdMinGWToolchain.cmake \\"
echo "      -DCMAKE_PREFIX_PATH=\"$prefix/debug;$windows_qt\""
