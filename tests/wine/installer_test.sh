#!/usr/bin/env bash
# The Windows installer and uninstaller under Wine (run inside with-x11.sh,
# with the prefix of with-wine.sh), silent and through their pages, which are
# driven with the keyboard: what they install, the installed-programs entry
# as Windows reads it, cancelling at each page over an installation,
# installing over one (also while its game runs), the uninstaller with the
# game running and with a file it cannot remove, and a prefix left as it was
# found. What counts is what is installed and listed, not exit statuses: an
# installer whose stub cannot start exits 0 all the same, having installed
# nothing. The zip beside it holds the same files in one folder.
#   installer_test.sh LETTERFALL.EXE INSTALLER.EXE ZIP READ_PANEL.EXE PROBE.EXE SOURCE_DIR VERSION
set -u
here=$(cd "$(dirname "$0")" && pwd)
built=$1
installer=$2
zip=$3
READ_PANEL=$4
probe=$5
source=$6
version=$7
. "$here/game.sh"

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Letterfall"
program="$folder/letterfall.exe"
uninstaller="$folder/Uninstall.exe"
windows_folder='C:\Program Files\Letterfall'
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Letterfall"
shortcut="$menu/Letterfall.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Letterfall'
setup_title="Letterfall Setup"
uninstall_title="Letterfall Uninstall"

# The entry's values, "NAME TYPE DATA" a line (reg query's columns).
entry_values() {
    "$WINE" reg query "$key" 2>/dev/null | tr -d '\r' |
        sed -n 's/^    \([^ ]*\)    \(REG_[A-Z_]*\)    \(.*\)$/\1 \2 \3/p; s/^    \([^ ]*\)    \(REG_[A-Z_]*\)$/\1 \2 /p'
}
# entry NAME -> the value NAME of the entry, if any, as "TYPE DATA".
entry() { entry_values | awk -v name="$1" '$1 == name { sub(/^[^ ]+ /, ""); print }'; }
listed() { [ -n "$(entry DisplayName)" ]; }
files_in_folder() { ls "$folder" 2>/dev/null | tr '\n' ' '; }
installed() { [ -f "$program" ] && [ -f "$uninstaller" ] && [ -f "$shortcut" ] && listed; }
gone() { [ ! -e "$folder" ] && [ ! -e "$menu" ] && ! listed; }
# installation: the installed files' checksums, the shortcut and the entry.
installation() {
    (cd "$folder" 2>/dev/null && sha256sum -- *)
    ls "$menu" 2>/dev/null
    entry_values
}
# prefix_state: the prefix's registry under HKLM\Software and its files
# outside Windows' own folder, to tell what an install and uninstall left.
prefix_state() {
    "$WINE" reg query 'HKLM\Software' /s 2>/dev/null | tr -d '\r'
    (cd "$drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
        -o -path './users/*/AppData/Local/Temp' -prune -o -print | sort)
}
not() { ! "$@"; }
# same_prefix: prefix_state is as $before, or shows how it differs.
same_prefix() {
    diff <(echo "$before") <(prefix_state) | head -20 | sed 's/^/  /' >&2
    [ "${PIPESTATUS[0]}" -eq 0 ]
}
# runs_silently COMMAND...: runs a Windows program to its end, its output in
# $work/run.log.
runs_silently() { "$WINE" "$@" >"$work/run.log" 2>&1; }

# A game started from the installed folder, as the Start menu does: sets pid.
start_installed_game() {
    start_game "$WINE" "$program"
    window_appears 30
}
game_ended() { ended; }

