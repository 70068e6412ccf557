#!/usr/bin/env bash
# Inside with-x11.sh: starts letterfall from PATH inside a root where only the
# package and what apt resolved for it are installed, on this X display, and
# checks that its window appears and that it closes cleanly.
#   installed_test.sh ROOT
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../window/picture.sh"
root=$1

check "letterfall is on PATH" chroot "$root" /bin/sh -c 'command -v letterfall'
start_game chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="$DISPLAY" \
    /bin/sh -c 'exec letterfall'
if check "its window appears" window_appears 30; then
    check "with its title" test "$(title_of "$win")" = '_NET_WM_NAME(UTF8_STRING) = "wxWidgetsスタート!!"'
    import -window "$win" "$work/shot.png" 2>/dev/null
    check "and the band in its picture" test "$(pixel "$work/shot.png" 5 295)" = "255,220,255"
    close_game 5
fi
check_quiet
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
