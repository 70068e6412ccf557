#!/usr/bin/env bash
# The real program on X11 (run inside with-x11.sh) draws without GL and loads
# none: no GL, DRI or LLVM library is mapped into it once its window shows its
# picture. A GDK_GL setting of the user's wins: with one, GTK loads GL as usual.
#   no_gl_test.sh PATH_TO_LETTERFALL PATH_TO_READ_PANEL
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/picture.sh"
exe=$1
READ_PANEL=$2

# The GL, DRI and LLVM libraries that the game has mapped, one a line: the
# GL drivers' own (libglvnd's, Mesa's, a vendor's), the DRI drivers and what
# Mesa alone loads with them.
gl_libraries() {
    awk '{ print $6 }' "/proc/$pid/maps" | sort -u |
        grep -E '/lib(GL|GLX|GLdispatch|GLES|EGL|OpenGL|glapi|gallium|LLVM|gbm|drm|xcb-(dri|glx))[-_.]|_dri\.so|/dri/'
}

# mapped_after_first_picture LABEL: starts the game as GAME says, waits for
# its first picture and lists the GL libraries it has mapped in $work/gl.
mapped_after_first_picture() {
    # GTK keeps the visuals it chose with GL on the root window, and the next
    # GTK program takes them from there without asking GL: each run starts
    # without them, as on a display where no GTK program ran before.
    xprop -root -remove GDK_VISUALS
    start_game "${GAME[@]}"
    if ! window_appears 30 || ! wait_until 15 read_now; then
        fail "$1: no window with a picture"
        kill "$pid" 2>/dev/null
        return 1
    fi
    gl_libraries >"$work/gl"
    close_game 5 "$1"
    check_quiet "$1"
}

GAME=(env -u GDK_GL "$exe")
if mapped_after_first_picture "by itself"; then
    check "by itself: no GL library mapped" test ! -s "$work/gl"
    sed 's/^/  mapped: /' "$work/gl"
fi

# The user's own setting: GL for OpenGL ES contexts, which loads GL as any
# other setting but "disable" does.
GAME=(env GDK_GL=gles "$exe")
if mapped_after_first_picture "GDK_GL=gles"; then
    check "GDK_GL=gles: GL libraries mapped, the user's setting kept" test -s "$work/gl"
fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
