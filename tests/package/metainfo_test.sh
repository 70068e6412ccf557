#!/usr/bin/env bash
# Validates AppStream metainfo with appstreamcli, as software centres read it,
# and fails on any error or warning: the metainfo file itself, or with --tree
# the metainfo, desktop entry and icons in an installed tree.
#   metainfo_test.sh FILE
#   metainfo_test.sh --tree DIR
#
# AppStream 1.0 (Debian 13) warns when a component names no home page
# (url-homepage-missing). The project has none yet, and an address made up to
# silence the warning would send people to a page that is not the project's,
# so there that one tag is lowered to a note: every other warning still
# fails. Once the project has a home page, name it in the metainfo
# (<url type="homepage">) and drop the override. AppStream 0.16 (Debian 12)
# has no such tag, and refuses to override a tag it does not know.
set -u
command=validate
if [ "$1" = --tree ]; then command=validate-tree; shift; fi
version=$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
override=()
[ "${version:-0}" -ge 1 ] && override=(--override=url-homepage-missing=info)

report=$(appstreamcli "$command" --no-net "${override[@]}" "$1" 2>&1)
status=$?
echo "$report"
[ "$status" -eq 0 ] && ! grep -qE '^ *[EW]: ' <<<"$report"
