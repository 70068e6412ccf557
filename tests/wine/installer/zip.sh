#!/usr/bin/env bash
# The zip beside the installer: one folder, with the program, the licence
# and the read-me, to run without installing.
#   zip.sh LETTERFALL.EXE ZIP SOURCE_DIR VERSION
set -u
built=$1
zip=$2
source=$3
version=$4
. "$(dirname "$0")/../../window/picture.sh"

top=letterfall-$version-win64
(cd "$work" && cmake -E tar xf "$zip")
check "the zip holds one folder, $top" test "$(ls "$work")" = "$top"
check "in it, the program, the licence and the read-me" \
    test "$(ls "$work/$top" | tr '\n' ' ')" = "LICENSE.txt README.txt letterfall.exe "
check "the zip's program is the one built" cmp -s "$built" "$work/$top/letterfall.exe"
check "the zip's licence is LICENSE, with CRLF line ends" \
    cmp -s <(sed 's/$/\r/' "$source/LICENSE") "$work/$top/LICENSE.txt"
check "the read-me names the version" grep -q "Letterfall $version for 64-bit Windows" \
    "$work/$top/README.txt"
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
