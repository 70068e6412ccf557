#!/usr/bin/env bash
# The real program against bad input and a bad environment (run inside
# with-x11.sh): any command line changes nothing and prints nothing; without
# a display it says so in one line and fails; when its display server goes
# away it ends instead of hanging.
#   environment_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1
READ_PANEL=$2
trap 'kill "${pid:-}" "${x_pid:-}" 2>/dev/null; rm -rf "$work"' EXIT

# bash reports death by signal N as status 128 + N.
not_signalled() { [ "$1" -le 128 ] || [ "$1" -gt $((128 + 64)) ]; }

GAME=("$exe")

check_command_line "garbage" foo bar -- 'baz qux' -
check_command_line "--help" --help
check_command_line "library options" --display=:999 --g-fatal-warnings --gtk-module=none --sync --verbose
check_command_line "bytes that are not UTF-8" $'\xff\xfe' $'caf\xe9' $'\xc3'
mapfile -t many < <(seq 10000)
check_command_line "ten thousand arguments" "${many[@]}"

# No display at all: one line that says so, a failure status, no crash.
env -u DISPLAY -u WAYLAND_DISPLAY "$exe" >"$work/out" 2>"$work/err"
status=$?
check "no display: fails" test "$status" -ne 0
check "no display: not by a signal (status $status)" not_signalled "$status"
check "no display: one line on stderr" test "$(wc -l <"$work/err")" -eq 1
check "no display: the line names the display" grep -qi display "$work/err"
check "no display: nothing on stdout" test ! -s "$work/out"
sed 's/^/  stderr: /' "$work/err"

# The display server goes away under it.
. "$here/../x-server.sh"
if ! start_x_server "$work/xvfb.log" -screen 0 640x480x24; then
    fail "display gone: a display server of our own to take away"
    exit 1
fi
DISPLAY=$x_display "$exe" >"$work/out" 2>"$work/err" &
pid=$!
sleep 1
check "display gone: running before" kill -0 "$pid"
kill "$x_pid"
check "display gone: ends within 5 s" wait_until 5 ended
wait "$pid"
status=$?
check "display gone: not by a signal (status $status)" not_signalled "$status"
sed 's/^/  stderr: /' "$work/err"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
