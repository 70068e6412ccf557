#!/usr/bin/env bash
# The words' motion (motion_trace's numbers) the same, line for line, from two
# commands: a build for another processor or system, run under its emulator,
# against this machine's, or one program run two ways.
#   motion_test.sh REFERENCE_COMMAND... -- COMMAND...
set -u
reference=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    reference+=("$1")
    shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Windows' C library ends its lines with a carriage return.
"${reference[@]}" | tr -d '\r' >"$work/reference" || { echo "FAIL: ${reference[*]} failed" >&2; exit 1; }
"$@" | tr -d '\r' >"$work/trace" || { echo "FAIL: $* failed" >&2; exit 1; }
grep -m1 'angles' "$work/reference"
grep 'digest' "$work/reference" | tail -1
if ! cmp -s "$work/reference" "$work/trace"; then
    echo "FAIL: the motion differs from ${reference[*]}'s; the first differences:" >&2
    diff "$work/reference" "$work/trace" | head -20 >&2
    exit 1
fi
echo "ok: $(wc -l <"$work/trace") lines the same as ${reference[*]}'s"
