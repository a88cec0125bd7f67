#!/bin/sh
# Starts the program in Xvfb, waits for its window "Kormel", presses Ctrl+E
# and expects the program to end by itself with exit code 0.
set -u
program=$1

if [ -z "${KORMEL_SMOKE_INNER:-}" ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool fehlt (scripts/install-deps installiert es)" >&2
            exit 1
        fi
    done
    # -a looks for a free display from the start number on; starting apart
    # from other X tests that run at the same time keeps them from racing
    # for the same number.
    KORMEL_SMOKE_INNER=1 exec xvfb-run -a -n $((200 + $$ % 300)) -s "-screen 0 1280x1024x24" \
        "$0" "$@"
fi

unset QT_QPA_PLATFORM
# Leak reports at exit come from the toolkit's caches, not from the program.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$program" >"$log" 2>&1 &
pid=$!

window=""
tries=0
while [ -z "$window" ] && [ $tries -lt 600 ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "Das Programm endete, bevor sein Fenster erschien:" >&2
        cat "$log" >&2
        exit 1
    fi
    window=$(xdotool search --onlyvisible --name '^Kormel$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || { sleep 0.1; tries=$((tries + 1)); }
done
if [ -z "$window" ]; then
    echo "Kein Fenster \"Kormel\" erschienen." >&2
    kill "$pid" 2>/dev/null
    cat "$log" >&2
    exit 1
fi

xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.5
xdotool key --clearmodifiers ctrl+e

tries=0
while kill -0 "$pid" 2>/dev/null && [ $tries -lt 300 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Ctrl+E hat das Programm nicht beendet." >&2
    kill "$pid" 2>/dev/null
    cat "$log" >&2
    exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "Das Programm endete mit dem Code $status:" >&2
    cat "$log" >&2
    exit 1
fi
echo "Fenster $window gefunden, mit Ctrl+E beendet, Code 0."
