#!/usr/bin/env bash
# A window that is not drawn still gets the program's icon: the game started
# minimized (by the window manager's rule for its window class, as a session
# that restores it minimized does) carries its icon in every size, though it
# never showed a picture.
#   minimized_icon_test.sh PATH_TO_LETTERFALL DATA_FOLDER
set -u
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--inside-x" ]; then
    . "$here/picture.sh"
    data=$3
    start_game "$2"
    if ! window_appears 30; then
        fail "its window is taken in"
        exit 1
    fi
    iconic() { xprop -id "$win" WM_STATE | grep -q 'window state: Iconic'; }
    check "started minimized" wait_until 5 iconic
    check_icon_sizes "$data/icons" 16 24 32 48 64 128 256
    close_game 5
    check_quiet
    echo "$failures failure(s)"
    [ "$failures" -eq 0 ]
    exit
fi

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir "$config/openbox"
sed 's|</applications>|<application class="io.github.letterfall.Letterfall"><iconic>yes</iconic></application></applications>|' \
    /etc/xdg/openbox/rc.xml >"$config/openbox/rc.xml"
XDG_CONFIG_HOME=$config "$here/../with-x11.sh" "$0" --inside-x "$1" "$2"
