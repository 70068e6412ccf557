# Starts private X servers (Xvfb) for the tests, and makes sure that the
# display they are reached by is theirs alone. Sourced by the scripts that
# start one.
#
# Clients reach display :N first through the abstract socket
# @/tmp/.X11-unix/XN, then through the file /tmp/.X11-unix/XN. Abstract names
# belong to the network namespace, not to the file system: in a chroot they
# are shared with the whole machine, so a display number that looks free
# inside (no lock file, no socket file) may be another server's outside, and
# a client would reach that one. A display is taken only when both sockets
# are held by the server just started.

# x_server_holds PID N: true when process PID listens on both sockets of display :N.
x_server_holds() {
    local pid=$1 n=$2 fd link inodes=" " path
    for fd in /proc/"$pid"/fd/*; do
        link=$(readlink "$fd" 2>/dev/null) || continue
        [[ $link == socket:* ]] && inodes+="${link//[^0-9]/} "
    done
    for path in "@/tmp/.X11-unix/X$n" "/tmp/.X11-unix/X$n"; do
        awk -v path="$path" -v inodes="$inodes" \
            '$8 == path && index(inodes, " " $7 " ") { found = 1 } END { exit !found }' /proc/net/unix ||
            return 1
    done
}

# start_x_server LOG [XVFB ARGUMENTS...]: starts Xvfb, lets it pick a free
# display, and checks that the display is its own; sets x_pid and x_display
# (":N"). If the check fails it tries other numbers, and fails loudly (status 1,
# with the reason on stderr) when none will do.
start_x_server() {
    local log=$1 number='' n
    shift
    local ready
    ready=$(mktemp)
    for _ in 1 2 3 4 5; do
        : >"$ready"
        # Xvfb writes its display number to the file once it accepts clients.
        Xvfb ${number:+":$number"} -displayfd 3 -nolisten tcp "$@" 3>"$ready" >"$log" 2>&1 &
        x_pid=$!
        local deadline=$(($(date +%s) + 15))
        until [ -s "$ready" ] || ! kill -0 "$x_pid" 2>/dev/null || [ "$(date +%s)" -ge "$deadline" ]; do
            sleep 0.05
        done
        if [ ! -s "$ready" ]; then
            kill "$x_pid" 2>/dev/null
            wait "$x_pid" 2>/dev/null
            if [ -z "$number" ]; then
                echo "x-server: Xvfb did not start" >&2
                cat "$log" >&2
                rm -f "$ready"
                return 1
            fi
            # That number was taken; try the next one.
            number=$((number + 1))
            continue
        fi
        n=$(tr -dc 0-9 <"$ready")
        if x_server_holds "$x_pid" "$n"; then
            x_display=":$n"
            rm -f "$ready"
            return 0
        fi
        echo "x-server: display :$n is not only our Xvfb's (process $x_pid does not hold both" \
            "@/tmp/.X11-unix/X$n and /tmp/.X11-unix/X$n); trying another number" >&2
        grep "X11-unix/X$n\$" /proc/net/unix >&2
        kill "$x_pid" 2>/dev/null
        wait "$x_pid" 2>/dev/null
        number=$((n + 1 + RANDOM % 50))
    done
    rm -f "$ready"
    echo "x-server: FAILED to get a display that only our own X server answers on" >&2
    return 1
}
