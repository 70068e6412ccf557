#!/usr/bin/env bash
# The real program for a fixed time in an X11 session (run inside
# with-x11.sh), then closed by the window manager: it must have kept playing
# and must end cleanly, with nothing on stderr. With the sanitizers built in,
# any memory error, undefined behaviour or leak they find lands on stderr.
#   run_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL SECONDS
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1
READ_PANEL=$2
seconds=$3
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

"$exe" >"$work/out" 2>"$work/err" &
pid=$!
has_window() { win=$(wmctrl -lp | awk -v pid="$pid" '$3 == pid { print $1; exit }') && [ -n "$win" ]; }
if ! wait_until 30 has_window 2>/dev/null; then
    fail "no window appeared"
    sed 's/^/  stderr: /' "$work/err" >&2
    exit 1
fi
read_now() { import -window "$win" "$work/now.png" 2>/dev/null && reading=$(read_panel "$work/now.png"); }
check "a first picture" wait_until 10 read_now
first=$reading
sleep "$seconds"
check "still running after $seconds s" kill -0 "$pid"
check "a picture at the end" wait_until 10 read_now
echo "  panel: first $first, after $seconds s $reading"
check "the game went on" test "${reading#* }" != "${first#* }"
wmctrl -i -c "$win"
ended() { ! kill -0 "$pid" 2>/dev/null; }
check "closing the window ends the program" wait_until 30 ended
wait "$pid"
check "exit status 0" test $? -eq 0
check "nothing on stderr" test ! -s "$work/err"
[ -s "$work/err" ] && head -50 "$work/err" | sed 's/^/  stderr: /' >&2

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
