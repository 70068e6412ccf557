#!/usr/bin/env bash
# One installer or uninstaller at a time: a second one fails with status 2
# and changes nothing; two silent installs at once leave one whole
# installation. And the quiet uninstall's status where the uninstall fails,
# also where an elevated copy of the uninstaller does the work.
. "$(dirname "$0")/helpers.sh"
start_clean

install_silently
check "installed" installed
installed_state=$(prefix_state)
start_pages "$installer"
if check "Setup's pages, open" at_page "$setup_title" "$welcome"; then
    install_silently
    check "beside them, a second installer: exit status 2" test $? -eq 2
    quiet_uninstall
    check "beside them, the quiet uninstall: exit status 2" test $? -eq 2
    check "beside them: nothing changed" same_prefix "$installed_state"
    quit_pages "$setup_title"
fi
start_pages "$uninstaller"
if check "the uninstaller's pages, open" at_page "$uninstall_title" "Uninstall Letterfall"; then
    install_silently
    check "beside them, an installer: exit status 2" test $? -eq 2
    check "beside them: nothing changed" same_prefix "$installed_state"
    press Escape
    at_page "$uninstall_title" "Are you sure you want to quit" && press Return
    wait_until 20 no_window "$uninstall_title"
fi

# The quiet uninstall run without administrator rights, as a deployment
# tool of the user's runs it: an elevated copy of the uninstaller does the
# work, and the command returns with its status, 2 where a file cannot be
# removed, 0 once it can.
if check "the game's file held open" hold "$windows_folder\\letterfall.exe"; then
    limited_line "$(entry_string QuietUninstallString)"
    check "without rights, with a file it cannot remove: the quiet uninstall, exit status 2" test $? -eq 2
    check "without rights: it asked for administrator rights for the work" asked_for_rights
    check "with a file it cannot remove: still installed" installed
fi
release
limited_line "$(entry_string QuietUninstallString)"
check "without rights, the quiet uninstall: exit status 0" test $? -eq 0
check "without rights, the quiet uninstall: by an elevated copy" asked_for_rights
check "without rights, the quiet uninstall: done" wait_until 10 gone

# Two silent installs at once: one installs, whole; the other does so after
# it or fails with 2.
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
check "two at once: the same files" test "$(files_in_folder)" = "$files"
quiet_uninstall
check "two at once: uninstalled" wait_until 10 gone
finish_scenario
