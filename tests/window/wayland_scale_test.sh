#!/usr/bin/env bash
# The real program on a Wayland output at scale 2 (run inside with-wayland.sh
# with WESTON_SCALE=2): its picture on screen is twice the size and drawn at
# the output's resolution: its panel reads as the same texts drawn at scale
# 2, which a 1x picture enlarged by the compositor never does.
#   wayland_scale_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL
set -u
here=$(cd "$(dirname "$0")" && pwd)
PICTURE_SCALE=2
. "$here/picture.sh"
exe=$1
READ_PANEL=$2

start_game "$exe"
if ! wait_until 30 find_picture; then
    explain_stall "no picture of the game on screen after 30 s"
    fail "no picture at twice the size with a whole band (found: ${band_w:-?} x ${band_h:-?})"
    check_quiet
    exit 1
fi
pass "a picture at twice the size, its band whole"
shoot_from_screen "$work/shot.png"
reading=$("$READ_PANEL" --scale=2 "$work/shot.png" 0 0)
check "its panel reads as texts drawn at scale 2 (read: $reading)" \
    grep -qE '^20 [0-9]+ 3 [0-9]+$' <<<"$reading"
check_quiet

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
