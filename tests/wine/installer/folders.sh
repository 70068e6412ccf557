#!/usr/bin/env bash
# The folder Setup installs into, given with /D= or typed on the folder
# page: put into Windows' full form, which is what is installed into and
# listed, or refused with a message that says why, and then nothing
# changes; every install uninstalled again to nothing. A folder that holds
# the user's files, the folders Setup makes (and protects), and an
# uninstaller copied elsewhere.
. "$(dirname "$0")/helpers.sh"
start_clean
# A file C:\afile, and a drive R: on which no folder can be made, as on a
# read-only one (/proc, where not even root can make one).
echo x >"$drive_c/afile"
ln -s /proc "$WINEPREFIX/dosdevices/r:"
edges=$(prefix_state)

# made_gone FOLDER: the uninstall has removed it, and the entry.
made_gone() { [ ! -e "$(unix_path "$1")" ] && ! listed; }

# The table: a folder as given, and the folder installed into, in its full
# form; or, for one that cannot be used, "refused" and the message, which
# the folder page shows too.
while IFS='|' read -r asked into message; do
    install_silently "/D=$asked"
    status=$?
    if [ "$into" != refused ]; then
        check "/D=$asked: exit status 0" test "$status" -eq 0
        check "/D=$asked: installed into $into" test "$(entry_string InstallLocation)" = "$into" \
            -a "$(files_in "$(unix_path "$into")")" = "$files"
        check "/D=$asked: the uninstaller's commands name $into" \
            test "$(entry_string QuietUninstallString)" = "\"$into\\Uninstall.exe\" /AllUsers /S _?=$into"
        quiet_uninstall
        check "/D=$asked: uninstalled, exit status 0" test $? -eq 0
        check "/D=$asked: uninstalled, with the folders it made" wait_until 10 made_gone "$into"
        check "/D=$asked: uninstalled, nothing else changed" same_prefix "$edges"
        continue
    fi
    check "/D=$asked: silently, exit status 2" test "$status" -eq 2
    check "/D=$asked: silently, nothing changed" same_prefix "$edges"
    start_pages "$installer"
    to_folder_page && "$WINE" "$probe" type "$setup_title" "$asked" && press Return
    check "/D=$asked: on the page, \"$message\"" at_page "$setup_title" "$message"
    press Return
    check "/D=$asked: the page stays" at_page "$setup_title" "$choose_folder" &&
        quit_pages "$setup_title"
    check "/D=$asked: on the page, nothing changed" same_prefix "$edges"
done <<'TABLE'
C:\Games\\Letterfall|C:\Games\Letterfall
C:\Games\.\Letterfall|C:\Games\Letterfall
C:\Games\..\Letterfall|C:\Letterfall
C:\Games/Letterfall|C:\Games\Letterfall
C:\Spiele Ä\Letter fall|C:\Spiele Ä\Letter fall
C:\Games\Letterfall.|refused|as "Letterfall." does in C:\Games\Letterfall.
C:\Games\Letterfall |refused|as "Letterfall " does in C:\Games\Letterfall .
C:\Games\Letter<fall|refused|Windows does not allow < in a folder's name, as in C:\Games\Letter<fall.
\\server\share\Letterfall|refused|\\server\share\Letterfall is a folder on a network share.
Games\Letterfall|refused|Games\Letterfall is not a full path: give it with its drive
C:\|refused|Letterfall needs a folder of its own, not the whole drive C:\.
C:\Games\CON|refused|Windows keeps the name of C:\Games\CON for a device
C:\afile|refused|C:\afile is a file, not a folder.
C:\afile\Letterfall|refused|C:\afile is a file, not a folder: there can be no folder C:\afile\Letterfall.
Q:\Letterfall|refused|There is no drive Q: on this computer.
R:\Letterfall|refused|There is not enough free space on drive R: for Letterfall.
TABLE

