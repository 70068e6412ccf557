#!/usr/bin/env bash
# The real program in an X11 session (run inside with-x11.sh) until it reaches
# LEVEL 99 and a minute beyond. Every few seconds it reads the panel, which
# must stay readable as a state the level rule allows, with EXP only growing,
# and samples the resident memory, which must stay flat (within 1 MiB) from
# the first minute on.
#   soak.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1
READ_PANEL=$2

start_game "$exe"
started=$(now_ms)
window_appears 30 || { fail "no window appeared"; exit 1; }

last_exp=0
at_cap_since=
rss_min= rss_max=
while :; do
    sleep 5
    kill -0 "$pid" 2>/dev/null || { fail "the program ended by itself"; break; }
    elapsed=$((($(now_ms) - started) / 1000))
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    import -window "$win" "$work/now.png" 2>/dev/null
    if ! reading=$(read_panel "$work/now.png" "$last_exp"); then
        fail "at ${elapsed}s the panel shows no state the level rule allows"
        cp "$work/now.png" "/tmp/letterfall-soak-unreadable.png"
        break
    fi
    read -r level exp life next <<<"$reading"
    [ "$exp" -ge "$last_exp" ] || fail "at ${elapsed}s EXP went down: $last_exp to $exp"
    last_exp=$exp
    if [ "$elapsed" -ge 60 ]; then
        [ -z "$rss_min" ] || [ "$rss" -lt "$rss_min" ] && rss_min=$rss
        [ -z "$rss_max" ] || [ "$rss" -gt "$rss_max" ] && rss_max=$rss
    fi
    printf '%4ss  LEVEL %2s  EXP %6s  LIFE %s  NEXT %3s  RSS %s KiB\n' \
        "$elapsed" "$level" "$exp" "$life" "$next" "$rss"
    if [ "$level" -eq 99 ] && [ -z "$at_cap_since" ]; then at_cap_since=$elapsed; fi
    [ -n "$at_cap_since" ] && [ $((elapsed - at_cap_since)) -ge 60 ] && break
done
[ -n "$at_cap_since" ] && echo "LEVEL 99 reached after about ${at_cap_since}s"
check "LEVEL 99 reached" test -n "$at_cap_since"
if [ -n "$rss_min" ]; then
    echo "resident memory from the first minute on: $rss_min to $rss_max KiB"
    check "memory flat within 1 MiB" test $((rss_max - rss_min)) -le 1024
fi
check_quiet
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
