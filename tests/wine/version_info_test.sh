#!/usr/bin/env bash
# What letterfall.exe tells Windows about itself (Explorer's Properties,
# Details; Task Manager): the product and the description "Letterfall", in
# US English, and the licence's copyright line. Its version numbers are the
# versions test's (tests/package/version_test.sh).
#   version_info_test.sh LETTERFALL.EXE LICENSE
set -u
here=$(cd "$(dirname "$0")" && pwd)
exe=$1 licence=$2
info=$("$here/version_info.py" "$exe")
failures=0
expect() {  # expect NAME VALUE: the information has NAME, and it is VALUE
    local seen
    seen=$(awk -F '\t' -v name="$1" '$1 == name { print $2; exit }' <<<"$info")
    if [ "$seen" = "$2" ]; then
        echo "ok: $1: $seen"
    else
        echo "FAIL: $1: '$seen', not '$2'" >&2
        failures=$((failures + 1))
    fi
}
# Explorer shows the table of the language that Translation names.
expect Translation "0x0409 0x04b0"
expect 040904B0/ProductName Letterfall
expect 040904B0/FileDescription Letterfall
expect 040904B0/LegalCopyright "$(grep -m 1 '^Copyright ' "$licence")"
expect 040904B0/OriginalFilename "$(basename "$exe")"
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
