#!/usr/bin/env bash
# Runs a command against a real Wayland compositor: weston, drawing with its
# pixman renderer into a window of a private X server (Xvfb), so that its
# output can be photographed from the X root window. For the command,
# WAYLAND_DISPLAY names weston's socket, GDK_BACKEND=wayland,
# WESTON_X_DISPLAY names the X server to photograph, WESTON_PID is
# weston's process and WESTON_LOG its log. Stops everything after.
# WESTON_SCALE, when set, is the output's scale: its window on the X server is
# 640 x 480 times that (X_SCREEN must hold it, and more: the X pointer is
# kept outside it). WESTON_RENDERER=gl draws with
# weston's GL renderer (Mesa's, in software) instead of pixman, for
# bench/measure to compare the two.
#   with-wayland.sh COMMAND [ARGS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)

run_weston() {
    local runtime socket
    runtime=$(mktemp -d)
    chmod 0700 "$runtime"
    socket="letterfall-test-$$"
    local renderer=--use-pixman
    [ "${WESTON_RENDERER:-pixman}" = gl ] && renderer=
    XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so ${renderer:+"$renderer"} \
        --socket="$socket" --width=640 --height=480 --scale="${WESTON_SCALE:-1}" \
        --idle-time=0 \
        >"$runtime/weston.log" 2>&1 &
    local weston_pid=$!
    for _ in $(seq 150); do
        [ -S "$runtime/$socket" ] && break
        sleep 0.1
    done
    if [ ! -S "$runtime/$socket" ]; then
        echo "with-wayland: weston did not start" >&2
        cat "$runtime/weston.log" >&2
        kill "$weston_pid" 2>/dev/null
        rm -rf "$runtime"
        return 1
    fi
    # The X pointer away from weston's window, into the screen's far corner:
    # weston draws its pointer over what it shows, and a client's cursor is
    # GTK's to load, whose theme lacks some sizes at some scales.
    xdotool mousemove 100000 100000
    local status
    WESTON_PID=$weston_pid WESTON_LOG="$runtime/weston.log" WESTON_X_DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
        GDK_BACKEND=wayland DISPLAY= "$@"
    status=$?
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
    return "$status"
}

if [ "${1:-}" = "--inside-x" ]; then
    shift
    run_weston "$@"
    exit $?
fi
exec "$here/with-x11.sh" --no-wm "$0" --inside-x "$@"
