#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) with a real window manager
# (openbox), then stops both. DISPLAY is set for the command, and X_SERVER_PID,
# WM_PID and WM_LOG say where the server, the window manager and its log are;
# its exit status is this script's. The display is checked to be our own
# server's alone (see x-server.sh), before the command and after it.
# X_SCREEN, when set, is the screen's WIDTHxHEIGHTxDEPTH (800x600x24 else).
#   with-x11.sh [--no-wm] COMMAND [ARGS...]
set -u
wm=1
if [ "${1:-}" = "--no-wm" ]; then wm=0; shift; fi

work=$(mktemp -d)
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null && wait "$x_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "$0")/x-server.sh"
start_x_server "$work/xvfb.log" -screen 0 "${X_SCREEN:-800x600x24}" || exit 1
export DISPLAY=$x_display X_SERVER_PID=$x_pid
unset WAYLAND_DISPLAY
export GDK_BACKEND=x11

if [ "$wm" = 1 ]; then
    # openbox 3.6 takes the screen (and sets _NET_SUPPORTING_WM_CHECK) long
    # before its start-up ends, and X events that its start-up reads ahead
    # wait in its own queue, which its main loop does not look at, until
    # another event comes: a window mapped in that span is never taken in.
    # So wait for the command it runs once it has started, and only then let
    # anything map a window. --debug: its log tells which windows it took in,
    # for a test that times out.
    openbox --sm-disable --debug --startup "touch '$work/wm-started'" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    export WM_PID=$wm_pid WM_LOG=$work/wm.log
    for _ in $(seq 600); do
        [ -e "$work/wm-started" ] || ! kill -0 "$wm_pid" 2>/dev/null && break
        sleep 0.05
    done
    if [ ! -e "$work/wm-started" ]; then
        echo "with-x11: the window manager did not start within 30 s" >&2
        cat "$work/wm.log" >&2
        exit 1
    fi
    # The window manager that clients of $DISPLAY see must be ours.
    if [ "$(xprop -root _OPENBOX_PID 2>/dev/null)" != "_OPENBOX_PID(CARDINAL) = $wm_pid" ]; then
        echo "with-x11: FAILED: the window manager on $DISPLAY is not ours (process $wm_pid):" \
            "$(xprop -root _OPENBOX_PID 2>&1)" >&2
        exit 1
    fi
fi

"$@"
status=$?
# Had the server gone during the command, its display number would have been
# free for any other server to take.
if ! x_server_holds "$x_pid" "${DISPLAY#:}"; then
    echo "with-x11: FAILED: the X server of $DISPLAY (process $x_pid) ended or no longer holds its sockets" >&2
    exit 1
fi
exit "$status"
