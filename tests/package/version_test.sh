#!/usr/bin/env bash
# The project has one version number, the CMake project's: every place that
# shows a version must show that one. The places are read from what is
# shipped: the .deb and the files inside it, and the source tarball's name.
#   version_test.sh VERSION DEB_OR_FOLDER BUILD_DIR [PLACE=VERSION...]
# A place read elsewhere (another build's installer, say) can be given as
# PLACE=VERSION; a place of this build is one more `found` line below.
set -u
expected=$1 deb=$2 build=$3
shift 3
[ -d "$deb" ] && deb=$(ls "$deb"/letterfall_*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/deb"
doc=$work/deb/usr/share

places=() versions=()
found() { places+=("$1") versions+=("$2"); }

found "Debian package" "$(dpkg-deb -f "$deb" Version)"
found "metainfo, newest release" "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$doc"/metainfo/*.metainfo.xml | head -n 1)"
found "manual page" "$(zcat "$doc/man/man6/letterfall.6.gz" |
    sed -n 's/^\.TH .*"letterfall \([^"]*\)".*/\1/p')"
zcat "$doc/doc/letterfall/changelog.gz" >"$work/changelog"
found "change log, newest entry" "$(dpkg-parsechangelog -l "$work/changelog" -S Version)"
found "source tarball" "$(sed -n 's/^set(CPACK_SOURCE_PACKAGE_FILE_NAME "letterfall-\(.*\)")$/\1/p' \
    "$build/CPackSourceConfig.cmake")"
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
