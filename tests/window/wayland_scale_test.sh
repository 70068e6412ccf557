#!/usr/bin/env bash
# The real program on a Wayland output at scale 2 or 3 (run inside
# with-wayland.sh with WESTON_SCALE set): its picture on screen is that many
# times the size and drawn at the output's resolution: its panel reads as the
# same texts drawn at that scale, which a 1x picture enlarged by the
# compositor never does, and its lines are on the output's pixels.
#   wayland_scale_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL
set -u
here=$(cd "$(dirname "$0")" && pwd)
PICTURE_SCALE=${WESTON_SCALE:?}
. "$here/picture.sh"
exe=$1
READ_PANEL=$2

start_game "$exe"
if ! wait_until 30 find_picture; then
    explain_stall "no picture of the game on screen after 30 s"
    fail "no picture at $PICTURE_SCALE times the size with a whole band (found: ${band_w:-?} x ${band_h:-?})"
    check_quiet
    exit 1
fi
pass "a picture at $PICTURE_SCALE times the size, its band whole"
shoot_from_screen "$work/shot.png"
reading=$(panel_reader --scale="$PICTURE_SCALE" "$work/shot.png" 0 0)
check "its panel reads as texts drawn at scale $PICTURE_SCALE (read: $reading)" \
    grep -qE '^20 [0-9]+ 3 [0-9]+$' <<<"$reading"
check_lines "$work/shot.png" "$PICTURE_SCALE" "scale $PICTURE_SCALE"
check_quiet

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
