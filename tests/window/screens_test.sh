#!/usr/bin/env bash
# The real program on X11 screens that are not plain 96 dpi (run inside
# with-x11.sh, on a screen large enough for a window at three times the
# size): a desktop's larger text leaves the picture as it is, and at
# GDK_SCALE 2 the window is twice the size with its picture drawn at the
# screen's resolution, not the 1x picture enlarged; at 2 and 3 its lines lie
# on the screen's pixels.
#   screens_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1
READ_PANEL=$2

# The band, its label and the panel: everything below the field.
BELOW_FIELD=300x81+0+279

# first_picture NAME CONDITION [ENV...]: runs the game with the environment
# given until a picture of it meets CONDITION FILE, keeps that picture as
# $work/NAME.png and its window's size in $geometry, and closes it.
first_picture() {
    local name=$1 condition=$2
    shift 2
    start_game env "$@" "$exe"
    if ! window_appears 30; then
        fail "$name: no window"
        kill "$pid" 2>/dev/null
        return 1
    fi
    seen() { shoot "$work/$name.png" && "$condition" "$work/$name.png"; }
    check "$name: a picture that $condition" wait_until 10 seen
    local found=$?
    geometry=$(xwininfo -id "$win" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    close_game 5 "$name"
    check_quiet "$name"
    return $found
}
# The first picture, before any letter has reached the dead line.
shows_the_start() { [ "$(read_panel "$1")" = "20 0 3 40" ]; }
# starts_at SCALE FILE: the same at that scale. The band's pink is looked for
# first: reading a window not yet drawn takes a second or more under the
# sanitizers at 3x, about as long as the first letter takes to reach the
# dead line.
starts_at() {
    [ "$(pixel "$2" $((5 * $1)) $((295 * $1)))" = "255,220,255" ] &&
        [ "$(panel_reader --scale="$1" "$2" 0 0)" = "20 0 3 40" ]
}
shows_the_start_at_2x() { starts_at 2 "$1"; }
# The band, its label and the panel, pixel for pixel those of the normal
# picture: a game whose texts followed the desktop's size never shows it.
is_the_normal_start() { [ "$(differing "$work/normal.png" "$1" "$BELOW_FIELD")" -eq 0 ]; }

first_picture normal shows_the_start || exit 1

# Larger text, as a desktop sets it for its users: the picture stays the
# same. (The panel is not read here: the reader's own text follows the
# desktop's size on a display with a larger Xft.dpi.)
for text in "GDK_DPI_SCALE=1.25" "GDK_DPI_SCALE=1.5" "Xft.dpi: 144"; do
    if [[ $text == Xft.dpi:* ]]; then
        echo "$text" | xrdb -merge
        first_picture "$text" is_the_normal_start
        xrdb -remove
    else
        first_picture "$text" is_the_normal_start "$text"
    fi
    check "$text: the window stays 300 x 360 (is $geometry)" test "$geometry" = 300x360
done

# box FILE WxH+X+Y COLOUR -> "W H X Y": the bounding box of that colour in
# the area, in the picture's pixels.
box() {
    convert "$1" -crop "$2" -fill white +opaque "$3" -fill black -opaque "$3" -trim \
        -format '%w %h %X %Y' info: 2>/dev/null | tr -d +
}
# twice A B: A and B are boxes found, and each number of B is twice that
# of A, give or take two pixels: the lines of wxWidgets' pen sit on the
# screen's pixel grid at every scale, and hinting fits the glyphs to it.
twice() {
    awk -v a="$1" -v b="$2" 'BEGIN { n = split(a, x, " "); if (split(b, y, " ") != 4 || n != 4) exit 1
        if (x[3] < 0 || x[4] < 0 || y[3] < 0 || y[4] < 0) exit 1
        for (i = 1; i <= n; i++) if (y[i] - 2 * x[i] > 2 || 2 * x[i] - y[i] > 2) exit 1 }'
}

# Twice the scale: twice the window, with the same picture drawn at twice
# the resolution. Its panel reads as the same texts drawn at scale 2 do.
first_picture "scale 2" shows_the_start_at_2x GDK_SCALE=2 || exit 1
check "scale 2: the client area is 600 x 720 (is $geometry)" test "$geometry" = 600x720
shot="$work/scale 2.png"
# Each part of the picture, found by its colour in an area around it (the
# lines away from the band's sides).
for part in "band:300x30+0+280:rgb(255,220,255)" "label:300x30+0+280:rgb(255,0,0)" \
    "panel:300x49+0+311:rgb(0,0,255)" "dead line:296x3+2+279:black" \
    "band's lower edge:296x4+2+308:black"; do
    IFS=: read -r what area colour <<<"$part"
    IFS='x+' read -r w h x y <<<"$area"
    at_1x=$(box "$work/normal.png" "$area" "$colour")
    at_2x=$(box "$shot" "$((2 * w))x$((2 * h + 2))+$((2 * x))+$((2 * y - 1))" "$colour")
    check "scale 2: the $what at twice its size and place (1x: $at_1x; 2x: $at_2x)" \
        twice "$at_1x" "$at_2x"
done
# Drawn at the screen's resolution: the picture is not made of 2 x 2 blocks,
# neither its own (shrunk and enlarged by point sampling, it changes) nor
# the 1x picture's.
convert "$shot" -sample 50% -sample 200% "$work/blocks.png"
convert "$work/normal.png" -sample 200% "$work/normal_2x.png"
below_2x=600x162+0+558
check "scale 2: not a picture of 2 x 2 blocks" \
    test "$(differing "$shot" "$work/blocks.png" "$below_2x")" -gt 1000
check "scale 2: not the 1x picture enlarged" \
    test "$(differing "$shot" "$work/normal_2x.png" "$below_2x")" -gt 1000
check_lines "$shot" 2 "scale 2"

# Three times the scale: the lines are on the screen's pixels there too,
# where a line's half-pixel offset would leave grey edges.
shows_the_start_at_3x() { starts_at 3 "$1"; }
if first_picture "scale 3" shows_the_start_at_3x GDK_SCALE=3; then
    check "scale 3: the client area is 900 x 1080 (is $geometry)" test "$geometry" = 900x1080
    check_lines "$work/scale 3.png" 3 "scale 3"
fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
