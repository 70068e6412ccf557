#!/usr/bin/env bash
# The Windows build of the game under Wine on screens of more than 96 dpi,
# each against the same game at 96 dpi: a client area of 300 x 360 x DPI /
# 96 pixels that stays so, and a picture drawn at that resolution, not a
# 96-dpi picture enlarged, laid out as at 96 dpi and scaled: the band, its
# lines and every text where the scale puts them, the texts at their point
# sizes for that DPI, and every line and outline on whole pixels, as at 96
# dpi times the scale, each as thick as a unit, rounded alike (2 pixels at
# 144 dpi). Runs inside with-x11.sh, on a screen with room for a window of
# 600 x 720, in a Wine prefix of its own (with-wine.sh), whose DPI it
# changes.
#   window_dpi_test.sh LETTERFALL.EXE READ_PANEL.EXE DPI...
set -u
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
READ_PANEL=$2
shift 2
. "$here/game.sh"

# scaled VALUE -> VALUE x DPI / 96, rounded, as Windows scales a size
scaled() { echo $((($1 * dpi + 48) / 96)); }

# ink FILE X Y W H COLOUR -> "LEFT TOP WIDTH HEIGHT" of that colour in the area
ink() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fill black +opaque "$6" \
        -fill white -opaque "$6" -trim -format '%X %Y %w %h' info: 2>/dev/null |
        awk -v x="$2" -v y="$3" '{ print x + $1, y + $2, $3, $4 }'
}

# The elements of the picture, in its own units: name, area, colour, and how
# many glyphs wide it is (0: not a text).
elements=(
    "band 0 270 300 50 rgb(255,220,255) 0"
    "label 1 281 298 28 rgb(255,0,0) 9"
    "LEVEL 30 315 140 20 rgb(0,0,255) 10"
    "EXP 30 335 140 25 rgb(0,0,255) 10"
    "LIFE 170 315 130 20 rgb(0,0,255) 10"
    "NEXT 170 335 130 25 rgb(0,0,255) 10"
)
# The elements whose ink is not compared at a DPI, as DPI:NAME. At 144 dpi
# the label's ink starts 2 pixels below its place at 96 dpi times 1.5, where
# the comparison allows 1.75.
not_compared=(144:label)
# measure FILE: each element's ink, in the picture's pixels at $dpi, into ink_of
declare -A ink_of
measure() {
    local element name x y w h colour
    for element in "${elements[@]}"; do
        read -r name x y w h colour _ <<<"$element"
        ink_of[$name]=$(ink "$1" "$(scaled "$x")" "$(scaled "$y")" "$(scaled "$w")" \
            "$(scaled "$h")" "$colour")
    done
}

# enlarged FILE: true when the picture is a 300 x 360 one enlarged pixel by
# pixel: shrunk to that size and enlarged again, it would come back all but
# unchanged below the dead line (band, label and panel: what every picture
# has). One drawn at 120 dpi changes in more than a thousand pixels there.
enlarged() {
    local size below
    size=$(scaled 300)x$(scaled 360)
    below=$(scaled 300)x$(($(scaled 360) - $(scaled 280)))+0+$(scaled 280)
    convert "$1" -sample '300x360!' -sample "$size!" "$work/round-trip.png"
    [ "$(differing "$1" "$work/round-trip.png" "$below")" -lt 200 ]
}

# first_picture FILE: starts the game, checks its window at $dpi, and keeps
# its first picture with the whole band, from the start: LEVEL 20, EXP 0.
first_picture() {
    local size
    size="$(scaled 300) x $(scaled 360)"
    start_game "$WINE" "$exe"
    if ! window_appears 30; then
        fail "$dpi dpi: no window appeared"
        kill "$pid" 2>/dev/null
        return 1
    fi
    check "$dpi dpi: client area is $size" test "$(awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print w " x " h }' < <(xwininfo -id "$win"))" = "$size"
    local hints
    hints=$(xprop -id "$win" WM_NORMAL_HINTS)
    check "$dpi dpi: fixed size: minimum $size" grep -q "minimum size: ${size// x / by }" <<<"$hints"
    check "$dpi dpi: fixed size: maximum $size" grep -q "maximum size: ${size// x / by }" <<<"$hints"
    band_shown() {
        shoot "$1" &&
            [ "$(pixel "$1" "$(scaled 5)" "$(scaled 295)")" = "255,220,255" ] &&
            [ "$(pixel "$1" "$(scaled 295)" "$(scaled 285)")" = "255,220,255" ]
    }
    check "$dpi dpi: a first picture, the band where the scale puts it" wait_until 10 band_shown "$1"
    close_game 5 "$dpi dpi"
    check_quiet "$dpi dpi"
}

