#!/bin/sh
# Follows the Windows road of docs/writing-a-block-plugin.md as the guide writes it, its
# commands read from the guide: a copy of examples/ built against an installed Windows package
# and checked under Wine by the package's fbd-inspect through fbd-wine. The guide's first
# command, the package's install, is left out: PACKAGE holds one already (scripts/test-windows.sh
# installs its own Debug and Release builds there). Then the mistakes that configuring against
# the package refuses, each with the option that fixes it, and a missing DLL named.
# Usage: tests/installcheck/windowsroad.sh PACKAGE WINDOWS_QT WORK   (from the checkout's top)
set -eu
if [ $# -ne 3 ] || [ ! -d "$1/debug" ] || [ ! -d "$1/release" ]; then
    echo "usage: $0 PACKAGE WINDOWS_QT WORK, PACKAGE holding debug/ and release/" >&2
    exit 2
fi
package=$1
windows_qt=$2
work=$3
guide=docs/writing-a-block-plugin.md
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "windowsroad: $*" >&2
    exit 1
}

# The guide's road: the indented lines after its marker, up to the first line that is not.
awk '/^<!-- windows road -->$/ { on = 1; next }
     on && /^    / { print substr($0, 5); seen = 1; next }
     seen { exit }' "$guide" >"$work/guide.sh"
grep -q '^sh scripts/install-windows-package.sh /tmp/fbd-windows$' "$work/guide.sh" \
    || fail "$guide: no road that starts with the package's install after <!-- windows road -->"
sed -e '/^sh scripts\/install-windows-package.sh /d' -e "s|/tmp/fbd-windows|$package|g" \
    -e "s|/tmp/fbd-examples|$work/examples|g" -e "s|/opt/qt-5.9.2-mingw64|$windows_qt|g" \
    "$work/guide.sh" >"$work/road.sh"
sh -eux "$work/road.sh" >"$work/road.log" 2>&1 || {
    cat "$work/road.log"
    fail "the guide's road failed"
}
for expected in 'alarmfilterplugin.dll' 'passed          record-debug     debug' \
        '3 plug-ins checked: 3 passed, 0 failed'; do
    grep -qF -- "$expected" "$work/road.log" || {
        cat "$work/road.log"
        fail "expected \"$expected\" from the guide's road"
    }
done

# refused EXPECTED CMAKE_OPTION...: configuring the examples with these options fails, and
# the error names EXPECTED.
case_number=0
refused() {
    expected=$1
    shift
    case_number=$((case_number + 1))
    folder="$work/refused-$case_number"
    if cmake -S examples -B "$folder" "$@" >"$folder.log" 2>&1; then
        fail "configuring with $* succeeded"
    fi
    grep -qF -- "$expected" "$folder.log" || {
        cat "$folder.log"
        fail "configuring with $*: expected \"$expected\" in its error"
    }
}
debug_toolchain="$package/debug/lib/cmake/FbdHostApi/FbdMinGWToolchain.cmake"
release_toolchain="$package/release/lib/cmake/FbdHostApi/FbdMinGWToolchain.cmake"
# Built here for this machine, with Debian's compiler and Qt.
refused "-DCMAKE_TOOLCHAIN_FILE=$debug_toolchain" -DCMAKE_PREFIX_PATH="$package/debug"
refused "-DCMAKE_BUILD_TYPE=Debug" -DCMAKE_TOOLCHAIN_FILE="$debug_toolchain" \
    -DCMAKE_PREFIX_PATH="$package/debug;$windows_qt" -DCMAKE_BUILD_TYPE=Release
refused "-DCMAKE_BUILD_TYPE=Release" -DCMAKE_TOOLCHAIN_FILE="$release_toolchain" \
    -DCMAKE_PREFIX_PATH="$package/release;$windows_qt" -DCMAKE_BUILD_TYPE=Debug
# Another Qt first on the prefix path: Debian's Qt 5.15.
refused "-DQt5_DIR=$windows_qt/lib/cmake/Qt5" -DCMAKE_TOOLCHAIN_FILE="$debug_toolchain" \
    -DCMAKE_PREFIX_PATH="/usr/lib/x86_64-linux-gnu/cmake;$package/debug;$windows_qt"

# A program whose host library is not beside it nor on WINEPATH: Wine ends it with status 53,
# and fbd-wine lets the loader name the DLL and says what the status means.
mkdir "$work/lonely"
cp "$package/debug/bin/fbd-wine" "$package/debug/bin/fbd-inspect.exe" "$work/lonely/"
status=0
"$work/lonely/fbd-wine" fbd-inspect.exe --list >"$work/lonely.log" 2>&1 || status=$?
[ "$status" -eq 53 ] || fail "a missing DLL: status $status, expected 53"
for expected in 'libhostapi.dll' 'status 53, a DLL it needs was not found'; do
    grep -qF -- "$expected" "$work/lonely.log" || {
        cat "$work/lonely.log"
        fail "a missing DLL: expected \"$expected\""
    }
done
echo "windowsroad: passed"
