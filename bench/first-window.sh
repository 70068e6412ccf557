#!/usr/bin/env bash
# Inside with-x11.sh: starts letterfall from the PATH of ROOT (a root where the
# package is installed) on this display, twice: first with every cache cold
# (nothing of it has run in ROOT yet, and the machine's page cache is dropped
# unless KEEP_PAGE_CACHE=1), then again, warm. Prints, for each start, the
# milliseconds from its start until its first picture was copied to the
# window, until the window manager took the window in, and until the window
# was viewable on screen; then closes it.
#   first-window.sh ROOT COUNTER.so RUN
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/window/picture.sh"
root=$1 counter=$2 run=$3
cp "$counter" "$root/tmp/libscreen_counter.so"

now_ns() { date +%s%N; }
viewable() { xwininfo -id "$win" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# poll_ns COMMAND...: polls every 5 ms for at most 30 s; prints the time it first succeeded.
poll_ns() {
    local deadline=$(($(now_ms) + 30000))
    until "$@"; do
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.005
    done
    now_ns
}

one_start() {
    local label=$1 started managed shown first
    rm -f "$root/tmp/counts"
    started=$(now_ns)
    start_game chroot "$root" /usr/bin/env -i PATH=/usr/games:/usr/bin:/bin HOME=/root DISPLAY="$DISPLAY" \
        LD_PRELOAD=/tmp/libscreen_counter.so SCREEN_COUNTER_FILE=/tmp/counts /bin/sh -c 'exec letterfall'
    # poll_ns runs in a subshell: has_window sets win again here for viewable.
    if ! managed=$(poll_ns has_window) || ! has_window || ! shown=$(poll_ns viewable); then
        explain_stall "run $run, $label start: no window within 30 s"
        return 1
    fi
    wait_until 10 sh -c "[ \"\$(od -An -t u8 -j 24 -N 8 '$root/tmp/counts' 2>/dev/null | tr -d ' ')\" -gt 0 ]"
    first=$(od -An -t u8 -j 24 -N 8 "$root/tmp/counts" | tr -d ' ')
    printf 'run %s  %-5s  first picture %5d ms  taken in by the window manager %5d ms  viewable %5d ms\n' \
        "$run" "$label" $(((first - started) / 1000000)) $(((managed - started) / 1000000)) \
        $(((shown - started) / 1000000))
    close_game 5 "run $run, $label" >/dev/null
}

sync
if [ "${KEEP_PAGE_CACHE:-0}" != 1 ]; then echo 3 >/proc/sys/vm/drop_caches; fi
one_start cold && one_start warm
