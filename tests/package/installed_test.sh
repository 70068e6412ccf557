#!/usr/bin/env bash
# Inside with-x11.sh: starts letterfall as the application menu does, by its
# desktop entry's command, inside a root where only the package and what apt
# resolved for it are installed, on this X display, and checks that its window
# appears and that it closes cleanly. The command is a full path: it needs no
# /usr/games on PATH, and the game is started without it.
#   installed_test.sh ROOT
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../window/picture.sh"
root=$1

command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/io.github.letterfall.Letterfall.desktop")
check "the desktop entry starts /usr/games/letterfall" test "$command" = /usr/games/letterfall
# A user's login shell has Debian's default PATH, from /etc/profile.
check "letterfall is on a user's PATH" test "$(chroot --userspec=nobody:nogroup "$root" \
    /bin/sh -c '. /etc/profile; command -v letterfall')" = /usr/games/letterfall
start_game chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="$DISPLAY" "$command"
if check "its window appears" window_appears 30; then
    check "with its title" test "$(title_of "$win")" = "$GAME_TITLE"
    import -window "$win" "$work/shot.png" 2>/dev/null
    check "and the band in its picture" test "$(pixel "$work/shot.png" 5 295)" = "255,220,255"
    close_game 5
fi
check_quiet
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
