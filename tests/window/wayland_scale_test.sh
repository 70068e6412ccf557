#!/usr/bin/env bash
# The real program on a Wayland output at scale 2 or 3 (run inside
# with-wayland.sh with WESTON_SCALE set): its picture on screen is that many
# times the size and drawn at the output's resolution: its panel reads as the
# same texts drawn at that scale, which a 1x picture enlarged by the
# compositor never does, and its lines are on the output's pixels. The header
# bar that GTK draws above it shows the program's icon at the output's scale
# too.
#   wayland_scale_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL DATA_FOLDER
set -u
here=$(cd "$(dirname "$0")" && pwd)
PICTURE_SCALE=${WESTON_SCALE:?}
. "$here/picture.sh"
exe=$1
READ_PANEL=$2
data=$3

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
# The game starts at LEVEL 20 and may have gone up a level or two by the
# time the picture is found on a loaded machine; LIFE stays 3.
check "its panel reads as texts drawn at scale $PICTURE_SCALE (read: $reading)" \
    grep -qE '^2[0-9] [0-9]+ 3 [0-9]+$' <<<"$reading"
check_lines "$work/shot.png" "$PICTURE_SCALE" "scale $PICTURE_SCALE"

# The icon beside the title is 16 units wide, drawn from the program's icon
# of 16 pixels times the scale. Each size of the icon has a pink stripe of
# its own size in the band's colour, which nothing else above the picture
# has: the stripe's box on screen, in the header bar, is that icon's.
# stripe_box FILE -> "W H" of the band's pink in it
stripe_box() {
    convert "$1" -background white -flatten -fill black +opaque 'rgb(255,220,255)' \
        -fill white -opaque 'rgb(255,220,255)' -trim -format '%w %h' info: 2>/dev/null
}
s=$PICTURE_SCALE
icon=$((16 * s))
header_top=$((origin_y > 60 * s ? origin_y - 60 * s : 0))
convert "$work/screen.png" -crop "$((300 * s))x$((origin_y - header_top))+$origin_x+$header_top" \
    +repage "$work/header.png"
expected=$(stripe_box "$data/icons/${icon}x${icon}/io.github.letterfall.Letterfall.png")
seen=$(stripe_box "$work/header.png")
check "the header bar's icon is the $icon-pixel one, its stripe $expected (seen: $seen)" \
    test "$seen" = "$expected"
check_quiet

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
