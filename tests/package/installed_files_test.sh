#!/usr/bin/env bash
# What `cmake --install` puts where, for the Debian package's prefix (/usr)
# and for others: the program in PREFIX/games, a desktop entry that
# starts it by that path, and the manual page, copyright notice and change
# log in the forms Debian asks for.
#   installed_files_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../window/picture.sh" # check, fail, pass and a scratch folder, $work
# step DESCRIPTION COMMAND...: as check, and fails when the command fails, for
# the steps that later ones need.
step() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; return 1; fi
}
entry=share/applications/io.github.letterfall.Letterfall.desktop

# gzip_for_debian FILE: compressed with gzip -9n, as Debian policy wants:
# best compression, and no file name or time stamp stored.
gzip_for_debian() {
    local kind
    kind=$(file -b "$1")
    [[ $kind == *"max compression"* && $kind != *"was \""* && $kind != *"last modified"* ]] ||
        { echo "  $kind" >&2; return 1; }
}

# manual_page_reads_well FILE: man renders it without a word of warning, and
# its NAME line is what whatis and apropos show.
manual_page_reads_well() {
    local messages
    messages=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
    [ -z "$messages" ] || { echo "$messages" | sed 's/^/  man: /' >&2; return 1; }
    lexgrog "$1" | grep -q ': "letterfall - '
}

# manual_page_says FILE SECTION...: the rendered page has these sections.
manual_page_says() {
    local page=$1 section
    shift
    page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
    for section in "$@"; do
        grep -qx "$section" <<<"$page" || { echo "  no section $section" >&2; return 1; }
    done
}

# copyright_is_machine_readable FILE LICENSE: Debian's parser of the format
# reads it strictly, and it gives all files LICENSE's holder and text, as Expat.
copyright_is_machine_readable() {
    # Debian's own Python, the one its python3-debian is for.
    /usr/bin/python3 - "$1" "$2" <<'EOF'
import re, sys, warnings
from debian.copyright import Copyright
warnings.simplefilter("error", UserWarning)  # its complaints about the format
with open(sys.argv[1], encoding="utf-8") as f:
    notice = Copyright(f, strict=True)
with open(sys.argv[2], encoding="utf-8") as f:
    holder, text = re.fullmatch(r"MIT License\n\nCopyright \(c\) (.*?)\n\n(.*)\n", f.read(), re.S).groups()
files = notice.find_files_paragraph("game/Word.cpp")
problems = [what for what, ok in [
    ("not in the machine-readable format 1.0", notice.header.known_format()),
    ("no paragraph for all files", files is not None and files.files == ("*",)),
    ("holder is not LICENSE's", files is not None and files.copyright == holder),
    ("licence is not Expat", files is not None and files.license.synopsis == "Expat"),
    ("licence text is not LICENSE's", files is not None and files.license.text == text),
] if not ok]
for problem in problems:
    print("  copyright:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
EOF
}

# install_into PREFIX: installs the build; sets root, where PREFIX's files are
# now, and real, the prefix they are meant for. An absolute prefix is
# installed under a scratch DESTDIR; a relative one is taken from $work.
install_into() {
    rm -rf "$work/staged"
    mkdir "$work/staged"
    if [[ $1 == /* ]]; then
        root=$work/staged$1 real=$1
        DESTDIR=$work/staged cmake --install "$build" --prefix "$1" >"$work/install.log" 2>&1
    else
        root=$work/staged/$1 real=$work/staged/$1
        (cd "$work/staged" && cmake --install "$build" --prefix "$1") >"$work/install.log" 2>&1
    fi || { cat "$work/install.log" >&2; return 1; }
}

for prefix in /usr /opt/letterfall stage; do
    step "$prefix: installs" install_into "$prefix" || continue
    check "$prefix: the program is PREFIX/games/letterfall" test -x "$root/games/letterfall"
    check "$prefix: nothing in PREFIX/bin" test ! -e "$root/bin"
    check "$prefix: the desktop entry starts $real/games/letterfall" \
        grep -qx "Exec=$real/games/letterfall" "$root/$entry"
    check "$prefix: the desktop entry is valid" test -z "$(desktop-file-validate "$root/$entry" 2>&1)"
    check "$prefix: the manual page is in man6" test -f "$root/share/man/man6/letterfall.6.gz"
done

install_into /usr || { fail "installs for /usr"; exit 1; }
man_page=$root/share/man/man6/letterfall.6.gz
check "manual page: compressed as Debian wants" gzip_for_debian "$man_page"
check "manual page: reads without warnings" manual_page_reads_well "$man_page"
check "manual page: says what it must" manual_page_says "$man_page" \
    NAME SYNOPSIS DESCRIPTION OPTIONS "ENDING THE GAME" "EXIT STATUS" ENVIRONMENT
check "copyright: in Debian's machine-readable format, from LICENSE" \
    copyright_is_machine_readable "$root/share/doc/letterfall/copyright" "$source/LICENSE"
changelog=$root/share/doc/letterfall/changelog.gz
check "change log: compressed as Debian wants" gzip_for_debian "$changelog"
check "change log: the project's CHANGELOG" cmp -s <(zcat "$changelog") "$source/CHANGELOG"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
