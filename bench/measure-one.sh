#!/usr/bin/env bash
# Runs one program on the current display (X11 or Wayland) for a fixed wall
# time and prints one record of what it counted, for bench/report.py:
#   LABEL... seconds ticks pictures passes program_ns xvfb_ns weston_ns wineserver_ns first_ms window_ms rss_kib pss_kib peak_kib
# (LABEL's words first, then the figures, separated by blanks; "-" where a
# figure does not apply). Memory is the program's at the end of the measured
# time: resident (RSS), its proportional share, which splits each page shared
# with other processes among them (PSS), and the peak resident memory of its
# whole run. CPU is in nanoseconds on a CPU over the measured
# time: the program's, its X server's (X_SERVER_PID, the Xvfb of the session:
# on Wayland the one weston draws into), the compositor's (WESTON_PID, with
# the clients weston starts itself: its shell and its keyboard) and, under
# Wine, the prefix's wineserver's, which a Windows kernel would spend in its
# place.
#   measure-one.sh LABEL COUNTER SECONDS PROGRAM [ARGS...]
# COUNTER: the screen counter to preload (bench/ScreenCounter.cpp), or "wine"
# for a Windows build with its counter linked in (bench/msw/ScreenCounter.cpp),
# which then runs under Wine (tests/wine.sh, inside tests/with-wine.sh).
# With MEASURE_BARRIER=DIR and MEASURE_PARTIES=N it waits, once warmed up,
# until N runs have said so in DIR, so that runs in other sessions measure
# the same span of time.
set -u
label=$1 counter=$2 seconds=$3
shift 3
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# Time on a CPU in nanoseconds of the processes given by id, all their
# threads: finer than the 10 ms clock ticks of /proc/PID/stat, which would be
# most of a display server's share over a few seconds.
cpu_ns() {
    [ $# -gt 0 ] || { echo -; return; }
    local id files=()
    for id; do files+=(/proc/"$id"/task/*/schedstat); done
    cat "${files[@]}" 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f\n", ns }'
}
# A process and its children, by their ids, on one line.
with_children() {
    [ -n "$1" ] || return 0
    # The command's name in /proc/PID/stat is in parentheses and may hold blanks.
    awk -v parent="$1" 'BEGIN { printf "%s", parent }
        { sub(/.*\) /, "") } $2 == parent { split(FILENAME, path, "/"); printf " %s", path[3] }
        END { print "" }' /proc/[0-9]*/stat 2>/dev/null
}
# A program that never draws (the blank frame) leaves no counts: all zero.
counts() {
    if [ -s "$work/counts" ]; then
        od -An -t u8 -N 40 "$work/counts" | tr -s ' \n' ' '
    else
        echo 0 0 0 0 0
    fi
}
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
servers_ns() {
    echo "$(cpu_ns ${X_SERVER_PID:+"$X_SERVER_PID"}) $(cpu_ns "${compositor[@]}")" \
        "$(cpu_ns ${wineserver:+"$wineserver"})"
}
wait_for_parties() {
    [ -n "${MEASURE_BARRIER:-}" ] || return 0
    touch "$MEASURE_BARRIER/ready.$$"
    local deadline=$(($(date +%s) + 60))
    until [ "$(find "$MEASURE_BARRIER" -name 'ready.*' | wc -l)" -ge "${MEASURE_PARTIES:-1}" ]; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            echo "measure-one: $label: the other runs were not ready within 60 s; measuring alone" >&2
            return 0
        fi
        sleep 0.005
    done
}

started=$(now_ns)
if [ "$counter" = wine ]; then
    # Wine's Z: drive is the root of this machine's files.
    SCREEN_COUNTER_FILE=Z:$work/counts "$here/../tests/wine.sh" "${program[@]}" >/dev/null 2>"$work/err" &
else
    LD_PRELOAD=$counter SCREEN_COUNTER_FILE=$work/counts "${program[@]}" >/dev/null 2>"$work/err" &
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
wineserver=
[ "$counter" = wine ] && wineserver=$(wineserver_pid)
read -ra compositor <<<"$(with_children "${WESTON_PID:-}")"
wait_for_parties
read -r memory1 client1 paint1 first_ns ticks1 <<<"$(counts)"
read -r xvfb1 weston1 wine1 <<<"$(servers_ns)"
cpu1=$(cpu_ns "$pid") t1=$(now_ns)
sleep "$seconds"
read -r memory2 client2 paint2 _ ticks2 <<<"$(counts)"
read -r xvfb2 weston2 wine2 <<<"$(servers_ns)"
cpu2=$(cpu_ns "$pid") t2=$(now_ns)
read -r rss_kib peak_kib < <(awk '/^VmRSS:/ { rss = $2 } /^VmHWM:/ { peak = $2 }
    END { print rss, peak }' "/proc/$pid/status")
pss_kib=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")

difference() { if [ "$1" = - ]; then echo -; else echo $(($2 - $1)); fi; }
first_ms=-
[ "$first_ns" -gt 0 ] && first_ms=$(((first_ns - started) / 1000000))
echo "$label" $(((t2 - t1) / 1000))e-6 $((ticks2 - ticks1)) $((client2 + paint2 - client1 - paint1)) \
    $((memory2 - memory1)) $((cpu2 - cpu1)) "$(difference "$xvfb1" "$xvfb2")" \
    "$(difference "$weston1" "$weston2")" "$(difference "$wine1" "$wine2")" \
    "$first_ms" "$window_ms" "$rss_kib" "$pss_kib" "$peak_kib"
[ -s "$work/err" ] && sed "s/^/  $label stderr: /" "$work/err" >&2
exit 0
