# Helpers of the installer's scenarios (tests/wine/installer/*.sh), which
# source this file. Each scenario runs inside with-x11.sh, with the prefix
# of with-wine.sh, which the scenarios share one after the other: each
# starts from a prefix with nothing of Letterfall in it (start_clean) and
# leaves it so. What counts is what is installed and listed, and where a
# failure must show, the exit status: an installer whose stub cannot start
# exits 0 all the same, having installed nothing.
#   SCENARIO.sh LETTERFALL.EXE INSTALLER.EXE ZIP READ_PANEL.EXE PROBE.EXE SOURCE_DIR VERSION
#               EARLIER_INSTALLER.EXE
set -u
# Wine reads the command lines given to it, and reg prints, in the locale's
# encoding: folders such as C:\Spiele Ä stay whole in UTF-8.
export LC_ALL=C.UTF-8
installer_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
built=$1
installer=$2
zip=$3
READ_PANEL=$4
probe=$5
source=$6
version=$7
earlier_installer=$8
. "$installer_here/../game.sh"

drive_c=$WINEPREFIX/drive_c
setup_title="Letterfall Setup"
uninstall_title="Letterfall Uninstall"
files="LICENSE.txt README.txt Uninstall.exe letterfall.exe "
menu_root="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
entry_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\Letterfall'

