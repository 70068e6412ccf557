#!/usr/bin/env bash
# Setup's and the uninstaller's pages, driven with the keyboard (the probe
# reads their texts inside Wine): a first install cancelled, which leaves
# nothing; over an installation, cancelled at each page and over a running
# game, which leaves it as it was; to the end, where the Finish page starts
# the game as the signed-in user; the uninstaller's pages with the game
# running, declined, and with a file it cannot remove.
. "$(dirname "$0")/helpers.sh"
start_clean

# A first install, cancelled on the folder page. Started with administrator
# rights, the scope page offers an installation for anyone first, without
# asking for them.
elevated_pages "$installer"
if check "pages: the welcome page" at_page "$setup_title" "$welcome"; then
    check "pages: the title is \"$setup_title\", no more" \
        test "$(wmctrl -l | grep -c " $setup_title\$")" = 1
    check "pages: a first install says what it installs" \
        grep -qF "Setup will install Letterfall $version, a self-running falling-letters game" "$work/page"
    check "pages: no word of rebooting or of closing other programs" \
        not grep -qi -e reboot -e "other applications" "$work/page"
    press Return
    if check "pages: who may play" at_page "$setup_title" "$scope_page"; then
        check "pages: anyone who uses this computer, chosen" \
            grep -qxF "  &Anyone who uses this computer [x]" "$work/page"
        check "pages: into Program Files, no rights to ask for" \
            grep -qxF "  Into Program Files, for every account." "$work/page"
        check "pages: or only for me, into my own Programs folder" \
            grep -qF "  Into ${user_programs%\\Letterfall}, for your account alone." "$work/page" ||
            sed 's/^/    /' "$work/page" >&2
        press Return
    fi
    if check "pages: the licence" at_page "$setup_title" "$licence"; then
        check "pages: the footer names the product and version" \
            grep -qxF "  Letterfall $version" "$work/page"
        check "pages: no word of the installer's maker" not grep -qi nullsoft "$work/page"
        check "pages: the MIT licence is shown, not accepted" \
            not grep -qi -e "I agree" -e "accept the" "$work/page"
        press Return
    fi
    check "pages: the folder, the 64-bit Program Files" at_page "$setup_title" "$choose_folder" &&
        check "pages: there, C:\\Program Files\\Letterfall" grep -qxF "  C:\\Program Files\\Letterfall" "$work/page"
    check "pages: cancelled, setup ends" quit_pages "$setup_title"
fi
check "cancelled before installing: nothing is left" same_prefix

# Over the installation, cancelled at each page: it stays as it was. Its
# scope and folder are the installation's, so no page asks for them.
install_silently
check "installed silently" installed
as_it_was=$(installation)
for stop in "$welcome" "$licence"; do
    start_pages "$installer"
    check "over it: the welcome page" at_page "$setup_title" "$welcome" || continue
    check "over it: the welcome page says what it replaces, and where" grep -qF \
        "Letterfall $version is installed in $windows_folder. Setup will replace it" "$work/page"
    if [ "$stop" != "$welcome" ]; then
        press Return
        check "over it: the licence, next" at_page "$setup_title" "$stop" || continue
    fi
    check "over it: cancelled at \"$stop\", setup ends" quit_pages "$setup_title"
    check "over it: cancelled at \"$stop\": the installation is as it was" \
        test "$(installation)" = "$as_it_was"
done
# Over it while its game runs: the game is named on leaving the welcome
# page, before anything has changed; declined, Setup quits and the game
# runs on.
if start_installed_game; then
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
    fail "over a running game: no window of the game"
fi

# to_finish_page LABEL: from the welcome page over the installation to the
# Finish page, through the licence page, whose button is Install.
to_finish_page() {
    check "$1: the welcome page" at_page "$setup_title" "$welcome" && press Return &&
        check "$1: the licence" at_page "$setup_title" "$licence" &&
        check "$1: over an installation, the licence page's button is Install" \
            grep -qxF "  &Install" "$work/page" && press Return &&
        check "$1: the Finish page" at_page "$setup_title" "$finish"
}

