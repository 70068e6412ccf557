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

# check_icon ICONS: the window's icon at the sizes Wine gives it.
check_icon() { check_icon_sizes "$1" 16 32; }

# use_dpi DPI: the screen's DPI for the programs started from now on, in a
# Wine prefix of the test's own: into the registry, then a fresh wineserver
# and fresh Wine services, as in a prefix that with-wine.sh made at that DPI.
use_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 &&
        wineserver -k && wineserver -w && wineserver -p &&
        env -u DISPLAY wine cmd /c exit >/dev/null 2>&1
}
