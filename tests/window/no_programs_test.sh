#!/usr/bin/env bash
# The game starts no other program (run inside with-x11.sh or
# with-wayland.sh): traced with strace from its exec through its first
# picture, its first EXP and its end, neither it nor any process of its own
# runs or even tries to run any program but the game itself. It runs with a
# session bus, as in a desktop session: without one, GTK's accessibility
# bridge and GLib would look for dbus-launch to start one. The bus is a
# private one that offers no services, so that nothing is started on the
# game's behalf either. (GTK's accessibility bridge says on stderr that it
# finds no accessibility bus there: what the game prints is checked by the
# other tests, which run it as they always do.)
#   no_programs_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL
set -u
here=$(cd "$(dirname "$0")" && pwd)
# On an output at a scale (WESTON_SCALE), the lines are placed as the loaded
# library needs, which is found out in the game's first pass.
PICTURE_SCALE=${WESTON_SCALE:-1}
. "$here/picture.sh"
exe=$1
READ_PANEL=$2
trap 'kill "${pid:-}" "${game:-}" "${bus:-}" 2>/dev/null; rm -rf "$work"' EXIT

cat >"$work/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=1 >"$work/bus-address" \
    2>"$work/bus-log" &
bus=$!
if ! wait_until 10 test -s "$work/bus-address"; then
    fail "a session bus of the test's own"
    exit 1
fi

address=$(head -1 "$work/bus-address")
start_game env DBUS_SESSION_BUS_ADDRESS="$address" strace -f -qq -e trace=execve -o "$work/execs" "$exe"
# strace runs the game as its child: the game's own process is the one
# whose exec comes first.
wait_until 10 test -s "$work/execs"
game=$(awk 'NR == 1 { print $1 }' "$work/execs")

if ! wait_until 30 find_picture; then
    explain_stall "no picture of the game on screen after 30 s"
    fail "no picture with a whole band on screen within 30 s"
    exit 1
fi
pass "a first picture"
# The first letter reaches the dead line about 1.5 s after the start.
some_exp() {
    shoot_from_screen "$work/now.png" &&
        reading=$(panel_reader --scale="$PICTURE_SCALE" "$work/now.png" 0 0) &&
        [ "$(cut -d' ' -f2 <<<"$reading")" -gt 0 ]
}
check "EXP counts the letters that reach the dead line" wait_until 15 some_exp

# Closed as its user closes it: through the window manager on X11; on
# Wayland, where nothing here can, by the signal a session sends at its end.
win=$(wmctrl -lp 2>/dev/null | awk -v pid="$game" '$3 == pid { print $1; exit }')
if [ -z "${WAYLAND_DISPLAY:-}" ] && [ -n "$win" ]; then
    wmctrl -i -c "$win"
else
    kill -TERM "$game"
fi
check "the game ends" wait_until 10 ended
wait "$pid"

execs=$(grep -c 'execve' "$work/execs")
check "one exec, the game's own (seen: $execs)" test "$execs" -eq 1
ran_the_game() {
    awk -v game="$game" -v exe="$exe" '$1 == game && index($0, "execve(\"" exe "\"") && / = 0$/ { found = 1 }
        END { exit !found }' "$work/execs"
}
check "that exec ran the game" ran_the_game
grep 'execve' "$work/execs" | tail -n +2 | head -20 | sed 's/^/  also: /'

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