# The outermost folder Setup makes gets Program Files' protection, which
# what is in it inherits on Windows: SYSTEM and administrators change it,
# users read and run it. Wine keeps of a descriptor only what the modes of
# the file it stands for can hold, the owner and Everyone, and inherits
# nothing: what it can show is that the folder Setup made grants Everyone
# nothing, where a folder made without the protection lets Everyone read
# and run.
mkdir "$drive_c/Wine made"
install_silently '/D=C:\Spiele Ä\Letter fall'
acl_of() { "$WINE" "$probe" acl "$1" | tr -d '\r'; }
acl=$(acl_of 'C:\Spiele Ä')
no_everyone() { grep -q '^D:.*;;;SY)' <<<"$1" && ! grep -qF ';;;WD)' <<<"$1"; }
check "made by Setup, C:\\Spiele Ä grants Everyone nothing ($acl)" no_everyone "$acl"
acl=$(acl_of 'C:\Wine made')
check "made without the protection, C:\\Wine made lets Everyone read ($acl)" grep -qF ';;;WD)' <<<"$acl"
rmdir "$drive_c/Wine made"
quiet_uninstall
wait_until 10 made_gone 'C:\Spiele Ä\Letter fall'

# Typed with a / on the folder page, a folder is installed into as Windows
# reads it, and the Finish page says where.
start_pages "$installer"
to_folder_page && "$WINE" "$probe" type "$setup_title" 'C:\Games/Letterfall' && press Return
if check "C:\\Games/Letterfall on the page: installed" at_page "$setup_title" "$finish"; then
    check "C:\\Games/Letterfall on the page: the Finish page names C:\\Games\\Letterfall" \
        grep -qF 'is installed in C:\Games\Letterfall.' "$work/page"
    leave_finish_page "C:\\Games/Letterfall on the page"
fi
check "C:\\Games/Letterfall on the page: into C:\\Games\\Letterfall" \
    test "$(entry_string InstallLocation)" = 'C:\Games\Letterfall'
quiet_uninstall
check "C:\\Games/Letterfall on the page: uninstalled, nothing else changed" \
    wait_until 10 same_prefix "$edges"

# A folder that holds the user's files: silently a failure; on the page,
# Setup proposes a folder of its own in it, and installs there when asked.
# Its uninstaller, through its pages, leaves the user's files as they were.
mkdir -p "$drive_c/Games/Other"
echo "the user's" >"$drive_c/Games/README.txt"
echo "the user's" >"$drive_c/Games/Other/game.exe"
users_files=$(prefix_state)
install_silently '/D=C:\Games'
check "/D=C:\\Games, with the user's files: silently, exit status 2" test $? -eq 2
check "/D=C:\\Games: silently, nothing changed" same_prefix "$users_files"
start_pages "$installer"
to_folder_page && "$WINE" "$probe" type "$setup_title" 'C:\Games' && press Return
check "C:\\Games on the page: a folder of its own proposed" at_page "$setup_title" \
    'C:\Games already holds other files. Letterfall goes into a folder of its own: Setup proposes C:\Games\Letterfall.'
press Return
check "C:\\Games on the page: the proposal in the folder's field" \
    at_page "$setup_title" '  C:\Games\Letterfall'
press Return
if check "C:\\Games on the page: installed" at_page "$setup_title" "$finish"; then
    leave_finish_page "C:\\Games on the page"
fi
check "C:\\Games on the page: the four files in C:\\Games\\Letterfall" \
    test "$(files_in "$drive_c/Games/Letterfall")" = "$files"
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
    same_prefix "$users_files"

# A copy of the uninstaller in another folder, beside the user's own
# README.txt and LICENSE.txt: run there, it fails and changes nothing.
install_silently
mkdir -p "$drive_c/Downloads/stuff"
echo "the user's" >"$drive_c/Downloads/stuff/README.txt"
echo "the user's" >"$drive_c/Downloads/stuff/LICENSE.txt"
cp "$uninstaller" "$drive_c/Downloads/stuff/"
installed_state=$(prefix_state)
run_line '"C:\Downloads\stuff\Uninstall.exe" /S _?=C:\Downloads\stuff'
check "an uninstaller copied to C:\\Downloads\\stuff, run there: exit status 2" test $? -eq 2
check "an uninstaller copied to C:\\Downloads\\stuff: nothing changed" same_prefix "$installed_state"
rm -r "$drive_c/Downloads"
quiet_uninstall
wait_until 10 gone

rm -r "$drive_c/afile" "$drive_c/Games" "$WINEPREFIX/dosdevices/r:"
finish_scenario
