#!/bin/sh
# Installs what the project needs to build and test on Debian: a Qt 5 toolchain
# (moc, rcc, lupdate, lrelease), CMake, a compiler, binutils for nm, and the
# sanitizer, fuzzer and benchmark tooling, and a font with Chinese glyphs that Qt finds through
# fontconfig (fbd-editor's screenshots render without a display), Xvfb, the X server on which
# the editor's painting is tested, xdotool for the mouse wheel there, and QtNodes
# (libqnodeeditor-dev, with the Qt OpenGL development files its CMake package asks for), the
# node editor the editor's open is measured beside, and Qt SVG (libqt5svg5-dev), through which
# fbd-editor exports SVG. Installs only what is missing.
# Packages given as arguments are added, such as what building Qt from source needs.
set -eu

packages="cmake g++ make binutils python3 qtbase5-dev qtbase5-dev-tools qttools5-dev-tools qttools5-dev qttranslations5-l10n clang libclang-rt-14-dev libbenchmark-dev fontconfig fonts-wqy-microhei xvfb xdotool libqnodeeditor-dev libqt5opengl5-dev libqt5svg5-dev $*"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing" >&2
    echo "Run: sudo apt-get update && sudo apt-get install -y$missing" >&2
    exit 1
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
