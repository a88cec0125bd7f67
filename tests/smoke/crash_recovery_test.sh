#!/bin/sh
# The recovery copy after a crash, with the real program in Xvfb: open a
# show, change it (Ctrl+D duplicates the slide on view), wait for the copy,
# kill the program with SIGKILL, start it again, answer "Ja" (Return) to
# the recovery question, save the recovered show under a new name and
# compare it with the copy the killed program wrote. A clean end removes
# the copy. The user's data and settings folders point into a temporary
# folder, and KORMEL_RECOVERY_INTERVAL_MS shortens the minute between copies.
set -u
program=$1

if [ -z "${KORMEL_RECOVERY_INNER:-}" ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool fehlt (scripts/install-deps installiert es)" >&2
            exit 1
        fi
    done
    KORMEL_RECOVERY_INNER=1 exec xvfb-run -a -n $((500 + $$ % 300)) \
        -s "-screen 0 1280x1024x24" "$0" "$@"
fi

unset QT_QPA_PLATFORM
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config"
export HOME="$work/home"
mkdir -p "$HOME"
export KORMEL_RECOVERY_INTERVAL_MS=200
copy="$XDG_DATA_HOME/Kormel/Kormel/wiederherstellung-1.dia"
log="$work/log"

fail() {
    echo "$1" >&2
    command -v import >/dev/null 2>&1 && [ -n "${KORMEL_RECOVERY_SHOT:-}" ] && import -window root "$KORMEL_RECOVERY_SHOT"
    cat "$log" >&2
    ls -la "$XDG_DATA_HOME/Kormel/Kormel" >&2
    exit 1
}

# Waits until a visible window whose name matches $1 exists; prints its id.
# The names are compared by grep: xdotool's own matching misses names with
# letters beyond ASCII ("Öffnen") where the C library has no UTF-8 locale.
await_window() {
    tries=0
    while [ $tries -lt 300 ]; do
        found=""
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
            if xdotool getwindowname "$id" 2>/dev/null | grep -Eq -- "$1"; then
                found=$id
            fi
        done
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    return 1
}

type_into() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.5
    xdotool type --delay 20 "$2"
    sleep 0.3
    xdotool key Return
}

# A show of two slides on this screen's size, so nothing is scaled.
show="$work/zwei.dia"
{
    printf '1280\r\n1024\r\n"C:\\Musik"\r\n'
    for name in eins zwei; do
        printf '"%s/%s.png"\r\n10\r\n20\r\n"0"\r\n100\r\n80\r\n100\r\n3000\r\n"Kein"\r\n' \
            "$work" "$name"
        printf '"%s"\r\n14\r\n"16777215"\r\n"Unten"\r\n"Arial"\r\n14\r\n"0"\r\n"0"\r\n"0"\r\n' \
            "$name"
        printf '"%s.png"\r\n' "$name"
    done
} >"$show"

# First run: open, change, wait for the copy, kill.
"$program" >"$log" 2>&1 &
pid=$!
editor=$(await_window '^Kormel$') || fail "Kein Fenster \"Kormel\" erschienen."
xdotool windowfocus --sync "$editor" 2>/dev/null || xdotool windowfocus "$editor"
sleep 0.5
xdotool key --clearmodifiers ctrl+o
dialog=$(await_window '^Öffnen$') || fail "Der Dialog \"Öffnen\" erschien nicht."
type_into "$dialog" "$show"
await_window '^Kormel \[' >/dev/null || fail "Die Show wurde nicht geöffnet."
sleep 0.5
xdotool windowfocus --sync "$editor" 2>/dev/null || xdotool windowfocus "$editor"
xdotool key --clearmodifiers ctrl+d
tries=0
while [ ! -s "$copy" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
[ -s "$copy" ] || fail "Keine Wiederherstellungskopie in $copy."
sleep 0.5
kill -9 "$pid"
wait "$pid" 2>/dev/null
pid=""
cp "$copy" "$work/kopie.dia"
lines=$(tr -cd '\n' <"$work/kopie.dia" | wc -c)
[ "$lines" -eq 60 ] || fail "Die Kopie hat $lines Zeilen statt 60 (drei Dias)."

# Second run: the question, "Ja", save as, compare.
"$program" >"$log" 2>&1 &
pid=$!
# The editor comes first, then the question box, both named "Kormel".
tries=0
question=""
while [ -z "$question" ] && [ $tries -lt 300 ]; do
    question=$(xdotool search --onlyvisible --name '^Kormel$' 2>/dev/null | sed -n 2p)
    [ -n "$question" ] || { sleep 0.1; tries=$((tries + 1)); }
done
[ -n "$question" ] || fail "Keine Frage nach der Wiederherstellung."
xdotool windowfocus --sync "$question" 2>/dev/null || xdotool windowfocus "$question"
sleep 0.5
xdotool key Return
# A modified, unnamed show: the title carries the modified mark.
editor=$(await_window '^Kormel\*$') || fail "Die Show kam nicht als geänderte Show zurück."
xdotool windowfocus --sync "$editor" 2>/dev/null || xdotool windowfocus "$editor"
sleep 0.3
xdotool key --clearmodifiers ctrl+a
dialog=$(await_window '^Speichern unter$') || fail "Der Dialog \"Speichern unter\" erschien nicht."
type_into "$dialog" "$work/zurueck.dia"
await_window '^Kormel \[' >/dev/null || fail "Die Show wurde nicht gespeichert."
cmp "$work/kopie.dia" "$work/zurueck.dia" || fail "Die gerettete Show weicht von der Kopie ab."
[ ! -e "$copy" ] || fail "Nach dem Speichern liegt noch eine Kopie da."

xdotool windowfocus --sync "$editor" 2>/dev/null || xdotool windowfocus "$editor"
xdotool key --clearmodifiers ctrl+e
tries=0
while kill -0 "$pid" 2>/dev/null && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+E hat das Programm nicht beendet."
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "Das Programm endete mit dem Code $status."
[ ! -e "$copy" ] || fail "Nach einem sauberen Ende liegt noch eine Kopie da."
echo "Nach SIGKILL wiederhergestellt, gespeichert und gleich der Kopie."