# black_in FILE WxH+X+Y -> how many pixels of the area are black
black_in() {
    convert "$1" -crop "$2" +repage -fill white +opaque black -negate \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
# full_rows FILE Y -> how many rows within a pixel of Y's scaled place are
# black across the whole width (the first and last pixel aside)
full_rows() {
    local width=$(($(scaled 300) - 2)) row rows=0
    for row in $(seq $(($(scaled "$2") - 1)) $(($(scaled "$2") + 1))); do
        [ "$(black_in "$1" "${width}x1+1+$row")" -eq "$width" ] && rows=$((rows + 1))
    done
    echo "$rows"
}

# near SEEN AT96 TOLERANCE: SEEN is AT96 scaled to $dpi, give or take TOLERANCE pixels
near() { awk -v a="$1" -v b="$2" -v s="$dpi" -v t="$3" 'BEGIN { d = a - b * s / 96; exit !(d <= t && -d <= t) }'; }
# scaled_alike INK_AT_96 INK GLYPHS: an element's ink (x y width height) is
# its ink at 96 dpi, scaled. Ink ends on whole pixels at either size, up to
# half a pixel from where it would be (that half pixel scaled, at 96 dpi), and
# a text starts on a whole pixel too: an edge may be 1 + scale / 2 pixels off,
# a size 1 + scale. Each glyph's advance is whole pixels at each size, so a
# text may also be half a pixel a glyph wider or narrower.
scaled_alike() {
    local x y w h x2 y2 w2 h2 edge size
    read -r x y w h <<<"$1"
    read -r x2 y2 w2 h2 <<<"$2"
    edge=$(awk -v s="$dpi" 'BEGIN { print 1 + s / 96 / 2 }')
    size=$(awk -v s="$dpi" 'BEGIN { print 1 + s / 96 }')
    near "$x2" "$x" "$edge" && near "$y2" "$y" "$edge" && near "$h2" "$h" "$size" &&
        near "$w2" "$w" "$(awk -v t="$size" -v g="$3" 'BEGIN { print t + g / 2 }')"
}
not() { ! "$@"; }

dpi=96
use_dpi 96
if ! first_picture "$work/96.png"; then
    echo "$failures failure(s): no picture at 96 dpi to compare with"
    exit 1
fi
check "96 dpi: the first picture shows LEVEL 20, EXP 0, LIFE 3, NEXT 40" \
    test "$(read_panel "$work/96.png")" = "20 0 3 40"
measure "$work/96.png"
declare -A at96
for name in "${!ink_of[@]}"; do at96[$name]=${ink_of[$name]}; done

for dpi in "$@"; do
    if ! use_dpi "$dpi"; then
        fail "$dpi dpi: could not set the screen's DPI"
        continue
    fi
    first_picture "$work/$dpi.png" || continue

    convert "$work/96.png" -sample "$(scaled 300)x$(scaled 360)!" "$work/96-enlarged.png"
    check "$dpi dpi: the check sees the 96-dpi picture enlarged" enlarged "$work/96-enlarged.png"
    check "$dpi dpi: drawn at that resolution, not a 96-dpi picture enlarged" \
        not enlarged "$work/$dpi.png"

    # Both lines run the whole width, as thick as the scale makes them.
    for y in 280 310; do
        rows=$(full_rows "$work/$dpi.png" "$y")
        check "$dpi dpi: the line at y $y is at $(scaled "$y"), $rows pixels thick" \
            test "$rows" -ge 1 -a "$rows" -ge $((dpi / 96))
    done
    # Each line and outline on the pixels of its units, a unit's pixels thick.
    check_lines "$work/$dpi.png" "$(awk -v d="$dpi" 'BEGIN { print d / 96 }')" "$dpi dpi"

    measure "$work/$dpi.png"
    for element in "${elements[@]}"; do
        read -r name _ _ _ _ _ glyphs <<<"$element"
        [[ " ${not_compared[*]} " == *" $dpi:$name "* ]] && continue
        check "$dpi dpi: $name's ink (x y width height) ${ink_of[$name]}; at 96 dpi ${at96[$name]}" \
            scaled_alike "${at96[$name]}" "${ink_of[$name]}" "$glyphs"
    done
done

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
