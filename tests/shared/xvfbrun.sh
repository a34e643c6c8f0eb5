#!/bin/sh
# Usage: xvfbrun.sh PROGRAM [ARGS...]
# Runs a test program on an X server of its own. Xvfb picks a display number that is free
# and reports it through -displayfd once it accepts clients, so parallel runs never meet.
set -eu
command -v Xvfb >/dev/null || { echo "xvfbrun: Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 1; }
work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "xvfbrun: Xvfb did not start:" >&2
        cat "$work/log" >&2
        exit 1
    fi
    sleep 0.1
done
# Under AddressSanitizer: libxkbcommon-x11 hands strndup() names that end at the bound, not
# at a NUL, which is allowed but which the strict string checks report.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
    export ASAN_OPTIONS
fi
status=0
# The widgets paint in software; without GL, Qt loads no GLX driver for them.
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none "$@" \
    || status=$?
exit "$status"
