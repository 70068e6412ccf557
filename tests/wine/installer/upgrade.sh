#!/usr/bin/env bash
# Setup over an earlier installation: of each scope, replaced in place in
# its own scope and folder, the user's files kept; one whose folder is gone,
# installed anew; and 1.0.0's (CPack's own installer), replaced with nothing
# of it left, or refused where its folder holds another's files of the same
# names.
. "$(dirname "$0")/helpers.sh"
start_clean

# An earlier version of each scope: this one's, its program changed, its
# entry made older, the user's own file beside it.
for scope in AllUsers CurrentUser; do
    use_scope "$scope"
    install_silently "/$scope"
    printf x >>"$program"
    "$WINE" reg add "$key" /v DisplayVersion /d 1.0.5 /f >/dev/null 2>&1
    echo "the user's" >"$folder/notes.txt"
    install_silently '/D=C:\Games\Letterfall'
    check "$scope, 1.0.5 installed: /D naming another folder, exit status 2" test $? -eq 2
    check "$scope, 1.0.5 installed: /D naming another folder, nothing changed" \
        test ! -e "$drive_c/Games" -a "$(entry DisplayVersion)" = "REG_SZ 1.0.5"
    install_silently
    check "$scope, over 1.0.5: exit status 0" test $? -eq 0
    check "$scope, over 1.0.5: the entry is this version's" \
        test "$(entry DisplayVersion)" = "REG_SZ $version"
    check "$scope, over 1.0.5: in its folder, $windows_folder" \
        test "$(entry_string InstallLocation)" = "$windows_folder"
    check "$scope, over 1.0.5: the program replaced" cmp -s "$built" "$program"
    check "$scope, over 1.0.5: the user's file stays" test "$(cat "$folder/notes.txt")" = "the user's"
    if [ "$scope" = AllUsers ]; then other="HKCU\\$entry_path"; else other="HKLM\\$entry_path"; fi
    check "$scope, over 1.0.5: no entry in the other scope" not has_key "$other"
    quiet_uninstall
    check "$scope, over 1.0.5, uninstalled: exit status 0" test $? -eq 0
    only_notes() { [ "$(files_in_folder)" = "notes.txt " ] && [ ! -e "$menu" ] && ! listed; }
    check "$scope, over 1.0.5, uninstalled: all but the user's file" wait_until 10 only_notes
    rm -r "$folder"
    # And the Programs folder that Setup made for it, which the user's file
    # kept.
    [ "$scope" = AllUsers ] || rmdir "$(dirname "$folder")"
done
use_scope AllUsers
check "each scope replaced and uninstalled: the prefix as before" same_prefix

# An entry that names its folder as it was typed, as the installer before
# this one stored it (C:\Games\\Letterfall): read in its full form, it is
# the installation there, which Setup replaces and its uninstaller removes.
install_silently '/D=C:\Games\Letterfall'
as_typed() { "$WINE" reg add "$key" /v InstallLocation /d 'C:\Games\\Letterfall' /f >/dev/null 2>&1; }
as_typed
check "an entry naming C:\\Games\\\\Letterfall, as typed" \
    test "$(entry_string InstallLocation)" = 'C:\Games\\Letterfall'
install_silently '/D=C:\Games\Letterfall'
check "an entry naming C:\\Games\\\\Letterfall: /D=C:\\Games\\Letterfall replaces it, exit status 0" \
    test $? -eq 0 -a "$(entry_string InstallLocation)" = 'C:\Games\Letterfall'
as_typed
run_line '"C:\Games\Letterfall\Uninstall.exe" /S _?=C:\Games\Letterfall'
check "an entry naming C:\\Games\\\\Letterfall: its uninstaller, exit status 0" test $? -eq 0
check "an entry naming C:\\Games\\\\Letterfall: uninstalled, with the folder it made" \
    wait_until 10 same_prefix

# An entry whose folder is gone: Setup says so, and installs anew where it
# was.
install_silently '/D=C:\Games\Letterfall'
rm -r "$drive_c/Games"
start_pages "$installer"
if check "the folder gone: the welcome page" at_page "$setup_title" "$welcome"; then
    check "the folder gone: the welcome page says so" grep -qF \
        "Letterfall $version was installed in C:\\Games\\Letterfall, which no longer exists." "$work/page"
    quit_pages "$setup_title"
fi
install_silently
check "the folder gone: exit status 0" test $? -eq 0
check "the folder gone: installed anew where it was" \
    test "$(files_in "$drive_c/Games/Letterfall")" = "$files" -a \
    "$(entry_string InstallLocation)" = 'C:\Games\Letterfall'
