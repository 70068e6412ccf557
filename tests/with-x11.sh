#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) with a real window manager
# (openbox), then stops both. DISPLAY is set for the command; its exit status
# is this script's.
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

# Xvfb picks a free display number and writes it to the pipe.
exec 3> >(cat > "$work/display")
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
x_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "with-x11: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(tr -d '\n' < "$work/display")"
unset WAYLAND_DISPLAY
export GDK_BACKEND=x11

if [ "$wm" = 1 ]; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        echo "with-x11: the window manager did not start" >&2
        cat "$work/wm.log" >&2
        exit 1
    fi
fi

"$@"