# unix_path WINDOWS_PATH: the file of the prefix that a C:\ path names.
unix_path() {
    local path=${1//\\//}
    printf '%s' "$drive_c${path#C:}"
}
win_path() { printf 'Z:%s' "${1//\//\\}"; }
# The user's own folders, as Windows names them.
user_folder() { "$WINE" cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
user_programs="$(user_folder LOCALAPPDATA)\\Programs\\Letterfall"
user_menu_root=$(unix_path "$(user_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs")

# use_scope AllUsers|CurrentUser: where that scope's installation goes, as
# windows_folder, folder, program, uninstaller, menu, shortcut and key.
use_scope() {
    scope=$1
    if [ "$scope" = AllUsers ]; then
        windows_folder='C:\Program Files\Letterfall'
        menu="$menu_root/Letterfall"
        key="HKLM\\$entry_path"
    else
        windows_folder=$user_programs
        menu="$user_menu_root/Letterfall"
        key="HKCU\\$entry_path"
    fi
    folder=$(unix_path "$windows_folder")
    program="$folder/letterfall.exe"
    uninstaller="$folder/Uninstall.exe"
    shortcut="$menu/Letterfall.lnk"
}
use_scope AllUsers

# reg_values KEY: the key's own values, "NAME TYPE DATA" a line, as reg
# query's columns show them (a DWORD as 0x1). Read through reg export, whose
# file is UTF-16: reg query prints in the console's code page, which has no
# room for every letter of a folder's name.
reg_values() {
    rm -f "$work/key.reg"
    "$WINE" reg export "$1" "$(win_path "$work/key.reg")" /y >/dev/null 2>&1 || return 0
    python3 - "$work/key.reg" <<'PY'
import re, sys
lines = open(sys.argv[1], encoding="utf-16").read().splitlines()
keys = 0
for line in lines:
    if line.startswith("["):
        keys += 1
        if keys > 1:
            break
        continue
    value = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
    if not value:
        continue
    name = re.sub(r"\\(.)", r"\1", value.group(1))
    data = value.group(2)
    if data.startswith('"'):
        print(name, "REG_SZ", re.sub(r"\\(.)", r"\1", data[1:-1]))
    elif data.startswith("dword:"):
        print(name, "REG_DWORD", hex(int(data[6:], 16)))
PY
}
# The entry's values.
entry_values() { reg_values "$key"; }
# entry NAME -> the value NAME of the entry, if any, as "TYPE DATA".
entry() { entry_values | awk -v name="$1" '$1 == name { sub(/^[^ ]+ /, ""); print }'; }
# entry_string NAME -> the data of a string value.
entry_string() { entry "$1" | sed 's/^REG_SZ //'; }
listed() { [ -n "$(entry DisplayName)" ]; }
files_in() { ls "$1" 2>/dev/null | tr '\n' ' '; }
files_in_folder() { files_in "$folder"; }
installed() { [ -f "$program" ] && [ -f "$uninstaller" ] && [ -f "$shortcut" ] && listed; }
gone() { [ ! -e "$folder" ] && [ ! -e "$menu" ] && ! listed; }
# installation: the installed files' checksums, the shortcut and the entry.
installation() {
    (cd "$folder" 2>/dev/null && sha256sum -- *)
    ls "$menu" 2>/dev/null
    entry_values
}

# prefix_state: the prefix's registry under HKLM\Software and the users'
# entries of installed programs, and its files outside Windows' own folder
# and the temporary folders, to tell what an install and uninstall left.
# (reg export writes the registry ten times as fast as reg query prints it.)
prefix_state() {
    local root
    for root in 'HKLM\Software' "HKCU\\${entry_path%\\*}" 'HKCU\Software\letterfall developers'; do
        rm -f "$work/state.reg"
        "$WINE" reg export "$root" "$(win_path "$work/state.reg")" /y >/dev/null 2>&1 &&
            iconv -f UTF-16LE -t UTF-8 "$work/state.reg" | tr -d '\r'
    done
    (cd "$drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
        -o -path './users/*/AppData/Local/Temp' -prune -o -print | sort)
}
not() { ! "$@"; }
has_key() { "$WINE" reg query "$1" >/dev/null 2>&1; }
# same_prefix [STATE]: prefix_state is as STATE (default $before), or shows
# how it differs.
same_prefix() {
    diff <(echo "${1:-$before}") <(prefix_state) | head -20 | sed 's/^/  /' >&2
    [ "${PIPESTATUS[0]}" -eq 0 ]
}

# remove_leftovers: what an installation left where a scenario failed before
# (its entries, the folders they name, its shortcuts), named where there was
# any.
remove_leftovers() {
    local left= root value path
    for root in HKLM HKCU; do
        for value in CreatedFolder InstallLocation; do
            path=$(reg_values "$root\\$entry_path" | awk -v name="$value" \
                '$1 == name && $2 == "REG_SZ" { sub(/^[^ ]+ [^ ]+ /, ""); print }')
            [ -n "$path" ] && [ -e "$(unix_path "$path")" ] && rm -rf "$(unix_path "$path")" &&
                left+=" $path"
        done
        "$WINE" reg delete "$root\\$entry_path" /f >/dev/null 2>&1 && left+=" $root\\$entry_path"
    done
    "$WINE" reg delete 'HKLM\Software\letterfall developers' /f >/dev/null 2>&1 &&
        left+=" 1.0.0's key"
    for path in "$drive_c/Program Files/Letterfall" "$(unix_path "$user_programs")" \
        "$menu_root/Letterfall" "$user_menu_root/Letterfall" "$menu_root/Games"; do
        [ -e "$path" ] && rm -rf "$path" && left+=" $path"
    done
    [ -z "$left" ] || echo "  (removed what a failure before left:$left)"
}

# start_clean: the scenario's start, with nothing of Letterfall in the
# prefix, nor the folders the scenarios make; sets before.
start_clean() {
    remove_leftovers
    rm -rf "$drive_c/Games" "$drive_c/afile" "$drive_c/Downloads" "$drive_c/Spiele Ä" \
        "$WINEPREFIX/dosdevices/r:"
    # Windows' key of the user's installed programs, which a fresh Wine
    # prefix lacks: an uninstall removes the entry in it, and leaves the key,
    # as Windows' own.
    "$WINE" reg add "HKCU\\${entry_path%\\*}" /f >/dev/null 2>&1
    use_scope AllUsers
    before=$(prefix_state)
}

# run_line COMMAND_LINE: a command line as it is, to its end, with its exit
# status ("_?=" and "/D=" take the rest of the line, unquoted).
run_line() { "$WINE" "$probe" run "$1" >"$work/run.log" 2>&1; }
# limited_line COMMAND_LINE: run_line, as a program runs that an
# administrator starts without asking for the rights (Wine 8 starts every
# program elevated, Wine 10 none: the probe takes the token asked for); the
# probe prints "pid N" of it in $work/limited.out, and Wine traces the
# programs it starts into $work/limited.log (wine.sh would turn the trace
# off). asked_for_rights: it asked Windows for administrator rights
# (ShellExecute's runas).
limited_line() {
    WINEDEBUG=trace+exec wine "$probe" limited "$1" >"$work/limited.out" 2>"$work/limited.log"
}
asked_for_rights() { grep -qF 'verb=L"runas"' "$work/limited.log"; }
# install_silently [ARGS...]: the installer, silently, to its end, with its
# exit status; earlier_silently the same for 1.0.0's.
install_silently() { run_line "\"$(win_path "$installer")\" /S${1:+ $*}"; }
earlier_silently() { run_line "\"$(win_path "$earlier_installer")\" /S${1:+ $*}"; }
# quiet_uninstall: the entry's QuietUninstallString, as a deployment tool
# runs it, with its exit status.
quiet_uninstall() { run_line "$(entry_string QuietUninstallString)"; }
# uninstall FOLDER: its uninstaller, silently, as Settings starts it: it
# returns at once and goes on from a copy of itself.
uninstall() { "$WINE" "$1\\Uninstall.exe" /S >"$work/run.log" 2>&1; }

# A game started from the installed folder, as the Start menu does: sets pid.
start_installed_game() {
    start_game "$WINE" "$program"
    window_appears 30
}
game_ended() { ended; }
# setup_game: the game that Setup started is there, its window and its
# process in $work/game ("pid N parent N elevated 0|1").
setup_game() {
    "$WINE" "$probe" process "$GAME_TITLE_TEXT" 2>/dev/null | tr -d '\r' >"$work/game"
    [ -s "$work/game" ]
}
GAME_TITLE_TEXT='wxWidgetsスタート!!'
# setup_game_window: the game's window is listed by the window manager, in
# $win; its process may be there a moment before.
setup_game_window() {
    win=$(wmctrl -l | awk '/wxWidgets/ { print $1; exit }')
    [ -n "$win" ]
}
# close_setup_game LABEL: closes the window of the game that Setup started.
close_setup_game() {
    wait_until 20 setup_game_window
    wmctrl -i -c "$win"
    check "$1: the game closes" wait_until 10 not setup_game
}

# hold FILE: keeps FILE open, sharing nothing, as another program may, so
# that it can be neither written nor removed, until release. read_for
# SECONDS FILE: keeps it open for SECONDS, sharing reading, as Explorer does
# to show its icon: it can be run, not removed.
held() { grep -q held "$work/hold"; }
hold() {
    "$WINE" "$probe" hold "$1" 60 >"$work/hold" 2>&1 &
    holder=$!
    wait_until 20 held
}
read_for() {
    "$WINE" "$probe" read "$2" "$1" >"$work/hold" 2>&1 &
    holder=$!
    wait_until 20 held
}
release() { kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null; }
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
# pages; sets pages_pid. elevated_pages PROGRAM: the same, with
# administrator rights.
start_pages() {
    "$WINE" "$@" >"$work/pages.log" 2>&1 &
    pages_pid=$!
}
elevated_pages() {
    "$WINE" "$probe" elevated "\"$(win_path "$1")\"" >"$work/pages.log" 2>&1 &
    pages_pid=$!
}
pages_ended() { ! kill -0 "$pages_pid" 2>/dev/null; }
no_window() { ! wmctrl -l | grep -q " $1\$"; }
# quit_pages TITLE: cancels at the page shown, and answers the question
# whether to quit with yes, the default button.
quit_pages() {
    press Escape
    at_page "$1" "Are you sure you want to quit" && press Return && wait_until 20 pages_ended
}

welcome="Welcome to Letterfall Setup"
scope_page="Choose who may play"
licence="Letterfall is free software under the MIT licence."
choose_folder="Choose Install Location"
finish="Letterfall is installed"
# leave_finish_page LABEL: ends Setup from its Finish page; where the page
# starts the game ("Run Letterfall", ticked), closes the game it started.
leave_finish_page() {
    local runs=0
    grep -qxF "  &Run Letterfall [x]" "$work/page" && runs=1
    press Return
    check "$1: setup ends" wait_until 20 pages_ended
    if [ "$runs" = 1 ] && check "$1: the game that the Finish page starts" wait_until 30 setup_game; then
        close_setup_game "$1"
    fi
}
# to_folder_page: from the start of a first install's pages to its folder
# page, for anyone who uses this computer.
to_folder_page() {
    at_page "$setup_title" "$welcome" && press Return && at_page "$setup_title" "$scope_page" &&
        press Return && at_page "$setup_title" "$licence" && press Return &&
        at_page "$setup_title" "$choose_folder"
}

# finish_scenario: the prefix as the scenario found it, and its result.
finish_scenario() {
    check "at the end: the prefix as before" same_prefix
    echo "$failures failure(s)"
    [ "$failures" -eq 0 ]
}