quiet_uninstall
check "the folder gone, installed anew and uninstalled: the prefix as before" \
    wait_until 10 same_prefix

# 1.0.0 in a folder that holds files of the same names as this version's,
# not its own: Setup does not replace them, and changes nothing.
earlier_silently '/D=C:\Games'
check "1.0.0 in C:\\Games: installed" test $? -eq 0 -a -f "$drive_c/Games/Uninstall.exe"
echo "the user's" >"$drive_c/Games/README.txt"
earlier_state=$(prefix_state)
install_silently
check "over 1.0.0 in C:\\Games, beside the user's README.txt: exit status 2" test $? -eq 2
check "over 1.0.0 in C:\\Games: nothing changed" same_prefix "$earlier_state"
rm "$drive_c/Games/README.txt"
uninstall 'C:\Games'
earlier_gone() { ! listed && [ ! -e "$drive_c/Games/Uninstall.exe" ]; }
check "1.0.0's own uninstall" wait_until 30 earlier_gone
# That one leaves its vendor's key, and its empty folder.
"$WINE" reg delete 'HKLM\Software\letterfall developers' /f >/dev/null 2>&1
rm -rf "$drive_c/Games"
check "1.0.0 in C:\\Games, uninstalled: as before" same_prefix

# 1.0.0 in a folder of the user's choice, its Start-menu folder renamed on
# its Start-menu page (which keeps the name where a silent install reads
# it): replaced in place, with nothing of 1.0.0's left, and after the
# uninstall nothing of either.
"$WINE" reg add 'HKLM\Software\letterfall developers\Letterfall' /v 'Start Menu Folder' \
    /d 'Games\Letters' /f >/dev/null 2>&1
earlier_silently '/D=C:\Games\Letter Fall'
check "1.0.0 in C:\\Games\\Letter Fall, its shortcuts in Games\\Letters: installed" \
    test -f "$drive_c/Games/Letter Fall/letterfall.exe" -a -f "$menu_root/Games/Letters/Uninstall.lnk" \
    -a "$(entry DisplayVersion)" = "REG_SZ 1.0.0"
start_pages "$installer"
if check "over 1.0.0: the welcome page" at_page "$setup_title" "$welcome"; then
    check "over 1.0.0: it says what it replaces, and where" grep -qF \
        "Letterfall 1.0.0 is installed in C:\\Games\\Letter Fall. Setup will replace it" "$work/page"
    quit_pages "$setup_title"
fi
install_silently
check "over 1.0.0: exit status 0" test $? -eq 0
check "over 1.0.0: in its folder, this version's files" \
    test "$(files_in "$drive_c/Games/Letter Fall")" = "$files"
check "over 1.0.0: the program replaced" cmp -s "$built" "$drive_c/Games/Letter Fall/letterfall.exe"
check "over 1.0.0: no second copy in Program Files" test ! -e "$folder"
check "over 1.0.0: the entry is this version's, with its folder" \
    test "$(entry DisplayVersion)/$(entry InstallLocation)" = "REG_SZ $version/REG_SZ C:\\Games\\Letter Fall"
check "over 1.0.0: no key of 1.0.0's, nor its vendor's" \
    not has_key 'HKLM\Software\letterfall developers'
check "over 1.0.0: none of its shortcuts, nor their folders" test ! -e "$menu_root/Games"
check "over 1.0.0: the shortcut starts the program in its folder" \
    grep -qxF 'C:\Games\Letter Fall\letterfall.exe' <(strings "$shortcut")
"$source/tests/package/version_test.sh" "$version" "$drive_c/Games/Letter Fall/Uninstall.exe" \
    "$work" >"$work/info.log" 2>&1
check "over 1.0.0: the uninstaller is this version's" test $? -eq 0 || sed 's/^/  /' "$work/info.log" >&2
quiet_uninstall
check "over 1.0.0, uninstalled: exit status 0" test $? -eq 0
# C:\Games, which 1.0.0 made and recorded nowhere, stays empty, as 1.0.0's
# own uninstall leaves it.
replaced_gone() { [ ! -e "$drive_c/Games/Letter Fall" ] && ! listed; }
check "over 1.0.0, uninstalled: the folder and the entry go" wait_until 10 replaced_gone
rmdir "$drive_c/Games"
check "over 1.0.0, uninstalled: nothing of either left, but the empty C:\\Games" same_prefix
finish_scenario
