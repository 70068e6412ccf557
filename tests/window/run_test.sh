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

start_game "$exe"
if ! window_appears 30; then
    fail "no window appeared"
    check_quiet
    exit 1
fi
check "a first picture" wait_until 10 read_now
first=$reading
sleep "$seconds"
check "still running after $seconds s" kill -0 "$pid"
check "a picture at the end" wait_until 10 read_now
echo "  panel: first $first, after $seconds s $reading"
check "the game went on" test "${reading#* }" != "${first#* }"
# With the sanitizers, ending includes their leak check: allow it time.
close_game 30
check_quiet

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