# The pages, read through the probe: page TITLE -> the texts of every window
# with that title, in $work/page.
page() { "$WINE" "$probe" texts "$1" 2>/dev/null | tr -d '\r' >"$work/page"; }
# shows TITLE TEXT: a window with that title shows TEXT.
shows() { page "$1" && grep -qF -- "$2" "$work/page"; }
# at_page TITLE TEXT: waits up to 30 s for it, and shows what was there when
# it never came.
at_page() {
    wait_until 30 shows "$1" "$2" && return 0
    echo "  no \"$2\" in a window \"$1\"; it showed:" >&2
    sed 's/^/    /' "$work/page" >&2
    return 1
}
# press KEY: to the window that has the focus, the page that came last.
press() { xdotool key --clearmodifiers "$1"; }
# start_pages PROGRAM [ARGS...]: runs an installer or uninstaller with its
# pages; sets pages_pid.
start_pages() {
    "$WINE" "$@" >"$work/pages.log" 2>&1 &
    pages_pid=$!
}
pages_ended() { ! kill -0 "$pages_pid" 2>/dev/null; }
# quit_pages: cancels at the page shown, and answers the question whether
# to quit with yes, the default button.
quit_pages() {
    press Escape
    at_page "$1" "Are you sure you want to quit" && press Return && wait_until 20 pages_ended
}

welcome="Welcome to Letterfall Setup"
licence="License Agreement"
choose_folder="Choose Install Location"
finish="Completing Letterfall Setup"

# The zip: one folder, with the program, the licence and the read-me.
top=letterfall-$version-win64
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip")
check "the zip holds one folder, $top" test "$(ls "$work/zip")" = "$top"
check "in it, the program, the licence and the read-me" \
    test "$(ls "$work/zip/$top" | tr '\n' ' ')" = "LICENSE.txt README.txt letterfall.exe "
check "the zip's program is the one built" cmp -s "$built" "$work/zip/$top/letterfall.exe"
check "the zip's licence is LICENSE, with CRLF line ends" \
    cmp -s <(sed 's/$/\r/' "$source/LICENSE") "$work/zip/$top/LICENSE.txt"
check "the read-me names the version" grep -q "Letterfall $version for 64-bit Windows" \
    "$work/zip/$top/README.txt"

before=$(prefix_state)

# First time, through the pages, cancelled at the last one before installing.
start_pages "$installer"
if check "pages: the welcome page" at_page "$setup_title" "$welcome"; then
    check "pages: the title is \"$setup_title\", no more" \
        test "$(wmctrl -l | grep -c " $setup_title\$")" = 1
    press Return
    if check "pages: the licence" at_page "$setup_title" "$licence"; then
        check "pages: the footer names the product and version" \
            grep -qxF "  Letterfall $version" "$work/page"
        check "pages: no word of the installer's maker" not grep -qi nullsoft "$work/page"
        press Return
    fi
    check "pages: the folder, the 64-bit Program Files" at_page "$setup_title" "$choose_folder" &&
        check "pages: there, C:\\Program Files\\Letterfall" grep -qxF "  $windows_folder" "$work/page"
    check "pages: cancelled, setup ends" quit_pages "$setup_title"
fi
check "cancelled before installing: nothing is left" same_prefix

# A silent install.
runs_silently "$installer" /S
check "installs within 30 s: the program, its uninstaller, its shortcut, its entry" wait_until 30 installed
check "into the 64-bit Program Files" test ! -e "$drive_c/Program Files (x86)/Letterfall"
check "the program, the licence, the read-me and the uninstaller" \
    test "$(files_in_folder)" = "LICENSE.txt README.txt Uninstall.exe letterfall.exe "
check "the installed program is the one built" cmp -s "$built" "$program"
check "the installed licence and read-me are the zip's" \
    cmp -s "$work/zip/$top/LICENSE.txt" "$folder/LICENSE.txt"
check "the shortcut starts the installed program" \
    grep -qxF "$windows_folder\\letterfall.exe" <(strings "$shortcut")

