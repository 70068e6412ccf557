#!/usr/bin/env bash
# The source tarball holds the sources alone, under letterfall-VERSION/, and
# builds and passes its tests with the README's commands. The tests run from
# it are those that need no display (the rules, the package's files): the
# window tests have just run on the same sources, and would slow this one down
# for nothing. Made again from its unpacked files, with build folders of any
# name and git's metadata beside them, it comes out the same.
#   source_tarball_test.sh SOURCE_DIR BUILD_DIR VERSION
set -u
source=$1 build=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../window/picture.sh" # check, fail, pass and a scratch folder, $work
top=letterfall-$version
jobs=$(nproc)
# step DESCRIPTION COMMAND...: as check, and fails when the command fails, for
# the steps that later ones need.
step() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; return 1; fi
}

# pack BUILD_DIR OUT: makes the tarball as the README says, into OUT; lists
# its files (not its folders), without the top folder, in $OUT.files.
pack() {
    cpack --config "$1/CPackSourceConfig.cmake" -G TGZ -B "$2" >"$2.log" 2>&1 &&
        tar -tzf "$2/$top.tar.gz" >"$2.entries" &&
        grep -v '/$' "$2.entries" | sed "s|^$top/||" | sort >"$2.files"
}
# all_under_top ENTRIES: every entry lies inside the one top folder.
all_under_top() { ! grep -qv "^$top/" "$1"; }
# none_of FILES REGEX WHAT: no listed file matches.
none_of() {
    local matches
    matches=$(grep -E "$2" "$1")
    [ -z "$matches" ] || { echo "$matches" | head -5 | sed "s/^/  $3: /" >&2; return 1; }
}
# same_as_git FILES: exactly the files git tracks (when the sources are a git
# work tree and carry no new files yet).
same_as_git() {
    diff <(git -C "$source" ls-files | sort) "$1" | sed 's/^/  /' >&2
    [ "${PIPESTATUS[0]}" -eq 0 ]
}

step "made by cpack" pack "$build" "$work/tarball" || { cat "$work/tarball.log"; exit 1; }
list=$work/tarball.files
check "everything under $top/" all_under_top "$work/tarball.entries"
check "no git metadata" none_of "$list" '(^|/)\.git(/|$)' "git"
check "no build folder" none_of "$list" '(^|/)(CMakeCache\.txt|CMakeFiles/|_CPack_Packages/)|^build[^/]*/' "built"
for file in CMakeLists.txt README.md LICENSE CHANGELOG; do
    check "holds $file" grep -qx "$file" "$list"
done
if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "skipped: the files git tracks (the sources are no git work tree)"
elif [ -n "$(git -C "$source" ls-files --others --exclude-standard)" ]; then
    echo "skipped: the files git tracks (the sources hold files git does not track yet)"
else
    check "the files git tracks, no more, no fewer" same_as_git "$list"
fi

# Unpacked, with what a developer's tree also holds: a worktree's .git file
# and build folders, named as the scripts name them and otherwise.
tar -xzf "$work/tarball/$top.tar.gz" -C "$work"
unpacked=$work/$top
echo "gitdir: /nowhere/.git/worktrees/letterfall" >"$unpacked/.git"
mkdir -p "$unpacked/build-windows" && touch "$unpacked/build-windows/letterfall.exe"

# The README's commands, with the tests but running only those that need no display.
echo "building $top from the tarball with $jobs jobs"
built() (
    cd "$unpacked" &&
        cmake -S . -B build >"$work/configure.log" 2>&1 &&
        cmake --build build -j "$jobs" >"$work/build.log" 2>&1 ||
        { tail -30 "$work/configure.log" "$work/build.log" >&2; exit 1; }
)
tests_pass() {
    (cd "$unpacked/build" && ctest -L no-display -j "$jobs" --output-on-failure >"$work/ctest.log" 2>&1)
    local status=$?
    grep -E 'tests passed|tests failed' "$work/ctest.log" | sed 's/^/  /'
    [ "$status" -eq 0 ] || grep -E -A20 'Failed|\*\*\*' "$work/ctest.log" | head -60 >&2
    return "$status"
}
step "builds with the README's commands" built &&
    check "passes its tests that need no display" tests_pass

# Packed again from there, beside a build folder whose name no pattern knows
# (and that a regular expression would misread unless escaped).
pack_again() {
    cmake -S "$unpacked" -B "$unpacked/release (x86+64)" -DLETTERFALL_TESTS=OFF >"$work/odd.log" 2>&1 &&
        pack "$unpacked/build" "$work/again"
}
step "packs again from its unpacked files" pack_again &&
    check "the same files" diff "$list" "$work/again.files"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
