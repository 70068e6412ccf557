#!/usr/bin/env bash
# Inside a session of bench/measure (tests/with-x11.sh or with-wayland.sh):
# the time from exec to the first picture on the screen (bench/first_picture)
# of the game, the blank frame and, when given, the reference, in turns:
# STARTS rounds of one start each, in another order each round, after one
# start of each that is not counted (a session's first start also wakes the
# compositor). One record a start:
#   start ROUND DISPLAY PROGRAM MS
# Then the programs the game started, traced with strace from its exec
# until two seconds after its first picture:
#   programs DISPLAY letterfall STARTED FAILED
# STARTED counts the programs it or a process of its own ran (its own exec
# aside), FAILED the execs that found no program to run.
#   first-pictures.sh BUILD_FOLDER DISPLAY STARTS [REFERENCE]
set -u
build=$1 display=$2 starts=$3 reference=${4:-}
watcher=$build/bench/first_picture
# The screen: on Wayland, the X server the compositor draws into.
screen=${WESTON_X_DISPLAY:-$DISPLAY}
# Without GL, as the game runs by itself; set here rather than through env(1),
# so that every program is timed from its own exec.
export GDK_GL=${GDK_GL-disable}

programs=(letterfall blank_frame)
[ -n "$reference" ] && programs+=(reference)
# run PROGRAM [WATCHER OPTIONS...]: one start; prints its milliseconds.
run() {
    local program=$1
    shift
    case $program in
        letterfall) "$watcher" --screen "$screen" "$@" "$build/letterfall" ;;
        blank_frame) "$watcher" --screen "$screen" "$@" "$build/bench/blank_frame" ;;
        reference) "$watcher" --screen "$screen" "$@" "$reference" ;;
    esac
}

for program in "${programs[@]}"; do run "$program" >/dev/null; done
count=${#programs[@]}
for round in $(seq "$starts"); do
    for i in $(seq 0 $((count - 1))); do
        program=${programs[$(((i + round) % count))]}
        echo "start $round $display $program $(run "$program")"
    done
done

log=$(mktemp)
"$watcher" --screen "$screen" --keep 2000 strace -f -qq -e trace=execve -o "$log" \
    "$build/letterfall" >/dev/null
# A call that did not finish at once ends on its "resumed" line.
awk -v display="$display" '/execve/ && / = 0$/ { started++ } /execve/ && / = -1 / { failed++ }
    END { print "programs", display, "letterfall", started - 1, failed + 0 }' "$log"
rm -f "$log"