# The entry, as Settings and Control Panel read it: names and types.
size_kb=$(($(du -cb "$folder"/* | tail -n 1 | cut -f1) / 1024))
while read -r name expected; do
    check "listed as installed: $name is $expected" test "$(entry "$name")" = "$expected"
done <<EOF
DisplayName REG_SZ Letterfall
DisplayVersion REG_SZ $version
Publisher REG_SZ letterfall developers
DisplayIcon REG_SZ $windows_folder\\letterfall.exe
InstallLocation REG_SZ $windows_folder
UninstallString REG_SZ "$windows_folder\\Uninstall.exe"
QuietUninstallString REG_SZ "$windows_folder\\Uninstall.exe" /S
NoModify REG_DWORD 0x1
NoRepair REG_DWORD 0x1
EOF
estimated=$(entry EstimatedSize)
check "listed as installed: EstimatedSize is a DWORD of the files' size in KB ($size_kb)" \
    test "$estimated" = "REG_DWORD $(printf '0x%x' "$size_kb")"
check "listed as installed: those values, and no others (no links, no modify, no repair)" \
    test "$(entry_values | cut -d' ' -f1 | sort | tr '\n' ' ')" = \
    "DisplayIcon DisplayName DisplayVersion EstimatedSize InstallLocation NoModify NoRepair Publisher QuietUninstallString UninstallString "

started=$(now_ms)
if start_installed_game; then
    check "installed program: title" test "$(title_of "$win")" = "$GAME_TITLE"
    check_icon "$source/data/icons"
    check_game_plays "$started"
    close_game 5 "installed program"
    check_quiet "installed program"
else
    fail "installed program: no window"
fi

# Over the installation, cancelled at each page: it stays as it was. Its
# folder is the installation's, so no page asks for one.
as_it_was=$(installation)
for stop in "$welcome" "$licence"; do
    start_pages "$installer"
    check "over it: the welcome page" at_page "$setup_title" "$welcome" || continue
    if [ "$stop" != "$welcome" ]; then
        press Return
        check "over it: the licence" at_page "$setup_title" "$stop" || continue
    fi
    check "over it: cancelled at \"$stop\", setup ends" quit_pages "$setup_title"
    check "over it: cancelled at \"$stop\": the installation is as it was" \
        test "$(installation)" = "$as_it_was"
done
if start_installed_game; then
    pass "after cancelling: the installed game starts"
    close_game 5 "after cancelling"
else
    fail "after cancelling: the installed game starts"
fi

# Over the installation while its game runs, silently, with another program
# and an older entry in place: the game is ended, and the files and the entry
# are this installer's.
printf x >>"$program"
"$WINE" reg add "$key" /v DisplayVersion /d 0.9.0 /f >/dev/null 2>&1
"$WINE" reg add "$key" /v HelpLink /d 'http://example.org/' /f >/dev/null 2>&1
if start_installed_game; then
    runs_silently "$installer" /S
    check "over a running game: the game ends" wait_until 20 game_ended
    wait "$pid" 2>/dev/null
    replaced() { cmp -s "$built" "$program" && [ "$(entry DisplayVersion)" = "REG_SZ $version" ]; }
    check "over a running game: the program is replaced" wait_until 30 replaced
    check "over a running game: the entry is this version's, and nothing else of the old one" \
        test "$(installation)" = "$as_it_was"
    check "over a running game: the same files" \
        test "$(files_in_folder)" = "LICENSE.txt README.txt Uninstall.exe letterfall.exe "
else
    fail "over a running game: no window of the game"
fi

# A file that cannot be replaced (held open by another program): the
# installer says so and leaves the entry as it was.
"$WINE" reg add "$key" /v DisplayVersion /d 0.9.0 /f >/dev/null 2>&1
"$WINE" "$probe" hold 'C:\Program Files\Letterfall\README.txt' 60 >"$work/hold" 2>&1 &
holder=$!
held() { grep -q held "$work/hold"; }
if check "a file held open" wait_until 20 held; then
    runs_silently "$installer" /S
    check "with a file it cannot replace: the installer fails" test $? -eq 2
    check "with a file it cannot replace: the entry is not made anew" \
        test "$(entry DisplayVersion)" = "REG_SZ 0.9.0"
fi
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null

# Over it again through the pages, to the end: the Finish page starts the game.
start_pages "$installer"
if check "to the end: the welcome page" at_page "$setup_title" "$welcome"; then
    press Return
    check "to the end: the licence" at_page "$setup_title" "$licence" && press Return
    if check "to the end: the Finish page" at_page "$setup_title" "$finish"; then
        check "to the end: \"Run Letterfall\", ticked" grep -qxF "  &Run Letterfall [x]" "$work/page"
        check "to the end: the title is \"$setup_title\", no more" \
            test "$(wmctrl -l | grep -c " $setup_title\$")" = 1
        press Return
        check "to the end: setup ends" wait_until 20 pages_ended
        # The game that setup started: a window of the title, not ours.
        pid=
        started_by_setup() {
            win=$(wmctrl -lp | awk '/wxWidgets/ { print $1; exit }') && [ -n "$win" ]
        }
        if check "to the end: the game starts" wait_until 30 started_by_setup; then
            check "to the end: the game's title" test "$(title_of "$win")" = "$GAME_TITLE"
            wmctrl -i -c "$win"
            closed() { ! started_by_setup; }
            check "to the end: the game closes" wait_until 10 closed
        fi
    fi
fi
check "to the end: the installation is as it was" test "$(installation)" = "$as_it_was"

# The uninstaller through its pages while the game runs, declined: nothing
# changes, and the game goes on.
if start_installed_game; then
    start_pages "$uninstaller"
    if check "uninstall pages: the first page" at_page "$uninstall_title" "Uninstall Letterfall"; then
        check "uninstall pages: the title is \"$uninstall_title\", no more" \
            test "$(wmctrl -l | grep -c " $uninstall_title\$")" = 1
        check "uninstall pages: the footer names the product and version" \
            grep -qxF "  Letterfall $version" "$work/page"
        press Return
        check "uninstall pages: it asks to close the game" \
            at_page "$uninstall_title" "Letterfall is running. Close it to go on?"
        press Escape
        uninstaller_gone() { ! wmctrl -l | grep -q " $uninstall_title"; }
        check "uninstall pages: declined, the uninstaller ends" wait_until 20 uninstaller_gone
    fi
    check "uninstall pages: declined, the installation is as it was" \
        test "$(installation)" = "$as_it_was"
    check "uninstall pages: declined, the game runs on" not ended
    close_game 5 "uninstall pages: the game"
else
    fail "uninstall pages: no window of the game"
fi

# A file it cannot remove: the uninstaller says so, and the entry stays, with
# the uninstaller, to be run again. It runs in place here (_?=), to its end.
"$WINE" "$probe" hold 'C:\Program Files\Letterfall\README.txt' 60 >"$work/hold" 2>&1 &
holder=$!
if check "a file held open" wait_until 20 held; then
    runs_silently "$probe" run "\"$windows_folder\\Uninstall.exe\" /S _?=$windows_folder"
    check "with a file it cannot remove: the uninstaller fails" test $? -eq 2
    can_run_again() { listed && [ -f "$uninstaller" ]; }
    check "with a file it cannot remove: still listed, with its uninstaller" can_run_again
fi
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null

# Silently, while the game runs: the game is ended and everything goes. The
# uninstaller runs from a copy of itself and returns at once.
runs_silently "$installer" /S
wait_until 30 installed
if start_installed_game; then
    runs_silently "$uninstaller" /S
    check "uninstall over a running game: the game ends" wait_until 20 game_ended
    wait "$pid" 2>/dev/null
    check "uninstall over a running game: the folder, the shortcut and the entry go" wait_until 30 gone
else
    fail "uninstall over a running game: no window of the game"
fi
# What the uninstaller's copy of itself leaves in the temporary folder is
# Windows' to clean up.
check "after uninstalling: the prefix's registry and files are as before installing" same_prefix

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
