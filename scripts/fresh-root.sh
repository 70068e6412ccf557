# Makes and removes fresh Debian roots (debootstrap, minbase variant), for the
# scripts that try the game on a machine that has nothing installed. Sourced
# by them; they run as root.

# The Debian mirror this machine's apt uses (any release is there), else
# debootstrap's own default.
fresh_root_mirror() {
    apt-get indextargets --format '$(REPO_URI) $(ORIGIN)' 2>/dev/null |
        awk '$2 == "Debian" && $1 !~ /security/ { print $1; exit }' || true
}

# fresh_root_make DIR RELEASE LOG: a minimal root of that release in DIR (which
# must not exist yet), with this machine's name servers; debootstrap's output
# goes to LOG, whose end is shown when it fails.
fresh_root_make() {
    local dir=$1 release=$2 log=$3 mirror
    mirror=$(fresh_root_mirror)
    if ! debootstrap --variant=minbase "$release" "$dir" ${mirror:+"$mirror"} >"$log" 2>&1; then
        tail -20 "$log" >&2
        return 1
    fi
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
}

# fresh_root_mount DIR: /proc and /dev, all that a root needs to build and run
# the tests.
fresh_root_mount() {
    mount -t proc proc "$1/proc"
    mount --bind /dev "$1/dev"
}

# fresh_root_install DIR DEB LOG: installs the package file DEB in the root,
# with what apt resolves for it; apt's output goes to LOG, whose end is shown
# when it fails.
fresh_root_install() {
    local dir=$1 deb=$2 log=$3
    cp "$deb" "$dir/tmp/"
    if ! chroot "$dir" /bin/sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends /tmp/$(basename "$deb")" >"$log" 2>&1; then
        tail -20 "$log" >&2
        return 1
    fi
}

# fresh_root_mounts DIR: what is mounted at or under DIR, deepest first.
fresh_root_mounts() {
    awk -v dir="$1" '$2 == dir || index($2, dir "/") == 1 { print $2 }' /proc/mounts | sort -r
}

# fresh_root_stop DIR: ends the processes still running inside the root (found
# by their root folder, so nothing of this machine's), and says which.
fresh_root_stop() {
    local dir proc root pids=()
    dir=$(realpath "$1")
    for proc in /proc/[0-9]*; do
        root=$(readlink "$proc/root" 2>/dev/null) || continue
        [ "$root" = "$dir" ] && pids+=("${proc#/proc/}")
    done
    [ ${#pids[@]} -eq 0 ] && return 0
    echo "still running in $dir, ended: $(ps -o pid=,comm= -p "${pids[*]// /,}" | tr -s ' \n' ' ')" >&2
    kill "${pids[@]}" 2>/dev/null
    sleep 1
    kill -9 "${pids[@]}" 2>/dev/null
    return 0
}

# fresh_root_remove WORK DIR: stops what runs in the root DIR, unmounts
# everything under it and removes WORK, the folder that holds it. Never deletes
# through a mount that is still there: that would reach this machine's files.
fresh_root_remove() {
    local work=$1 dir=$2 mount
    [ -d "$dir" ] && fresh_root_stop "$dir"
    for mount in $(fresh_root_mounts "$dir"); do
        umount "$mount" 2>/dev/null || umount -l "$mount"
    done
    if [ -n "$(fresh_root_mounts "$work")" ]; then
        echo "left $work in place: something is still mounted under it" >&2
        return 1
    fi
    rm -rf --one-file-system "$work"
}
