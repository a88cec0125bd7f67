#!/bin/sh
# The real program in a real X server with a screen reader's view of it:
# an AT-SPI bus in a D-Bus session of its own, walked by at_spi_test.py.
set -u
program=$1
here=$(dirname "$0")

if [ -z "${KORMEL_AT_SPI_INNER:-}" ]; then
    for tool in xvfb-run xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool fehlt (scripts/install-deps installiert es)" >&2
            exit 1
        fi
    done
    if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "python3-pyatspi fehlt (scripts/install-deps installiert es)" >&2
        exit 1
    fi
    KORMEL_AT_SPI_INNER=1 exec xvfb-run -a -n $((500 + $$ % 300)) -s "-screen 0 1280x1024x24" \
        dbus-run-session -- "$0" "$@"
fi

unset QT_QPA_PLATFORM
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null' EXIT
sleep 1
/usr/bin/python3 "$here/at_spi_test.py" "$program"
