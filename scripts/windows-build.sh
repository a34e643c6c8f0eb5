# Sourced, after scripts/qt592.sh, by the scripts that cross-build for Windows x64 with
# Debian's MinGW-w64 against Qt 5.9.2.
#
# windows_generator BUILD HOST_QT builds fbd-pluginmeta, the generator of the plug-in entry
# points, for this machine against the Linux Qt 5.9.2 in HOST_QT, installs it into
# BUILD/generator/installed and prints its path. It runs at build time, and the record it
# writes holds its own Qt version, which must be the Windows builds' release.
#
# windows_build BUILD FOLDER CONFIG WINDOWS_QT GENERATOR [CMAKE OPTION...] configures and builds
# the tree in BUILD/FOLDER for Windows x64 in CONFIG (Debug or Release) against WINDOWS_QT,
# handed GENERATOR. Installed, such a build holds that generator, the toolchain and fbd-wine.

# POSIX sh has no local variables: the functions' own are named windows_*.
windows_generator() {
    windows_generator_build="$1/generator"
    cmake -S . -B "$windows_generator_build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$2" -DBUILD_TESTING=OFF -DFBD_BUILD_BENCH=OFF >&2
    cmake --build "$windows_generator_build" --target fbd-pluginmeta \
        --parallel "$(nproc 2>/dev/null || echo 2)" >&2
    # The generator's folder alone: the rest of that build is never built.
    cmake -DCMAKE_INSTALL_PREFIX="$windows_generator_build/installed" \
        -P "$windows_generator_build/tools/pluginmeta/cmake_install.cmake" >&2
    echo "$windows_generator_build/installed/bin/fbd-pluginmeta"
}

windows_build() {
    windows_folder="$1/$2"
    windows_config=$3
    windows_qt_prefix=$4
    windows_generator_path=$5
    shift 5
    cmake -S . -B "$windows_folder" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/FbdMinGWToolchain.cmake" \
        -DCMAKE_BUILD_TYPE="$windows_config" -DCMAKE_PREFIX_PATH="$windows_qt_prefix" \
        -DFBD_PLUGINMETA_EXECUTABLE="$windows_generator_path" -DFBD_BUILD_BENCH=OFF "$@"
    cmake --build "$windows_folder" --parallel "$(nproc 2>/dev/null || echo 2)"
}
