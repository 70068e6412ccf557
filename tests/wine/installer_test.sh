#!/usr/bin/env bash
# The Windows installer and uninstaller under Wine (run inside with-x11.sh,
# with the prefix of with-wine.sh), silent and through their pages, which are
# driven with the keyboard: what they install, the installed-programs entry
# as Windows reads it, cancelling at each page over an installation,
# installing over one (also while its game runs), the uninstaller with the
# game running and with a file it cannot remove, and a prefix left as it was
# found. Then the edges: folders that cannot be used or hold other files, a
# parent folder to make, an uninstaller copied elsewhere, two at once, and
# the upgrade from the earlier release, 1.0.0. What counts is what is
# installed and listed, and where a failure must show, the exit status: an
# installer whose stub cannot start exits 0 all the same, having installed
# nothing. The zip beside it holds the same files in one folder.
#   installer_test.sh LETTERFALL.EXE INSTALLER.EXE ZIP READ_PANEL.EXE PROBE.EXE SOURCE_DIR VERSION
#                     EARLIER_INSTALLER.EXE
set -u
here=$(cd "$(dirname "$0")" && pwd)
built=$1
installer=$2
zip=$3
READ_PANEL=$4
probe=$5
source=$6
version=$7
earlier_installer=$8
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
# (reg export writes the registry ten times as fast as reg query prints it.)
win_path() { printf 'Z:%s' "${1//\//\\}"; }
prefix_state() {
    "$WINE" reg export 'HKLM\Software' "$(win_path "$work/state.reg")" /y >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$work/state.reg" | tr -d '\r'
    (cd "$drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
        -o -path './users/*/AppData/Local/Temp' -prune -o -print | sort)
}
not() { ! "$@"; }
# same_prefix [STATE]: prefix_state is as STATE (default $before), or shows
# how it differs.
same_prefix() {
    diff <(echo "${1:-$before}") <(prefix_state) | head -20 | sed 's/^/  /' >&2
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
licence="Letterfall is free software under the MIT licence."
choose_folder="Choose Install Location"
finish="Letterfall is installed"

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
    check "pages: a first install says what it installs" \
        grep -qF "Setup will install Letterfall $version, a self-running falling-letters game" "$work/page"
    check "pages: no word of rebooting or of closing other programs" \
        not grep -qi -e reboot -e "other applications" "$work/page"
    press Return
    if check "pages: the licence" at_page "$setup_title" "$licence"; then
        check "pages: the footer names the product and version" \
            grep -qxF "  Letterfall $version" "$work/page"
        check "pages: no word of the installer's maker" not grep -qi nullsoft "$work/page"
        check "pages: the MIT licence is shown, not accepted" \
            not grep -qi -e "I agree" -e "accept the" "$work/page"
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
CreatedFolder REG_SZ $windows_folder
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
    "CreatedFolder DisplayIcon DisplayName DisplayVersion EstimatedSize InstallLocation NoModify NoRepair Publisher QuietUninstallString UninstallString "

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
    check "over it: the welcome page says that it replaces the installation" grep -qF \
        "Letterfall $version is installed in $windows_folder; it will be replaced." "$work/page"
    if [ "$stop" != "$welcome" ]; then
        press Return
        check "over it: the licence" at_page "$setup_title" "$stop" || continue
    fi
    check "over it: cancelled at \"$stop\", setup ends" quit_pages "$setup_title"
    check "over it: cancelled at \"$stop\": the installation is as it was" \
        test "$(installation)" = "$as_it_was"
done
# Over it through the pages while its game runs: the game is named on
# leaving the welcome page, before anything has changed; declined, Setup
# quits and the game runs on.
if start_installed_game; then
    pass "after cancelling: the installed game starts"
    start_pages "$installer"
    if check "over a running game: the welcome page" at_page "$setup_title" "$welcome"; then
        press Return
        check "over a running game: named before the licence" at_page "$setup_title" \
            "Letterfall is running from $windows_folder. Setup will close it"
        press Escape
        check "over a running game: declined, setup ends" wait_until 20 pages_ended
        wait "$pages_pid"
        check "over a running game: declined, exit status 1" test $? -eq 1
    fi
    check "over a running game: declined, the game runs on" not ended
    check "over a running game: declined, the installation is as it was" \
        test "$(installation)" = "$as_it_was"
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
    check "to the end: the licence" at_page "$setup_title" "$licence" &&
        check "to the end: over an installation, the licence page's button is Install" \
            grep -qxF "  &Install" "$work/page" && press Return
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
        check "uninstall pages: it says what it removes, and what it leaves" grep -qF \
            "This removes Letterfall $version from the folder below" "$work/page"
        press Return
        check "uninstall pages: it asks to close the game" \
            at_page "$uninstall_title" "Letterfall is running. The uninstaller will close it"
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

# The edges, each starting and ending with the prefix as $edges: a file
# C:\afile, a folder C:\Games that holds the user's own files, and a drive R:
# on which no folder can be made, as on a read-only one (/proc, where not
# even root can make one).
menu_root="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
# install_silently [/D=FOLDER]: the installer, to its end, with its exit
# status; earlier_silently the same for 1.0.0's.
install_silently() { "$WINE" "$probe" run "\"$(win_path "$installer")\" /S${1:+ $1}" >"$work/run.log" 2>&1; }
earlier_silently() {
    "$WINE" "$probe" run "\"$(win_path "$earlier_installer")\" /S${1:+ $1}" >"$work/run.log" 2>&1
}
# uninstall FOLDER: its uninstaller, silently, as the installed programs run
# it: it returns at once and goes on from a copy of itself.
uninstall() { "$WINE" "$1\\Uninstall.exe" /S >"$work/run.log" 2>&1; }
no_window() { ! wmctrl -l | grep -q " $1\$"; }
# to_folder_page: from the start of a first install's pages to its folder.
to_folder_page() {
    at_page "$setup_title" "$welcome" && press Return && at_page "$setup_title" "$licence" &&
        press Return && at_page "$setup_title" "$choose_folder"
}
echo x >"$drive_c/afile"
mkdir -p "$drive_c/Games/Other"
echo "the user's" >"$drive_c/Games/README.txt"
echo "the user's" >"$drive_c/Games/Other/game.exe"
ln -s /proc "$WINEPREFIX/dosdevices/r:"
edges=$(prefix_state)

# Folders that cannot be used, as /D and on the folder page: silently a
# failure with nothing changed, on the page a message that says why, and the
# page stays. R: has no free space, as a read-only drive has none: silently,
# it is the folder that cannot be made which fails.
while IFS='|' read -r asked message; do
    install_silently "/D=$asked"
    check "/D=$asked: silently, exit status 2" test $? -eq 2
    check "/D=$asked: silently, nothing changed" same_prefix "$edges"
    start_pages "$installer"
    to_folder_page && "$WINE" "$probe" type "$setup_title" "$asked" && press Return
    check "/D=$asked: on the page, \"$message\"" at_page "$setup_title" "$message"
    press Return
    check "/D=$asked: the page stays" at_page "$setup_title" "$choose_folder" &&
        quit_pages "$setup_title"
    check "/D=$asked: on the page, nothing changed" same_prefix "$edges"
done <<'TABLE'
C:\afile|C:\afile is a file, not a folder.
C:\afile\Letterfall|C:\afile is a file, not a folder: there can be no folder C:\afile\Letterfall.
Q:\Letterfall|There is no drive Q: on this computer.
R:\Letterfall|There is not enough free space on drive R: for Letterfall.
TABLE

# A folder that holds the user's files: silently a failure; on the page,
# Setup proposes a folder of its own in it, and installs there when asked.
# Its uninstaller, through its pages, leaves the user's files as they were.
install_silently '/D=C:\Games'
check "/D=C:\\Games, with the user's files: silently, exit status 2" test $? -eq 2
check "/D=C:\\Games: silently, nothing changed" same_prefix "$edges"
start_pages "$installer"
to_folder_page && "$WINE" "$probe" type "$setup_title" 'C:\Games' && press Return
check "C:\\Games on the page: a folder of its own proposed" at_page "$setup_title" \
    'C:\Games already holds other files. Letterfall goes into a folder of its own: Setup proposes C:\Games\Letterfall.'
press Return
check "C:\\Games on the page: the proposal in the folder's field" \
    at_page "$setup_title" '  C:\Games\Letterfall'
press Return
if check "C:\\Games on the page: installed" at_page "$setup_title" "$finish"; then
    check "C:\\Games on the page: the Finish page names the folder" \
        grep -qF 'is installed in C:\Games\Letterfall.' "$work/page"
    xdotool key --clearmodifiers alt+r
    check "C:\\Games on the page: \"Run Letterfall\" unticked" at_page "$setup_title" "  &Run Letterfall"
    press Return
    wait_until 20 pages_ended
fi
check "C:\\Games on the page: the four files in C:\\Games\\Letterfall" \
    test "$(ls "$drive_c/Games/Letterfall" 2>/dev/null | tr '\n' ' ')" = \
    "LICENSE.txt README.txt Uninstall.exe letterfall.exe "
check "C:\\Games on the page: the user's files as they were" \
    test "$(cat "$drive_c/Games/README.txt" "$drive_c/Games/Other/game.exe")" = "the user's"$'\n'"the user's"
start_pages "$drive_c/Games/Letterfall/Uninstall.exe"
if check "uninstalling from C:\\Games\\Letterfall: its first page" \
    at_page "$uninstall_title" "Uninstall Letterfall"; then
    press Return
    check "uninstalling: its last page, in its own words" at_page "$uninstall_title" \
        "Letterfall has been removed from this computer."
    check "uninstalling: no word of Setup" not grep -qi setup "$work/page"
    press Return
    check "uninstalling: the uninstaller ends" wait_until 20 no_window "$uninstall_title"
fi
check "uninstalled from C:\\Games\\Letterfall: the user's files as they were, nothing else" \
    same_prefix "$edges"

# A folder whose parent is missing too: the uninstall removes both.
LC_ALL=C.UTF-8 install_silently '/D=C:\Spiele Ä\Letter fall'
check "/D=C:\\Spiele Ä\\Letter fall: installed" \
    test $? -eq 0 -a -f "$drive_c/Spiele Ä/Letter fall/Uninstall.exe"
LC_ALL=C.UTF-8 uninstall 'C:\Spiele Ä\Letter fall'
made_gone() { [ ! -e "$drive_c/Spiele Ä" ] && ! listed; }
check "/D=C:\\Spiele Ä\\Letter fall: the uninstall removes both folders it made" \
    wait_until 30 made_gone
check "/D=C:\\Spiele Ä\\Letter fall: nothing else changed" same_prefix "$edges"

# The uninstaller's own version information; then a copy of it in another
# folder, beside the user's own README.txt and LICENSE.txt: run there, it
# fails and changes nothing.
install_silently
check "installed again" wait_until 30 installed
"$here/version_info_test.sh" "$source/LICENSE" "$uninstaller" "Letterfall Uninstall" \
    >"$work/info.log" 2>&1
check "the uninstaller's version information" test $? -eq 0 || sed 's/^/  /' "$work/info.log" >&2
"$source/tests/package/version_test.sh" "$version" "$uninstaller" "$work" >"$work/info.log" 2>&1
check "the uninstaller's versions" test $? -eq 0 || sed 's/^/  /' "$work/info.log" >&2
mkdir -p "$drive_c/Downloads/stuff"
echo "the user's" >"$drive_c/Downloads/stuff/README.txt"
echo "the user's" >"$drive_c/Downloads/stuff/LICENSE.txt"
cp "$uninstaller" "$drive_c/Downloads/stuff/"
installed_state=$(prefix_state)
"$WINE" "$probe" run '"C:\Downloads\stuff\Uninstall.exe" /S _?=C:\Downloads\stuff' >"$work/run.log" 2>&1
check "an uninstaller copied to C:\\Downloads\\stuff, run there: exit status 2" test $? -eq 2
check "an uninstaller copied to C:\\Downloads\\stuff: nothing changed" same_prefix "$installed_state"
rm -r "$drive_c/Downloads"

# One at a time: while Setup shows its pages, another installer and the
# uninstaller fail and change nothing.
installed_state=$(prefix_state)
start_pages "$installer"
if check "one at a time: Setup's pages" at_page "$setup_title" "$welcome"; then
    install_silently
    check "one at a time: a second installer, exit status 2" test $? -eq 2
    "$WINE" "$probe" run "\"$windows_folder\\Uninstall.exe\" /S _?=$windows_folder" >"$work/run.log" 2>&1
    check "one at a time: the uninstaller, exit status 2" test $? -eq 2
    check "one at a time: nothing changed" same_prefix "$installed_state"
    quit_pages "$setup_title"
fi
uninstall "$windows_folder"
check "uninstalled" wait_until 30 gone
# Two silent installs at once on a clean prefix: one installs, whole; the
# other does so after it or fails with 2.
install_silently &
first=$!
install_silently &
second=$!
wait "$first"
first=$?
wait "$second"
second=$?
check "two at once: one installs, the other after it or not at all (exit statuses $first, $second)" \
    test "$((first * second))" -eq 0 -a "$((first + second))" -le 2 -a "$first" -ne 1 -a "$second" -ne 1
check "two at once: the installation is whole" installed
files=$(files_in_folder)
check "two at once: the same files ($files)" \
    test "$files" = "LICENSE.txt README.txt Uninstall.exe letterfall.exe "
uninstall "$windows_folder"
check "two at once: uninstalled" wait_until 30 gone

# The earlier release, 1.0.0, in a folder that holds files of the same names
# as this version's: Setup does not replace them, and changes nothing.
earlier_silently '/D=C:\Games'
check "1.0.0 in C:\\Games: installed" test $? -eq 0 -a -f "$drive_c/Games/Uninstall.exe"
earlier_state=$(prefix_state)
install_silently
check "over 1.0.0 in C:\\Games, beside the user's README.txt: exit status 2" test $? -eq 2
check "over 1.0.0 in C:\\Games: nothing changed" same_prefix "$earlier_state"
uninstall 'C:\Games'
earlier_gone() { ! listed && [ ! -e "$drive_c/Games/Uninstall.exe" ]; }
check "1.0.0's own uninstall" wait_until 30 earlier_gone
# That one leaves its vendor's key behind.
"$WINE" reg delete 'HKLM\Software\letterfall developers' /f >/dev/null 2>&1
check "1.0.0 in C:\\Games, uninstalled: as before" same_prefix "$edges"

# 1.0.0 in a folder of the user's choice, its Start-menu folder renamed on
# its Start-menu page (which keeps the name where a silent install reads it):
# replaced in place, with nothing of 1.0.0's left, and after the uninstall
# nothing of either.
"$WINE" reg add 'HKLM\Software\letterfall developers\Letterfall' /v 'Start Menu Folder' \
    /d 'Games\Letters' /f >/dev/null 2>&1
earlier_silently '/D=C:\Games\Letter Fall'
check "1.0.0 in C:\\Games\\Letter Fall, its shortcuts in Games\\Letters: installed" \
    test -f "$drive_c/Games/Letter Fall/letterfall.exe" -a -f "$menu_root/Games/Letters/Uninstall.lnk" \
    -a "$(entry DisplayVersion)" = "REG_SZ 1.0.0"
start_pages "$installer"
if check "over 1.0.0: the welcome page" at_page "$setup_title" "$welcome"; then
    check "over 1.0.0: it says what it replaces, and where" grep -qF \
        'Letterfall 1.0.0 is installed in C:\Games\Letter Fall; it will be replaced.' "$work/page"
    quit_pages "$setup_title"
fi
install_silently
check "over 1.0.0: exit status 0" test $? -eq 0
check "over 1.0.0: in its folder, this version's files" \
    test "$(ls "$drive_c/Games/Letter Fall" | tr '\n' ' ')" = "LICENSE.txt README.txt Uninstall.exe letterfall.exe "
check "over 1.0.0: the program replaced" cmp -s "$built" "$drive_c/Games/Letter Fall/letterfall.exe"
check "over 1.0.0: no second copy in Program Files" test ! -e "$folder"
check "over 1.0.0: the entry is this version's, with its folder" \
    test "$(entry DisplayVersion)/$(entry InstallLocation)" = "REG_SZ $version/REG_SZ C:\\Games\\Letter Fall"
has_key() { "$WINE" reg query "$1" >/dev/null 2>&1; }
check "over 1.0.0: no key of 1.0.0's, nor its vendor's" not has_key 'HKLM\Software\letterfall developers'
check "over 1.0.0: none of its shortcuts, nor their folders" test ! -e "$menu_root/Games"
check "over 1.0.0: the shortcut starts the program in its folder" \
    grep -qxF 'C:\Games\Letter Fall\letterfall.exe' <(strings "$shortcut")
uninstall 'C:\Games\Letter Fall'
replaced_gone() { ! listed && [ ! -e "$drive_c/Games/Letter Fall" ]; }
check "over 1.0.0, uninstalled: the folder and the entry go" wait_until 30 replaced_gone
check "over 1.0.0, uninstalled: nothing of either left" same_prefix "$edges"

rm -r "$drive_c/afile" "$drive_c/Games" "$WINEPREFIX/dosdevices/r:"
check "after the edges: the prefix as before installing" same_prefix

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
