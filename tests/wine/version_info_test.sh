#!/usr/bin/env bash
# What a Windows program tells Windows about itself (Explorer's Properties,
# Details; Task Manager; the elevation prompt): the product "Letterfall" and
# its own description, in US English, the licence's copyright line and its
# own file name. Its version numbers are the versions test's
# (tests/package/version_test.sh).
#   version_info_test.sh LICENSE PROGRAM.exe DESCRIPTION [PROGRAM.exe DESCRIPTION...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
licence=$1
shift
failures=0
expect() {  # expect NAME VALUE: the information has NAME, and it is VALUE
    local seen
    seen=$(awk -F '\t' -v name="$1" '$1 == name { print $2; exit }' <<<"$info")
    if [ "$seen" = "$2" ]; then
        echo "ok: $exe: $1: $seen"
    else
        echo "FAIL: $exe: $1: '$seen', not '$2'" >&2
        failures=$((failures + 1))
    fi
}
while [ $# -ge 2 ]; do
    exe=$(basename "$1")
    info=$("$here/version_info.py" "$1")
    # Explorer shows the table of the language that Translation names.
    expect Translation "0x0409 0x04b0"
    # Its string table is that one, US English in Unicode, in either case.
    table=$(awk -F '[\t/]' 'NF == 3 { print $1; exit }' <<<"$info")
    info+=$'\n'"string table"$'\t'"${table,,}"
    expect "string table" 040904b0
    expect "$table/ProductName" Letterfall
    expect "$table/FileDescription" "$2"
    expect "$table/LegalCopyright" "$(grep -m 1 '^Copyright ' "$licence")"
    expect "$table/OriginalFilename" "$exe"
    shift 2
done
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
