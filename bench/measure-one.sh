#!/usr/bin/env bash
# Runs one program on the current display (X11 or Wayland) for a fixed wall
# time and prints one line of figures. Used by bench/measure.
#   measure-one.sh LABEL SCREEN_COUNTER.so SECONDS PROGRAM
set -u
label=$1 counter=$2 seconds=$3 program=$4
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
counts() { od -An -t u8 -N 40 "$work/counts" | tr -s ' \n' ' '; }
now_ns() { date +%s%N; }

started=$(now_ns)
LD_PRELOAD=$counter SCREEN_COUNTER_FILE=$work/counts "$program" >/dev/null 2>"$work/err" &
pid=$!
sleep 3  # warm-up: start-up and the field filling are not what is measured
read -r memory1 client1 paint1 first_ns ticks1 <<<"$(counts)"
cpu1=$(cpu_ticks) t1=$(now_ns)
sleep "$seconds"
read -r memory2 client2 paint2 _ ticks2 <<<"$(counts)"
cpu2=$(cpu_ticks) t2=$(now_ns)
peak_kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")

awk -v label="$label" -v t=$((ticks2 - ticks1)) -v m=$((memory2 - memory1)) \
    -v s=$((client2 + paint2 - client1 - paint1)) \
    -v cpu=$((cpu2 - cpu1)) -v hz="$hz" -v ns=$((t2 - t1)) -v first=$((first_ns - started)) \
    -v peak="$peak_kib" 'BEGIN {
    secs = ns / 1e9; cpus = cpu / hz
    printf "%-30s %7.1f %6.1f %6.1f %6.1f%% %8.3f %6.0f %7.1f\n", label, t / secs, s / secs,
        m / secs, 100 * cpus / secs, (t ? 1000 * cpus / t : 0), first / 1e6, peak / 1024
}'
[ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err" >&2
exit 0