# To the end, as Setup runs started from Explorer: without administrator
# rights (Wine's limited token). It asks for them (runas) for the work alone,
# done by a copy of itself; its own pages go on, and the game that its
# Finish page starts is its own child, without the rights.
limited_line "\"$(win_path "$installer")\"" &
pages_pid=$!
if to_finish_page "to the end, without rights"; then
    check "to the end, without rights: \"Run Letterfall\", ticked" grep -qxF "  &Run Letterfall [x]" "$work/page"
    check "to the end, without rights: the title is \"$setup_title\", no more" \
        test "$(wmctrl -l | grep -c " $setup_title\$")" = 1
    press Return
    check "to the end, without rights: setup ends" wait_until 20 pages_ended
    check "to the end, without rights: it asked Windows for administrator rights for the work" \
        asked_for_rights
    check "to the end, without rights: for the installation for anyone, done by an elevated copy" \
        grep -qF 'parm=L"/AllUsers /Elevated /D=C:\\Program Files\\Letterfall"' "$work/limited.log"
    if check "to the end, without rights: the game starts" wait_until 30 setup_game; then
        setup_pid=$(tr -d '\r' <"$work/limited.out" | sed -n 's/^pid //p')
        check "to the end, without rights: started by Setup itself (process $setup_pid), without the rights ($(cat "$work/game"))" \
            grep -qE "^pid [0-9]+ parent $setup_pid elevated 0\$" "$work/game"
        wait_until 20 setup_game_window
        check "to the end, without rights: the game's title" test "$(title_of "$win")" = "$GAME_TITLE"
        wmctrl -i -c "$win"
        check "to the end, without rights: the game closes" wait_until 10 not setup_game
    fi
fi
check "to the end, without rights: the installation is as it was" test "$(installation)" = "$as_it_was"

# Started with administrator rights: its Finish page starts the game with
# the desktop shell's token, the signed-in user's, as the shell would. Wine
# 10 has a shell window; Wine 8 has none to give a token, and there the page
# offers no start.
elevated_pages "$installer"
if to_finish_page "to the end, elevated"; then
    shell=$("$WINE" "$probe" process shell 2>/dev/null | tr -d '\r')
    if [ -n "$shell" ]; then
        check "to the end, elevated, with a shell window ($shell): \"Run Letterfall\", ticked" \
            grep -qxF "  &Run Letterfall [x]" "$work/page"
        press Return
        check "to the end, elevated: setup ends" wait_until 20 pages_ended
        if check "to the end, elevated: the game starts" wait_until 30 setup_game; then
            check "to the end, elevated: the game runs without the rights ($(cat "$work/game"))" \
                grep -qE "^pid [0-9]+ parent [0-9]+ elevated 0\$" "$work/game"
            close_setup_game "to the end, elevated"
        fi
    else
        check "to the end, elevated, no shell window: no \"Run Letterfall\"" \
            not grep -qF "Run Letterfall" "$work/page"
        press Return
        check "to the end, elevated: setup ends" wait_until 20 pages_ended
        check "to the end, elevated: no game started" not setup_game
    fi
fi
check "to the end, elevated: the installation is as it was" test "$(installation)" = "$as_it_was"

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
        check "uninstall pages: declined, the uninstaller ends" wait_until 20 no_window "$uninstall_title"
    fi
    check "uninstall pages: declined, the installation is as it was" \
        test "$(installation)" = "$as_it_was"
    check "uninstall pages: declined, the game runs on" not ended
    close_game 5 "uninstall pages: the game"
else
    fail "uninstall pages: no window of the game"
fi
# The uninstaller through its pages with a file it cannot remove, once it
# has removed the game: it says what is left, and the installation stays
# listed, with its uninstaller, to be uninstalled again.
if check "uninstall pages: a file held open" hold "$windows_folder\\README.txt"; then
    start_pages "$uninstaller"
    at_page "$uninstall_title" "Uninstall Letterfall" && press Return
    check "uninstall pages, a file held: it says the game is removed, not all its files" \
        at_page "$uninstall_title" "Letterfall is only partly uninstalled: the game itself is removed"
    check "uninstall pages, a file held: it does not say that nothing was uninstalled" \
        not grep -qF "was not uninstalled" "$work/page"
    press Return
    check "uninstall pages, a file held: the uninstaller ends" wait_until 20 no_window "$uninstall_title"
    check "uninstall pages, a file held: still listed, with its uninstaller" \
        test -f "$uninstaller" -a ! -e "$program" -a -n "$(entry DisplayName)"
fi
release
uninstall "$windows_folder"
check "uninstalled" wait_until 30 gone
finish_scenario
