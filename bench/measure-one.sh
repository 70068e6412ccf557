#!/usr/bin/env bash
# Runs one program on the current display (X11 or Wayland) for a fixed wall
# time and prints one line of figures. Used by bench/measure.
#   measure-one.sh LABEL COUNTER SECONDS PROGRAM
# COUNTER: the screen counter to preload (bench/ScreenCounter.cpp), or "wine"
# for a Windows build with its counter linked in (bench/msw/ScreenCounter.cpp),
# which then runs under Wine (tests/wine.sh, inside tests/with-wine.sh); a
# second line then gives the CPU that the prefix's wineserver spent per tick
# of the program, which a Windows kernel would spend in its place.
set -u
label=$1 counter=$2 seconds=$3 program=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
counts() { od -An -t u8 -N 40 "$work/counts" | tr -s ' \n' ' '; }
now_ns() { date +%s%N; }
# The first window the window manager manages for the program, on X11.
has_window() { wmctrl -lp 2>/dev/null | awk -v pid="$pid" '$3 == pid { found = 1 } END { exit !found }'; }
# The wineserver of this Wine prefix, found by its program and its prefix.
wineserver_pid() {
    local proc
    for proc in /proc/[0-9]*; do
        case $(readlink "$proc/exe" 2>/dev/null) in */wineserver*) ;; *) continue ;; esac
        tr '\0' '\n' <"$proc/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            { echo "${proc#/proc/}"; return; }
    done
}

started=$(now_ns)
if [ "$counter" = wine ]; then
    # Wine's Z: drive is the root of this machine's files.
    SCREEN_COUNTER_FILE=Z:$work/counts "$here/../tests/wine.sh" "$program" >/dev/null 2>"$work/err" &
else
    LD_PRELOAD=$counter SCREEN_COUNTER_FILE=$work/counts "$program" >/dev/null 2>"$work/err" &
fi
pid=$!
window_ms=-
if [ -z "${WAYLAND_DISPLAY:-}" ]; then
    for _ in $(seq 300); do
        has_window && { window_ms=$((($(now_ns) - started) / 1000000)); break; }
        sleep 0.01
    done
fi
sleep 3  # warm-up: start-up and the field filling are not what is measured
server=
[ "$counter" = wine ] && server=$(wineserver_pid)
read -r memory1 client1 paint1 first_ns ticks1 <<<"$(counts)"
cpu1=$(cpu_ticks "$pid") t1=$(now_ns)
[ -n "$server" ] && server1=$(cpu_ticks "$server")
sleep "$seconds"
read -r memory2 client2 paint2 _ ticks2 <<<"$(counts)"
cpu2=$(cpu_ticks "$pid") t2=$(now_ns)
[ -n "$server" ] && server2=$(cpu_ticks "$server")
peak_kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")

awk -v label="$label" -v t=$((ticks2 - ticks1)) -v m=$((memory2 - memory1)) \
    -v s=$((client2 + paint2 - client1 - paint1)) \
    -v cpu=$((cpu2 - cpu1)) -v hz="$hz" -v ns=$((t2 - t1)) -v first=$((first_ns - started)) \
    -v window="$window_ms" -v peak="$peak_kib" 'BEGIN {
    secs = ns / 1e9; cpus = cpu / hz
    printf "%-30s %7.1f %6.1f %6.1f %6.1f%% %8.3f %6.0f %6s %7.1f\n", label, t / secs, s / secs,
        m / secs, 100 * cpus / secs, (t ? 1000 * cpus / t : 0), first / 1e6, window, peak / 1024
}'
if [ -n "$server" ]; then
    awk -v label="  + its wineserver" -v t=$((ticks2 - ticks1)) -v cpu=$((server2 - server1)) \
        -v hz="$hz" -v ns=$((t2 - t1)) 'BEGIN {
        secs = ns / 1e9; cpus = cpu / hz
        printf "%-30s %7s %6s %6s %6.1f%% %8.3f\n", label, "", "", "", 100 * cpus / secs,
            (t ? 1000 * cpus / t : 0)
    }'
fi
[ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err" >&2
exit 0
