#!/usr/bin/env bash
# The project has one version number, the CMake project's: every place that
# shows a version must show that one. The places are read from what is
# shipped: the .deb and the files inside it, or the Windows program's version
# information, and the source tarball's name.
#   version_test.sh VERSION DEB_OR_FOLDER_OR_EXE BUILD_DIR [PLACE=VERSION...]
# A place read elsewhere (another build's installer, say) can be given as
# PLACE=VERSION; a place of this build is one more `found` line below.
set -u
expected=$1 shipped=$2 build=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

places=() versions=()
found() { places+=("$1") versions+=("$2"); }

debian_places() {
    local deb=$1
    [ -d "$deb" ] && deb=$(ls "$deb"/letterfall_*.deb)
    dpkg-deb -x "$deb" "$work/deb"
    local doc=$work/deb/usr/share
    found "Debian package" "$(dpkg-deb -f "$deb" Version)"
    found "metainfo, newest release" "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
        "$doc"/metainfo/*.metainfo.xml | head -n 1)"
    found "manual page" "$(zcat "$doc/man/man6/letterfall.6.gz" |
        sed -n 's/^\.TH .*"letterfall \([^"]*\)".*/\1/p')"
    zcat "$doc/doc/letterfall/changelog.gz" >"$work/changelog"
    found "change log, newest entry" "$(dpkg-parsechangelog -l "$work/changelog" -S Version)"
    # The source tarball is made where the .deb is, by the Linux build.
    found "source tarball" "$(sed -n 's/^set(CPACK_SOURCE_PACKAGE_FILE_NAME "letterfall-\(.*\)")$/\1/p' \
        "$build/CPackSourceConfig.cmake")"
}

# Windows compares four version numbers: the project's, then zeros, which
# are left out here as the project leaves them out.
windows_places() {
    "$here/../wine/version_info.py" "$1" >"$work/info" || true
    field() { awk -F '\t' -v name="$1" '$1 ~ "(^|/)" name "$" { print $2; exit }' "$work/info"; }
    numbers() {
        local n
        n=$(tr -cd . <<<"$expected" | wc -c)
        sed -E "s/(\.0){$((3 - n))}\$//" <<<"$(field "$1")"
    }
    found "$(basename "$1"), file version" "$(field FileVersion)"
    found "$(basename "$1"), product version" "$(field ProductVersion)"
    found "$(basename "$1"), file version numbers" "$(numbers FILEVERSION)"
    found "$(basename "$1"), product version numbers" "$(numbers PRODUCTVERSION)"
}

case $shipped in
    *.exe) windows_places "$shipped" ;;
    *) debian_places "$shipped" ;;
esac
for pair in "$@"; do found "${pair%%=*}" "${pair#*=}"; done

failures=0
echo "CMake project: $expected"
for i in "${!places[@]}"; do
    if [ "${versions[$i]}" = "$expected" ]; then
        echo "ok: ${places[$i]}: ${versions[$i]}"
    else
        echo "FAIL: ${places[$i]}: '${versions[$i]}', not $expected" >&2
        failures=$((failures + 1))
    fi
done
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
