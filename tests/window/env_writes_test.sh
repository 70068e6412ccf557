#!/usr/bin/env bash
# The game changes its environment only while it has a single thread (run
# inside with-x11.sh). wxWidgets, GLib and GDK set and unset variables as the
# game starts, and a getenv() on another thread at that moment may read an
# array that setenv() has just freed: no thread may run beside those changes.
# Under gdb, from its exec to its first tick's drawing, each change is
# recorded with the number of threads the game had then.
#   env_writes_test.sh PATH_TO_LETTERFALL
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1

# Without these set, the game and wxWidgets set them themselves.
env -u GDK_GL -u G_FILENAME_ENCODING \
    timeout 60 gdb -q -nx -batch -x "$here/env_writes.py" "$exe" >"$work/gdb" 2>&1
grep -E '^(write|drawn)' "$work/gdb" | sed 's/^/  /'

check "the game reached its first drawing under gdb" grep -qx drawn "$work/gdb" ||
    sed 's/^/  gdb: /' "$work/gdb" | tail -20
writes=$(grep -c '^write ' "$work/gdb")
check "changes to the environment seen ($writes)" test "$writes" -gt 0
beside=$(awk '/^write / && $4 != 1' "$work/gdb")
check "every change made with one thread${beside:+ (not: $beside)}" test -z "$beside"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
