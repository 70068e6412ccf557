#!/usr/bin/env bash
# Runs a command with a fresh Wine prefix of its own, made for it and removed
# after: WINEPREFIX is set for the command, with a persistent wineserver
# already running for it. One prefix serves a whole CTest run: making one
# takes several seconds, and starting each program against a running server
# is what keeps many small test programs quick under Wine. Wine's own
# diagnostics are off. The command's exit status is this script's.
#   with-wine.sh COMMAND [ARGS...]
set -u
work=$(mktemp -d)
# Debian 13's Wine aborts at start-up (a double free) when TMPDIR is set.
unset TMPDIR
export WINEPREFIX=$work/prefix
# tests/wine.sh runs programs only in a prefix made here.
export LETTERFALL_WINE_PREFIX=$WINEPREFIX
export WINEDEBUG=-all
# Neither Mono nor Gecko: nothing here needs them, and Wine would offer to
# download them. No winemenubuilder: the installer's Start-menu shortcut
# stays in the prefix instead of reaching the desktop's menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
    wineserver -k 2>/dev/null
    # Debian's Wine keeps its server's socket in a folder of its own in /tmp,
    # named in the prefix, and leaves the folder behind.
    local server
    server=$(cat "$WINEPREFIX/wineserver" 2>/dev/null)
    case $server in wine-??????) rm -rf "/tmp/$server" ;; esac
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

started=$(date +%s%3N)
if ! env -u DISPLAY wine wineboot -i >"$work/wineboot.log" 2>&1 || ! wineserver -w; then
    echo "with-wine: could not make a Wine prefix" >&2
    cat "$work/wineboot.log" >&2
    exit 1
fi
# The screen's DPI, as Windows' display settings set it (120 for 125 %, 192
# for 200 %): LETTERFALL_WINE_DPI, else Wine's own 96. Programs read it when
# they start; it is set, and the server that wrote it gone, before the
# persistent server and Wine's own services start, so that all of them have it.
dpi=${LETTERFALL_WINE_DPI:-}
if [ -n "$dpi" ]; then
    if ! [[ $dpi =~ ^[1-9][0-9]*$ ]] ||
        ! wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
            >/dev/null 2>&1 || ! wineserver -w; then
        echo "with-wine: could not set the screen's DPI to '$dpi'" >&2
        exit 1
    fi
fi
# A server that stays, and Wine's own services started once, before the command.
wineserver -p
# The panel's face, ＭＳ 明朝, comes with a Japanese Windows; Wine has none.
# The prefix stands IPAMincho (fonts-ipafont-mincho) in for it, as Windows'
# own Mincho would: then the panel shows that face only when the program asks
# for it by its Unicode name.
LC_ALL=C.UTF-8 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
    /v 'ＭＳ 明朝' /d IPAMincho /f >/dev/null 2>&1 ||
    { echo "with-wine: could not map the panel's face" >&2; exit 1; }
env -u DISPLAY wine cmd /c exit >/dev/null 2>&1
echo "with-wine: a fresh Wine prefix in $(($(date +%s%3N) - started)) ms"

"$@"
