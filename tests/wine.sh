#!/usr/bin/env bash
# Runs a Windows program under Wine with Wine's own diagnostics off: the
# emulator CMake prepends to the cross-built tests. Only in a Wine prefix of
# the tests' own (tests/with-wine.sh), never in the user's.
#   wine.sh PROGRAM.exe [ARGS...]
if [ -z "${LETTERFALL_WINE_PREFIX:-}" ] || [ "${WINEPREFIX:-}" != "$LETTERFALL_WINE_PREFIX" ]; then
    echo "wine.sh: run the tests through tests/with-wine.sh, which makes a Wine prefix for them" >&2
    exit 2
fi
export WINEDEBUG=-all
exec wine "$@"
