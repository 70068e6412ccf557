#!/usr/bin/env bash
# The game's first window in an X11 session whose window manager is slow to
# start (as on a loaded machine with cold caches): openbox is held inside its
# start-up, after it has taken the screen, by a configuration file that is a
# pipe nobody writes to for a few seconds. The window must still be taken in.
#   slow_wm_test.sh PATH_TO_LETTERFALL
set -u
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = "--inside-x" ]; then
    . "$here/picture.sh"
    start_game "$2"
    if window_appears 30; then
        pass "its window is taken in"
        close_game 5
    else
        fail "its window is taken in"
    fi
    check_quiet
    echo "$failures failure(s)"
    [ "$failures" -eq 0 ]
    exit
fi

config=$(mktemp -d)
trap 'kill "${writer:-}" 2>/dev/null; rm -rf "$config"' EXIT
mkdir "$config/openbox"
mkfifo "$config/openbox/rc.xml"
# openbox blocks reading its configuration until this writes it.
timeout 60 sh -c 'sleep 4 && cat /etc/xdg/openbox/rc.xml >"$1"' writer "$config/openbox/rc.xml" &
writer=$!
XDG_CONFIG_HOME=$config "$here/../with-x11.sh" "$0" --inside-x "$1"
