#!/usr/bin/env bash
# The arm64 package is arm64's: its architecture, the program inside it built
# for 64-bit ARM, and dependencies that dpkg-shlibdeps found in arm64's
# libraries (the wxWidgets and GTK packages the program links).
#   deb_test.sh DEB_OR_FOLDER
set -u
deb=$1
[ -d "$deb" ] && deb=$(ls "$deb"/letterfall_*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what" >&2; failures=$((failures + 1)); fi
}

architecture=$(dpkg-deb -f "$deb" Architecture)
check "architecture arm64 (is: $architecture)" test "$architecture" = arm64
check "named for arm64: $(basename "$deb")" test "${deb%_arm64.deb}" != "$deb"
dpkg-deb -x "$deb" "$work/tree"
program=$(file -b "$work/tree/usr/games/letterfall")
check "the program is 64-bit ARM ($program)" grep -q 'ELF 64-bit LSB.*ARM aarch64' <<<"$program"
depends=$(dpkg-deb -f "$deb" Depends)
echo "  Depends: $depends"
for library in libc6 libwxgtk3.2 libwxbase3.2 libpango-1.0 libglib2.0; do
    check "depends on $library" grep -q "\(^\|, \)$library[-0-9a-z.]* (>= " <<<"$depends"
done
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
