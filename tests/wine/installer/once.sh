#!/usr/bin/env bash
# One installer or uninstaller at a time: a second one fails with status 2
# (silently, once it has waited for the first) and changes nothing; two
# silent installs at once leave one whole installation. A Setup started
# while the last step of an uninstall that has returned still runs waits
# for it, and that step leaves an installation made meanwhile whole. And
# the quiet uninstall's status where the uninstall fails, also where an
# elevated copy of the uninstaller does the work.
. "$(dirname "$0")/helpers.sh"
start_clean

install_silently
check "installed" installed
installed_state=$(prefix_state)

# The last step of a quiet uninstall, which a copy of the uninstaller in the
# temporary folder runs once the uninstall has returned, comes after a
# Setup that ran at once and installed the game again: that installation's
# uninstaller stays.
mkdir "$work/last-step"
cp "$uninstaller" "$work/last-step/"
run_line "\"$(win_path "$work/last-step/Uninstall.exe")\" /Finish _?=$windows_folder"
check "the uninstall's last step, after a new installation: it stays whole" installed
check "the uninstall's last step, after a new installation: nothing changed" \
    same_prefix "$installed_state"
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

# Setup started as soon as the quiet uninstall returns, as a deployment
# tool runs the two, while the uninstaller's own file is still being read
# by another program, so that the uninstall's last step waits to remove it:
# Setup waits for that step, and installs, whole.
install_silently
if check "the uninstaller's file read by another program" read_for 4 "$windows_folder\\Uninstall.exe"; then
    quiet_uninstall
    check "its file read, the quiet uninstall: exit status 0" test $? -eq 0
    install_silently
    check "Setup as soon as the uninstall returns: exit status 0" test $? -eq 0
    check "Setup as soon as the uninstall returns: installed, whole" installed
    check "Setup as soon as the uninstall returns: the same files" test "$(files_in_folder)" = "$files"
fi
release
quiet_uninstall
check "then uninstalled" wait_until 10 gone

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
