#!/usr/bin/env bash
# The two scopes: an installation only for the user who runs Setup (its
# entry under HKCU, their own Programs folder and Start menu, nothing for
# anyone else, no administrator rights asked for), from the command line and
# through the pages; the scope an installation has, kept by Setup; the
# uninstall of one scope, which leaves the other's.
. "$(dirname "$0")/helpers.sh"
start_clean

# What belongs to anyone who uses this computer: the machine's registry, the
# Program Files folders and the all-users Start menu.
machine_state() {
    rm -f "$work/machine.reg"
    "$WINE" reg export 'HKLM\Software' "$(win_path "$work/machine.reg")" /y >/dev/null 2>&1 &&
        iconv -f UTF-16LE -t UTF-8 "$work/machine.reg" | tr -d '\r'
    (cd "$drive_c" && find "Program Files" "Program Files (x86)" \
        "ProgramData/Microsoft/Windows/Start Menu" | sort)
}
machine=$(machine_state)
same_machine() {
    diff <(echo "$machine") <(machine_state) | head -10 | sed 's/^/  /' >&2
    [ "${PIPESTATUS[0]}" -eq 0 ]
}
# runs_as_invoker FILE: its manifest asks Windows for no other rights than
# its starter's.
runs_as_invoker() {
    grep -aq 'requestedExecutionLevel level="asInvoker"' "$1" &&
        not grep -aq -e 'level="requireAdministrator"' -e 'level="highestAvailable"' "$1"
}
check "Setup's manifest asks for no administrator rights" runs_as_invoker "$installer"

# Only for me, silently, run without administrator rights: nothing asks for
# them, and nothing of anyone else's changes.
use_scope CurrentUser
limited_line "\"$(win_path "$installer")\" /S /CurrentUser"
check "/S /CurrentUser, without rights: exit status 0" test $? -eq 0
check "/S /CurrentUser: no administrator rights asked for" not asked_for_rights
check "/S /CurrentUser: installed, with its shortcut and its entry under HKCU" installed
check "/S /CurrentUser: into $windows_folder" test "$(files_in_folder)" = "$files"
check "/S /CurrentUser: the shortcut, in the user's own Start menu, starts it" \
    grep -qxF "$windows_folder\\letterfall.exe" <(strings "$shortcut")
while read -r name expected; do
    check "/S /CurrentUser: listed, $name is $expected" test "$(entry_string "$name")" = "$expected"
done <<EOF2
InstallLocation $windows_folder
UninstallString "$windows_folder\\Uninstall.exe" /CurrentUser
QuietUninstallString "$windows_folder\\Uninstall.exe" /CurrentUser /S _?=$windows_folder
EOF2
check "/S /CurrentUser: nothing under HKLM, in Program Files or the all-users Start menu" same_machine
check "the uninstaller's manifest asks for no administrator rights" runs_as_invoker "$uninstaller"
check "/S /CurrentUser: the installed game starts" start_installed_game &&
    close_game 5 "/S /CurrentUser: the game"

# Over it, Setup keeps its scope: /S alone replaces it in place; /AllUsers
# is refused, and nothing changes.
as_it_was=$(installation)
install_silently
check "over it, /S: exit status 0" test $? -eq 0
check "over it, /S: replaced in place, for the user alone" test "$(installation)" = "$as_it_was"
check "over it, /S: nothing for anyone else" same_machine
install_silently /AllUsers
check "over it, /S /AllUsers: exit status 2" test $? -eq 2
check "over it, /S /AllUsers: nothing changed" test "$(installation)" = "$as_it_was"
check "over it, /S /AllUsers: nothing for anyone else" same_machine

# Its quiet uninstall, without rights: done when it returns, nothing asked.
limited_line "$(entry_string QuietUninstallString)"
check "its quiet uninstall, without rights: exit status 0" test $? -eq 0
check "its quiet uninstall: no administrator rights asked for" not asked_for_rights
check "its quiet uninstall: the folder, the shortcut and the entry go" wait_until 10 gone
check "its quiet uninstall: the prefix as before" wait_until 10 same_prefix

install_silently /AllUsers /CurrentUser
check "/S /AllUsers /CurrentUser: exit status 2" test $? -eq 2
check "/S /AllUsers /CurrentUser: nothing changed" same_prefix

