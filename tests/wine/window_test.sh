#!/usr/bin/env bash
# The Windows build of the game under Wine in a real X11 session (run inside
# with-x11.sh, with the prefix of with-wine.sh): its window, title, fixed size
# and icon, its picture as it changes, the panel's face, command lines that
# change nothing, and a clean end when the window manager closes it.
#   window_test.sh LETTERFALL.EXE READ_PANEL.EXE ICONS_FOLDER
set -u
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
READ_PANEL=$2
icons=$3
. "$here/game.sh"

started=$(now_ms)
start_game "$WINE" "$exe"
if ! wait_until 30 has_window 2>/dev/null; then
    fail "no window appeared"
    xwininfo -root -tree >&2
    check_quiet
    exit 1
fi
echo "  a window after $(($(now_ms) - started)) ms"

title='_NET_WM_NAME(UTF8_STRING) = "wxWidgetsスタート!!"'
check "title" test "$(title_of "$win")" = "$title"
geometry=$(xwininfo -id "$win")
check "client area is 300 x 360" \
    test "$(awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }' <<<"$geometry")" = 300x360
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
check "fixed size: minimum 300 x 360" grep -q 'minimum size: 300 by 360' <<<"$hints"
check "fixed size: maximum 300 x 360" grep -q 'maximum size: 300 by 360' <<<"$hints"
check_icon "$icons"

check_game_plays "$started"

# The panel asks for the face ＭＳ 明朝, which this prefix maps to IPAMincho
# (tests/with-wine.sh). Only the face's name in Unicode finds that mapping;
# any other name would leave the panel in Wine's default face. A sans face
# must not read: the reading tells faces apart.
read_now
reads_in_mincho() {
    [[ $reading =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]] &&
        [ "$(read_panel_in IPAMincho "$work/now.png")" = "$reading" ]
}
check "the panel is drawn in the face ＭＳ 明朝 stands for" reads_in_mincho
check "the panel does not read in a sans face" \
    test "$(read_panel_in "DejaVu Sans" "$work/now.png")" = unreadable

# Minimized, the game goes on.
exp_now() { read_now && read -r _ exp _ <<<"$reading"; }
exp_now; exp_a=$exp
xdotool windowminimize "$win"
iconic() { xprop -id "$win" WM_STATE | grep -q 'window state: Iconic'; }
check "minimized" wait_until 5 iconic
sleep 3
wmctrl -i -a "$win"
normal() { xprop -id "$win" WM_STATE | grep -q 'window state: Normal'; }
check "restored" wait_until 5 normal
wait_until 5 exp_now
check "ticks go on while minimized (EXP $exp_a, then $exp)" test "$exp" -gt "$exp_a"

close_game 5
check_quiet
check "nothing on stdout" test ! -s "$work/out"

# Windows hands a program its command line whole; the game reads none of it.
check_command_line() {
    local name=$1
    shift
    start_game "$WINE" "$exe" "$@"
    if ! wait_until 30 has_window 2>/dev/null; then
        fail "$name: no window"
        kill "$pid" 2>/dev/null
        return
    fi
    wait_until 10 read_now
    check "$name: starts as always" test "${reading:-}" = "20 0 3 40"
    check "$name: same title" test "$(title_of "$win")" = "$title"
    check "$name: same size" grep -q 'Width: 300' <(xwininfo -id "$win")
    close_game 5 "$name"
    check_quiet "$name"
}
check_command_line "garbage" foo bar -- 'baz qux' -
check_command_line "help" --help /? -h
check_command_line "bytes that are not UTF-8" $'\xff\xfe' $'caf\xe9' $'\xc3'
mapfile -t many < <(seq 3000)
check_command_line "three thousand arguments" "${many[@]}"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
