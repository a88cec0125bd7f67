#!/bin/sh
# Runs a test program as the user "nobody" when started as root; exits 77
# (skipped) when that is not needed or not possible.
program=$1
shift
[ "$(id -u)" -eq 0 ] || exit 77
command -v runuser >/dev/null 2>&1 || exit 77
id nobody >/dev/null 2>&1 || exit 77
runuser -u nobody -- test -x "$program" || exit 77
scratch=$(mktemp -d)
chmod 0777 "$scratch"
trap 'rm -rf "$scratch"' EXIT
runuser -u nobody -- env HOME="$scratch" TMPDIR="$scratch" \
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" KORMEL_MODULE_DIR="${KORMEL_MODULE_DIR:-}" \
    "$program" "$@"
