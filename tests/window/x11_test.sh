#!/usr/bin/env bash
# The real program in a real X11 session (run inside with-x11.sh): its window,
# its picture on screen, the letters moving, and a clean end when the window
# manager closes it.
#   x11_test.sh PATH_TO_LETTERFALL
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# Arguments, including bytes that are not UTF-8, must change nothing.
"$exe" --help -x --display=:99 $'\xff\xfe' garbage >"$work/out" 2>"$work/err" &
pid=$!

frame_window() { wmctrl -lp | awk -v pid="$pid" '$3 == pid { print $1; exit }'; }
has_window() { win=$(frame_window) && [ -n "$win" ]; }
# A cold first start (font and theme caches) can take a while.
if ! wait_until 30 has_window 2>/dev/null; then
    fail "no window appeared"
    ps -o pid,stat,etime,cmd -p "$pid" >&2
    xwininfo -root -tree >&2
    sed 's/^/  stderr: /' "$work/err" >&2
    exit 1
fi

check "title" test "$(xprop -id "$win" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "wxWidgetsスタート!!"'
geometry=$(xwininfo -id "$win")
check "client area is 300 x 360" \
    test "$(awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }' <<<"$geometry")" = 300x360
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
check "minimum size 300 x 360" grep -q 'minimum size: 300 by 360' <<<"$hints"
check "maximum size 300 x 360" grep -q 'maximum size: 300 by 360' <<<"$hints"

shoot() { import -window "$win" "$1" 2>/dev/null; }
letters_on_field() { shoot "$work/first.png" && [ "$(count "$work/first.png" "$FIELD" white)" -lt 83700 ]; }
check "letters appear on the field" wait_until 5 letters_on_field
check_picture_layout "$work/first.png"
letters_moved() { shoot "$work/later.png" && [ "$(differing "$work/first.png" "$work/later.png" "$FIELD")" -gt 0 ]; }
check "letters move" wait_until 5 letters_moved
panel_changed() { shoot "$work/later.png" && [ "$(differing "$work/first.png" "$work/later.png" "$PANEL")" -gt 0 ]; }
check "the panel counts letters reaching the dead line" wait_until 10 panel_changed

wmctrl -i -c "$win"
ended() { ! kill -0 "$pid" 2>/dev/null; }
check "closing the window ends the program within a second" wait_until 1 ended
wait "$pid"
check "exit status 0" test $? -eq 0
check "nothing on stderr" test ! -s "$work/err"
check "nothing on stdout" test ! -s "$work/out"
[ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err" >&2

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
