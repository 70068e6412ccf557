# Helpers for the tests of the Windows build under Wine, which source this
# file after setting READ_PANEL (read_panel.exe): those of the X11 tests
# (tests/window/picture.sh), with the panel read under Wine.
wine_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$wine_here/../window/picture.sh"
WINE=$wine_here/../wine.sh

# read_panel_in FACE FILE [MIN_EXP] -> "LEVEL EXP LIFE NEXT": read_panel.exe
# under Wine, which draws its candidates with Wine's fonts as the game does;
# in the given face, or the panel's own when FACE is empty. wxMSW is built
# without PNG support here, so it reads a BMP copy; Wine's Z: drive is /.
read_panel_in() {
    convert "$2" -type TrueColor "BMP3:$work/panel.bmp" &&
        "$WINE" "$READ_PANEL" ${1:+"--face=$1"} "Z:$work/panel.bmp" 0 0 ${3:+"$3"} | tr -d '\r'
    return "${PIPESTATUS[0]}"
}
read_panel() { read_panel_in "" "$@"; }

# icon_of WINDOW SIZE -> the SIZE x SIZE image of the window's _NET_WM_ICON,
# one ARGB number a line.
icon_of() {
    xprop -id "$1" -notype 32c _NET_WM_ICON | tr -d ' \n' | sed 's/^[^=]*=//' | tr ',' '\n' |
        awk -v size="$2" '
            at == 0 { w = $1; at = 1; next }
            at == 1 { h = $1; left = w * h; at = 2; next }
            { if (w == size && h == size) print; if (--left == 0) at = 0 }'
}
# argb_of PNG -> its pixels in the same form.
argb_of() {
    convert "$1" -depth 8 rgba:- | od -An -v -tu1 | awk '
        { for (i = 1; i <= NF; i++) b[n++] = $i }
        END { for (i = 0; i < n; i += 4) printf "%.0f\n", b[i+3] * 16777216 + b[i] * 65536 + b[i+1] * 256 + b[i+2] }'
}
# check_icon ICONS: the window $win shows the program's own icon, pixel for
# pixel the project's PNGs in ICONS (data/icons) at the sizes Wine gives it.
check_icon() {
    local size png
    for size in 16 32; do
        png=$1/${size}x${size}/io.github.letterfall.Letterfall.png
        check "the window's $size x $size icon is the program's" \
            cmp -s <(icon_of "$win" "$size") <(argb_of "$png")
    done
}
