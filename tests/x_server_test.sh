#!/usr/bin/env bash
# The tests' own X servers (x-server.sh): a display is taken only when the
# server just started holds both of its sockets, a server that lacks one is
# refused loudly, and where /tmp is private but the abstract socket names are
# the machine's (as in a chroot) a display number that another server holds
# outside is not taken.
#   x_server_test.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/window/picture.sh"
. "$here/x-server.sh"
servers=()
trap 'kill "${servers[@]}" 2>/dev/null; rm -rf "$work"' EXIT

start_x_server "$work/ours.log" -screen 0 444x111x24 || { fail "an X server of our own"; exit 1; }
servers+=("$x_pid")
ours=$x_pid n=${x_display#:}
check "our server holds both sockets of :$n" x_server_holds "$ours" "$n"
check "but not those of :$((n + 1))" eval '! x_server_holds "$ours" $((n + 1))'
check "nor does another process hold :$n" eval '! x_server_holds $$ "$n"'

# Servers that hold one of the two sockets only: a client of their display
# could reach another server through the other one.
for case in "local:the file socket only" "unix:the abstract socket only"; do
    Xvfb -displayfd 3 -nolisten tcp -nolisten "${case%%:*}" -screen 0 64x64x24 \
        3>"$work/one.display" >"$work/one.log" 2>&1 &
    one=$!
    servers+=("$one")
    wait_until 15 test -s "$work/one.display"
    check "a server with ${case#*:} is not taken" eval '! x_server_holds "$one" "$(tr -dc 0-9 <"$work/one.display")"'
done

# start_x_server itself refuses such a server, tries others, and says so.
start_x_server "$work/refused.log" -nolisten local -screen 0 64x64x24 2>"$work/refused.err"
status=$?
check "start_x_server fails when no display would be only ours" test "$status" -eq 1
check "and says so" grep -q FAILED "$work/refused.err"
check "and leaves no server running" eval '! kill -0 "$x_pid" 2>/dev/null'

# A private /tmp, as in a chroot: no lock or socket file of ours is seen, but
# our server's abstract name is. The display number picked there must not be
# :$n, and a client of it must reach the server picked there (by its size).
unshare_mount=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || unshare_mount+=(--map-root-user)
inside=$("${unshare_mount[@]}" bash -c '
    mount -t tmpfs tmpfs /tmp || exit 1
    . "$1"
    start_x_server /tmp/xvfb.log -screen 0 333x222x24 || exit 1
    echo "$x_display $(xdpyinfo -display "$x_display" | awk "/dimensions:/ { print \$2 }")"
    kill "$x_pid"' inside "$here/x-server.sh" 2>"$work/inside.err")
read -r inside_display inside_size <<<"$inside"
check "with a private /tmp, a display is found (${inside:-none})" test -n "${inside_display:-}"
check "other than :$n, which our server holds outside" test "${inside_display:-}" != ":$n"
check "and its clients reach the server started there" test "${inside_size:-}" = 333x222
sed 's/^/  inside: /' "$work/inside.err"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
