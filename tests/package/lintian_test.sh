#!/usr/bin/env bash
# Debian's own checker on the .deb, with its default profile: fails on any
# error (E:) or warning (W:) tag, and shows every tag it reports.
#   lintian_test.sh DEB_OR_FOLDER
set -u
deb=$1
[ -d "$deb" ] && deb=$(ls "$deb"/letterfall_*.deb)
report=$(mktemp)
trap 'rm -f "$report"' EXIT

echo "lintian $(lintian --version | awk '{ print $2 }') on $(basename "$deb")"
# As root it says that running as root is not recommended: not about the package.
lintian --display-info "$deb" >"$report" 2> >(grep -v 'root privileges' >&2)
status=$?
sed 's/^/  /' "$report"
errors=$(grep -c '^E: ' "$report")
warnings=$(grep -c '^W: ' "$report")
echo "$errors error(s), $warnings warning(s)"
[ "$status" -eq 0 ] && [ "$errors" -eq 0 ] && [ "$warnings" -eq 0 ]
