#!/usr/bin/env bash
# The tests' own X servers (x-server.sh): a display is taken only when the
# server just started holds both of its sockets, a server that lacks one is
# refused loudly, and a display number that another server holds through its
# abstract name alone (unseen in /tmp, as a chroot sees its machine's
# servers) is not taken.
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

# free_number: a display number that no server uses, neither here nor through
# an abstract name. A server told to listen on its file socket only does not
# see that its number is taken: it would put its socket file in the place of
# another server's. So the servers below get numbers of their own.
free_number() {
    local n
    for n in $(shuf -i 600-699); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        grep -q "X11-unix/X$n\$" /proc/net/unix && continue
        echo "$n"
        return 0
    done
    return 1
}

# Servers that hold one of the two sockets only: a client of their display
# could reach another server through the other one.
for case in "local:the file socket only" "unix:the abstract socket only"; do
    number=$(free_number)
    Xvfb ":$number" -displayfd 3 -nolisten tcp -nolisten "${case%%:*}" -screen 0 64x64x24 \
        3>"$work/one.display" >"$work/one.log" 2>&1 &
    one=$!
    wait_until 15 test -s "$work/one.display"
    check "a server with ${case#*:} is not taken" eval '! x_server_holds "$one" "$number"'
    kill "$one"
    wait "$one"
done

# start_x_server itself refuses such a server, tries others, and says so.
# (Without its file socket: a server without the abstract one could take the
# place of a running server's socket file, see free_number.)
start_x_server "$work/refused.log" -nolisten unix -screen 0 64x64x24 2>"$work/refused.err"
status=$?
servers+=("$x_pid")
check "start_x_server fails when no display would be only ours" test "$status" -eq 1
check "and says so" grep -q FAILED "$work/refused.err"
check "and leaves no server running" eval '! kill -0 "$x_pid" 2>/dev/null'

# A display held through its abstract name alone, with nothing of it to be
# seen in /tmp: what a chroot with its own /tmp sees of a server of its
# machine. Its number must not be taken, and a client of the display that is
# taken must reach our server (told by its size).
Xvfb -displayfd 3 -nolisten tcp -nolisten unix -screen 0 64x64x24 3>"$work/hidden.display" \
    >"$work/hidden.log" 2>&1 &
servers+=($!)
wait_until 15 test -s "$work/hidden.display"
hidden=$(tr -dc 0-9 <"$work/hidden.display")
rm -f "/tmp/.X$hidden-lock"
start_x_server "$work/beside.log" -screen 0 333x222x24
servers+=("$x_pid")
check "beside a hidden server on :$hidden, a display is found" test -n "${x_display:-}"
check "other than :$hidden (took ${x_display:-none})" test "${x_display:-}" != ":$hidden"
size=$(xdpyinfo -display "$x_display" 2>/dev/null | awk '/dimensions:/ { print $2 }')
check "and its clients reach our server (size ${size:-unknown})" test "$size" = 333x222

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
