#!/usr/bin/env bash
# The game built with every scene pass slower than a tick (run inside
# with-x11.sh or with-wayland.sh): ticks then come back to back, and the
# picture must still reach the screen and keep changing.
#   slow_pass_test.sh PATH_TO_SLOW_LETTERFALL
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1

start_game "$exe"
if ! wait_until 30 find_picture; then
    explain_stall "no picture of the game on screen after 30 s"
    fail "no picture with a whole band on screen within 30 s"
    check_quiet
    exit 1
fi
pass "a first picture"

# Six spans of two seconds: the field must have changed in every one.
shoot_from_screen "$work/before.png"
for span in 1 2 3 4 5 6; do
    sleep 2
    shoot_from_screen "$work/after.png"
    check "the field changed in span $span" \
        test "$(differing "$work/before.png" "$work/after.png" "$FIELD")" -gt 0
    mv "$work/after.png" "$work/before.png"
done
check "still running" kill -0 "$pid"
check_quiet

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
