#!/usr/bin/env bash
# Debian's own checker on the .deb, with its default profile: fails on any
# error (E:) or warning (W:) tag, and shows every tag it reports.
#   lintian_test.sh DEB_OR_FOLDER
#
# lintian validates the package's AppStream files with appstreamcli, and on
# Debian 13 warns (appstream-metadata-validation-failed) because AppStream 1.0
# finds no home page named. That tag is left to the same validation, run here
# on the package's files with the project's one exception (metainfo_test.sh):
# any other AppStream finding still fails the test.
set -u
here=$(cd "$(dirname "$0")" && pwd)
deb=$1
[ -d "$deb" ] && deb=$(ls "$deb"/letterfall_*.deb)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb -x "$deb" "$work/tree"
"$here/metainfo_test.sh" --tree "$work/tree" >"$work/appstream" 2>&1
appstream=$?
echo "appstreamcli on the package's files: $([ "$appstream" -eq 0 ] && echo passed || echo FAILED)"
sed 's/^/  /' "$work/appstream"

echo "lintian $(lintian --version | awk '{ print $2 }') on $(basename "$deb")"
suppress=()
# Debian 12's lintian has no such tag, and refuses to suppress a tag it does not know.
lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1 &&
    suppress=(--suppress-tags appstream-metadata-validation-failed)
# As root it says that running as root is not recommended: not about the package.
lintian --display-info "${suppress[@]}" "$deb" >"$work/lintian" 2> >(grep -v 'root privileges' >&2)
status=$?
sed 's/^/  /' "$work/lintian"
errors=$(grep -c '^E: ' "$work/lintian")
warnings=$(grep -c '^W: ' "$work/lintian")
echo "$errors error(s), $warnings warning(s)"
[ "$appstream" -eq 0 ] && [ "$status" -eq 0 ] && [ "$errors" -eq 0 ] && [ "$warnings" -eq 0 ]
