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
if ! window_appears 30; then
    fail "no window appeared"
    check_quiet
    exit 1
fi
echo "  a window after $(($(now_ms) - started)) ms"

# The first picture, before the checks below give the first letters time
# to reach the dead line.
first_picture_shot "$work/first-picture.png"

check_fixed_window
check_icon "$icons"

check_game_plays "$started" "$work/first-picture.png"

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
minimized_for 3
wait_until 5 exp_now
check "ticks go on while minimized (EXP $exp_a, then $exp)" test "$exp" -gt "$exp_a"

close_game 5
check_quiet
check "nothing on stdout" test ! -s "$work/out"

# Windows hands a program its command line whole; the game reads none of it.
GAME=("$WINE" "$exe")
check_command_line "garbage" foo bar -- 'baz qux' -
check_command_line "help" --help /? -h
check_command_line "bytes that are not UTF-8" $'\xff\xfe' $'caf\xe9' $'\xc3'
mapfile -t many < <(seq 3000)
check_command_line "three thousand arguments" "${many[@]}"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
