# Cross-builds for Windows x64 with Debian's MinGW-w64 (the posix-thread variant, which the
# Qt built by ../shared/qt-5.9.2/build.sh --windows links), and runs the Windows programs
# that ctest starts under Wine. Name the Windows Qt, and the installed package FbdHostApi when
# building a plug-in against it, with CMAKE_PREFIX_PATH. The plug-in entry points are generated
# at build time by an fbd-pluginmeta for this machine: the package's own, or the one
# FBD_PLUGINMETA_EXECUTABLE names (the host's own cross build must be handed one).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

# Libraries, headers and packages come from the MinGW tree and the Windows Qt only; programs,
# such as Qt's moc and rcc for this machine, from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
