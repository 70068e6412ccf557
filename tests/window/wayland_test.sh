#!/usr/bin/env bash
# The real program under a real Wayland compositor (run inside
# with-wayland.sh): the whole picture on screen, the letters moving, the
# panel counting, and a clean end when the compositor goes away.
# Screenshots are of the X screen that weston draws into.
#   wayland_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL DESKTOP_ENTRY
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1
READ_PANEL=$2
entry=$3

started=$(now_ms)
start_game "$exe"

if ! wait_until 30 find_picture; then
    explain_stall "no picture of the game on screen after 30 s"
    fail "no picture with a whole band on screen (found: ${band_w:-?} x ${band_h:-?})"
    check_quiet
    exit 1
fi
shoot() { shoot_from_screen "$1"; }

size=$(DISPLAY=$WESTON_X_DISPLAY xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
read -r screen_w screen_h <<<"$size"
check "the whole picture is on screen" test "$origin_x" -ge 0 -a "$origin_y" -ge 0 \
    -a $((origin_x + 300)) -le "$screen_w" -a $((origin_y + 360)) -le "$screen_h"

convert "$work/screen.png" -crop "300x360+$origin_x+$origin_y" +repage "$work/found.png"
check_game_plays "$started" "$work/found.png"
check "still running" kill -0 "$pid"
check_quiet

# Docks and task switchers know the window by its app id: the desktop
# entry's, to find its name and icon. Wayland's own debugging output shows
# what the game sends, in a run of its own.
WAYLAND_DEBUG=client "$exe" >/dev/null 2>"$work/protocol" &
debugged=$!
sent_app_id() { grep -o 'set_app_id("[^"]*")' "$work/protocol" | head -1; }
wait_until 30 eval '[ -n "$(sent_app_id)" ]'
kill "$debugged"
wait "$debugged" 2>/dev/null
check "the app id is the desktop entry's id (sent: $(sent_app_id))" \
    test "$(sent_app_id)" = "set_app_id(\"$(basename "$entry" .desktop)\")"

# The compositor goes away under it: it must end, not hang.
kill "$WESTON_PID"
check "compositor gone: ends within 5 s" wait_until 5 ended
wait "$pid"
status=$?
check "compositor gone: not by a signal (status $status)" test "$status" -le 128

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