# Through the pages, run without rights: the choice for anyone says that
# Windows asks for them; "Only for me" chosen, the folder page proposes the
# user's own folder, no rights are asked for, and the game that the Finish
# page starts is Setup's own child, without rights.
limited_line "\"$(win_path "$installer")\"" &
pages_pid=$!
if at_page "$setup_title" "$welcome" && press Return && check "pages: who may play" \
    at_page "$setup_title" "$scope_page"; then
    check "pages: for anyone, Windows would ask for the rights" grep -qxF \
        "  Into Program Files, for every account. Windows asks for administrator rights when you click Install." \
        "$work/page"
    press alt+o
    check "pages: only for me, chosen" at_page "$setup_title" "&Only for me ($(user_folder USERNAME)) [x]"
    press Return
    at_page "$setup_title" "$licence" && press Return
    check "pages: the folder, the user's own" at_page "$setup_title" "$choose_folder" &&
        check "pages: there, $windows_folder" grep -qxF "  $windows_folder" "$work/page"
    press Return
    if check "pages: the Finish page" at_page "$setup_title" "$finish"; then
        check "pages: \"Run Letterfall\", ticked" grep -qxF "  &Run Letterfall [x]" "$work/page"
        press Return
        check "pages: setup ends" wait_until 20 pages_ended
        check "pages: no administrator rights asked for" not asked_for_rights
        if check "pages: the game starts" wait_until 30 setup_game; then
            setup_pid=$(tr -d '\r' <"$work/limited.out" | sed -n 's/^pid //p')
            check "pages: the game is Setup's child (process $setup_pid), without rights ($(cat "$work/game"))" \
                grep -qE "^pid [0-9]+ parent $setup_pid elevated 0\$" "$work/game"
            close_setup_game "pages"
        fi
    fi
fi
wait "$pages_pid" 2>/dev/null
check "pages: installed for the user alone" installed
check "pages: nothing for anyone else" same_machine
quiet_uninstall
check "pages: uninstalled" wait_until 10 gone

# One installation of each scope, as where another account installed
# Letterfall for everyone after this user had for themselves: each scope's
# uninstall removes its own, and leaves the other's as it was.
install_silently /CurrentUser
check "both scopes: installed for the user first" test $? -eq 0
"$WINE" reg copy "HKCU\\$entry_path" "HKCU\\Software\\Letterfall aside" /s /f >/dev/null 2>&1
"$WINE" reg delete "HKCU\\$entry_path" /f >/dev/null 2>&1
install_silently /AllUsers
check "both scopes: installed for anyone beside the user's" test $? -eq 0
"$WINE" reg copy "HKCU\\Software\\Letterfall aside" "HKCU\\$entry_path" /s /f >/dev/null 2>&1
"$WINE" reg delete "HKCU\\Software\\Letterfall aside" /f >/dev/null 2>&1
use_scope CurrentUser
check "both scopes: the installation for the user" installed
own=$(installation)
use_scope AllUsers
check "both scopes: the installation for anyone" installed
# Setup names both, and asks which to replace.
both=$(prefix_state)
start_pages "$installer"
if check "both scopes: the welcome page" at_page "$setup_title" "$welcome"; then
    check "both scopes: the welcome page names both" grep -qF \
        "Letterfall $version is installed for anyone who uses this computer, in $windows_folder, and Letterfall $version for you alone, in $user_programs." \
        "$work/page"
    press Return
    check "both scopes: then, who may play" at_page "$setup_title" "$scope_page" &&
        check "both scopes: each choice says what it replaces" \
            test "$(grep -c "Replaces Letterfall $version in" "$work/page")" -eq 2
    quit_pages "$setup_title"
fi
check "both scopes: cancelled, both as they were" same_prefix "$both"
quiet_uninstall
check "both scopes: the uninstall for anyone: exit status 0" test $? -eq 0
check "both scopes: the uninstall for anyone removes its own" wait_until 10 gone
use_scope CurrentUser
check "both scopes: and leaves the user's as it was" test "$(installation)" = "$own"
quiet_uninstall
check "both scopes: the user's uninstall: exit status 0" test $? -eq 0
check "both scopes: the user's uninstall removes its own" wait_until 10 gone
finish_scenario
