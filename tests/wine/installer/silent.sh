#!/usr/bin/env bash
# Silent installs and uninstalls for anyone who uses this computer, as
# scripts run them: what is installed and listed, the game that plays, the
# entry's commands and their exit statuses, an installation replaced while
# its game runs, a file held open by another program, the user's own file
# in the installed folder.
. "$(dirname "$0")/helpers.sh"
start_clean

install_silently
check "silently: exit status 0" test $? -eq 0
check "installed: the program, its uninstaller, its shortcut, its entry" installed
check "into the 64-bit Program Files" test ! -e "$drive_c/Program Files (x86)/Letterfall"
check "the program, the licence, the read-me and the uninstaller" test "$(files_in_folder)" = "$files"
check "the installed program is the one built" cmp -s "$built" "$program"
check "the installed licence is LICENSE, with CRLF line ends" \
    cmp -s <(sed 's/$/\r/' "$source/LICENSE") "$folder/LICENSE.txt"
check "the shortcut starts the installed program" \
    grep -qxF "$windows_folder\\letterfall.exe" <(strings "$shortcut")

# The entry, as Settings and Control Panel read it: names and types.
size_kb=$(($(du -cb "$folder"/* | tail -n 1 | cut -f1) / 1024))
while read -r name expected; do
    check "listed as installed: $name is $expected" test "$(entry "$name")" = "$expected"
done <<EOF2
DisplayName REG_SZ Letterfall
DisplayVersion REG_SZ $version
Publisher REG_SZ letterfall developers
DisplayIcon REG_SZ $windows_folder\\letterfall.exe
InstallLocation REG_SZ $windows_folder
CreatedFolder REG_SZ $windows_folder
UninstallString REG_SZ "$windows_folder\\Uninstall.exe" /AllUsers
QuietUninstallString REG_SZ "$windows_folder\\Uninstall.exe" /AllUsers /S _?=$windows_folder
NoModify REG_DWORD 0x1
NoRepair REG_DWORD 0x1
EstimatedSize REG_DWORD $(printf '0x%x' "$size_kb")
EOF2
check "listed as installed: those values, and no others (no links, no modify, no repair)" \
    test "$(entry_values | cut -d' ' -f1 | sort | tr '\n' ' ')" = \
    "CreatedFolder DisplayIcon DisplayName DisplayVersion EstimatedSize InstallLocation NoModify NoRepair Publisher QuietUninstallString UninstallString "

"$installer_here/../version_info_test.sh" "$source/LICENSE" "$uninstaller" "Letterfall Uninstall" \
    >"$work/info.log" 2>&1
check "the uninstaller's version information" test $? -eq 0 || sed 's/^/  /' "$work/info.log" >&2
"$source/tests/package/version_test.sh" "$version" "$uninstaller" "$work" >"$work/info.log" 2>&1
check "the uninstaller's versions" test $? -eq 0 || sed 's/^/  /' "$work/info.log" >&2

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

# Over the installation while its game runs, with another program and an
# older entry in place: the game is ended, and the files and the entry are
# this installer's.
as_it_was=$(installation)
printf x >>"$program"
"$WINE" reg add "$key" /v DisplayVersion /d 0.9.0 /f >/dev/null 2>&1
"$WINE" reg add "$key" /v HelpLink /d 'http://example.org/' /f >/dev/null 2>&1
if start_installed_game; then
    install_silently
    check "over a running game: exit status 0" test $? -eq 0
    check "over a running game: the game ends" wait_until 20 game_ended
    wait "$pid" 2>/dev/null
    check "over a running game: the program is replaced" cmp -s "$built" "$program"
    check "over a running game: the entry is this version's, and nothing else of the old one" \
        test "$(installation)" = "$as_it_was"
else
    fail "over a running game: no window of the game"
fi

# A file that cannot be replaced, held open by another program: the
# installer says so and leaves the entry as it was. Then one that cannot be
# removed: the entry's quiet uninstall returns with the failure, and the
# installation stays listed, with its uninstaller, to be uninstalled again.
# The user's own file in the installed folder stays through a repair (the
# installer run again), and through the uninstall below.
echo "the user's" >"$folder/notes.txt"
install_silently
check "repaired, with the user's file in the folder: exit status 0" test $? -eq 0
check "repaired: the user's file stays" test "$(cat "$folder/notes.txt")" = "the user's"

"$WINE" reg add "$key" /v DisplayVersion /d 0.9.0 /f >/dev/null 2>&1
if check "a file held open" hold "$windows_folder\\README.txt"; then
    install_silently
    check "with a file it cannot replace: the installer fails" test $? -eq 2
    check "with a file it cannot replace: the entry is not made anew" \
        test "$(entry DisplayVersion)" = "REG_SZ 0.9.0"
    quiet_uninstall
    check "with a file it cannot remove: the quiet uninstall fails, exit status 2" test $? -eq 2
    check "with a file it cannot remove: still listed, with its uninstaller" \
        test -f "$uninstaller" -a -n "$(entry DisplayName)"
fi
release

# The quiet uninstall returns when the uninstall is done, with its status:
# the files and the entry are gone; the uninstaller's own file and folder,
# which Windows keeps while it runs, go a moment after. The user's file
# stays, and so does its folder.
quiet_uninstall
check "the quiet uninstall: exit status 0" test $? -eq 0
uninstalled_but_itself() {
    case $(files_in_folder) in "Uninstall.exe notes.txt " | "notes.txt ") ;; *) return 1 ;; esac
    [ ! -e "$shortcut" ] && ! listed
}
check "the quiet uninstall: on its return, the game, its files, the shortcut and the entry are gone" \
    uninstalled_but_itself
only_notes() { [ "$(files_in_folder)" = "notes.txt " ]; }
check "the quiet uninstall: then its own file, but the user's" wait_until 10 only_notes
rm -r "$folder"

# As Settings uninstalls, while the game runs: the game is ended and
# everything goes. The uninstaller goes on from a copy of itself and
# returns at once.
install_silently
if start_installed_game; then
    uninstall "$windows_folder"
    check "uninstall over a running game: the game ends" wait_until 20 game_ended
    wait "$pid" 2>/dev/null
    check "uninstall over a running game: the folder, the shortcut and the entry go" wait_until 30 gone
else
    fail "uninstall over a running game: no window of the game"
fi
finish_scenario
