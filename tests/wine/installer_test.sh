#!/usr/bin/env bash
# The Windows installer under Wine (run inside with-x11.sh, with the prefix
# of with-wine.sh): a silent install puts the program under Program Files,
# with a Start-menu shortcut and an entry in the installed programs; the
# installed program starts and plays; a silent uninstall takes all of it away
# again. What counts is what is installed, not exit statuses: an installer
# whose stub cannot start exits 0 all the same, having installed nothing.
# The zip beside it must hold the same program, alone, and both the program
# that was built.
#   installer_test.sh LETTERFALL.EXE INSTALLER.EXE ZIP READ_PANEL.EXE ICONS_FOLDER VERSION
set -u
here=$(cd "$(dirname "$0")" && pwd)
built=$1
installer=$2
zip=$3
READ_PANEL=$4
icons=$5
version=$6
. "$here/game.sh"

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Letterfall"
program="$folder/letterfall.exe"
uninstaller="$folder/Uninstall.exe"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Letterfall"
shortcut="$menu/Letterfall.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Letterfall'
# entry NAME -> the value NAME of the installed programs' entry, if any.
entry() { "$WINE" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +REG_SZ +/, ""); print }'; }

"$WINE" "$installer" /S >"$work/install.log" 2>&1
installed() { [ -f "$program" ] && [ -f "$uninstaller" ] && [ -f "$shortcut" ]; }
check "installs within 30 s: the program, its uninstaller, its shortcut" wait_until 30 installed
check "into the 64-bit Program Files" test ! -e "$drive_c/Program Files (x86)/Letterfall"
check "the installed program is the program alone" \
    test "$(ls "$folder" | tr '\n' ' ')" = "Uninstall.exe letterfall.exe "
check "the shortcut starts the installed program" \
    grep -qxF 'C:\Program Files\Letterfall\letterfall.exe' <(strings "$shortcut")
check "listed as installed: name" test "$(entry DisplayName)" = Letterfall
check "listed as installed: version $version" test "$(entry DisplayVersion)" = "$version"
check "listed as installed: the program's icon" \
    test "$(entry DisplayIcon)" = 'C:\Program Files\Letterfall\letterfall.exe'
check "listed as installed: how to uninstall" \
    test "$(entry UninstallString)" = '"C:\Program Files\Letterfall\Uninstall.exe"'

mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
check "the zip holds the program alone" test "$(ls "$work/zip")" = letterfall.exe
check "the installed program is the one built" cmp -s "$built" "$program"
check "the zip's program is the one built" cmp -s "$built" "$work/zip/letterfall.exe"

started=$(now_ms)
start_game "$WINE" "$program"
if window_appears 30; then
    check "installed program: title" \
        test "$(title_of "$win")" = "$GAME_TITLE"
    check_icon "$icons"
    check_game_plays "$started"
    close_game 5 "installed program"
    check_quiet "installed program"
else
    fail "installed program: no window"
fi

# The uninstaller runs from a copy of itself and returns at once.
"$WINE" "$uninstaller" /S >"$work/uninstall.log" 2>&1
gone() { [ ! -e "$folder" ] && [ ! -e "$menu" ] && [ -z "$(entry DisplayName)" ]; }
check "uninstalls within 30 s: the program's folder, the shortcut, the entry" wait_until 30 gone

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
