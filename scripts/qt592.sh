# Sourced by the scripts that build against Qt 5.9.2, the Qt release of the block's real host.
# qt592_install [--windows] builds that Qt once from its source folder (a finished install is
# reused at once) and prints its prefix. The source folder is FBD_QT592_SOURCE if set, else
# ../shared/qt-5.9.2 beside the checkout, else /work/shared/qt-5.9.2; FBD_QT592_PREFIX and
# FBD_QT592_WINDOWS_PREFIX choose the install folders (by default /opt/qt-5.9.2 and
# /opt/qt-5.9.2-mingw64).

qt592_source() {
    if [ -n "${FBD_QT592_SOURCE:-}" ]; then
        candidates=$FBD_QT592_SOURCE
    else
        candidates="../shared/qt-5.9.2 /work/shared/qt-5.9.2"
    fi
    for dir in $candidates; do
        if [ -f "$dir/build.sh" ]; then
            (cd "$dir" && pwd)
            return 0
        fi
    done
    echo "Qt 5.9.2 source not found in: $candidates" >&2
    echo "Set FBD_QT592_SOURCE to the folder that holds its build.sh and qtbase-5.9.2.tar.xz." >&2
    return 1
}

qt592_install() {
    qt_source=$(qt592_source) || return 1
    if [ "${1:-}" = "--windows" ]; then
        set -- --windows ${FBD_QT592_WINDOWS_PREFIX:+"$FBD_QT592_WINDOWS_PREFIX"}
    else
        set -- ${FBD_QT592_PREFIX:+"$FBD_QT592_PREFIX"}
    fi
    echo "Qt 5.9.2: sh $qt_source/build.sh $* (seconds from its prebuilt install, minutes from source)" >&2
    out=$(sh "$qt_source/build.sh" "$@") || return 1
    echo "$out" | tail -n 1
}
