#!/usr/bin/env bash
# The real program in a real X11 session (run inside with-x11.sh): its window,
# its name and icon for the desktop, its picture on screen as it changes,
# ticking on while minimized or flooded with repaints, and a clean end when
# the window manager closes it.
#   x11_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL DATA_FOLDER
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1
READ_PANEL=$2
data=$3

started=$(now_ms)
start_game "$exe"
# A cold first start (font and theme caches) can take a while.
if ! window_appears 30; then
    fail "no window appeared"
    check_quiet
    exit 1
fi

# The first picture, shot as soon as the window is there: the checks of the
# window below take a while on a loaded machine, and the first letter reaches
# the dead line about 1.5 s after the start.
shoot "$work/first-shot.png"

check_fixed_window
# Its own icon, carried by the window, in every size the project has.
check_icon_sizes "$data/icons" 16 24 32 48 64 128 256
check_window_class "$data/io.github.letterfall.Letterfall.desktop"

check_game_plays "$started" "$work/first-shot.png"
exp_now() { read_now && read -r _ exp _ <<<"$reading"; }

# Minimized, the game goes on at about the rate it had while visible.
exp_now; exp_a=$exp; ms_a=$reading_ms
sleep 3
exp_now; exp_b=$exp; ms_b=$reading_ms
visible_rate=$(exp_rate "$exp_a" "$ms_a" "$exp_b" "$ms_b")
minimized_for 3
wait_until 5 exp_now
minimized_rate=$(exp_rate "$exp_b" "$ms_b" "$exp" "$reading_ms")
echo "  EXP per second: visible $visible_rate, across the minimized span $minimized_rate"
check "ticks go on while minimized" at_least "$minimized_rate" "$(awk -v r="$visible_rate" 'BEGIN { print r / 2 }')"

# A storm of expose events: repaints advance the words too, and never stall the ticks.
exp_b=$exp; ms_b=$reading_ms
storm_end=$(($(now_ms) + 3000)); storms=0
while [ "$(now_ms)" -lt "$storm_end" ] && xrefresh; do storms=$((storms + 1)); done
check "alive after $storms whole-screen exposes" kill -0 "$pid"
wait_until 5 exp_now
storm_rate=$(exp_rate "$exp_b" "$ms_b" "$exp" "$reading_ms")
echo "  EXP per second during the storm: $storm_rate"
check "ticks go on through the storm" at_least "$storm_rate" "$(awk -v r="$visible_rate" 'BEGIN { print r / 2 }')"

close_game 1
check_quiet
check "nothing on stdout" test ! -s "$work/out"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
