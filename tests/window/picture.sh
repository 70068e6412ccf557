# Helpers for the real-window tests, which source this file: running the game
# and closing it, and looking at screenshots of its picture (ImageMagick). A
# picture is 300 x 360 at scale 1, PICTURE_SCALE times that on a screen at a
# scale.

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
check() {  # check DESCRIPTION COMMAND...: and the command's success as its own
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; return 1; fi
}

# Each test gets a scratch folder, $work, removed at exit; the game it starts
# runs as $pid and is stopped at exit too.
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null; rm -rf "$work"' EXIT

# start_game COMMAND...: runs the game in the background, its output in
# $work/out and $work/err; sets pid.
start_game() {
    "$@" >"$work/out" 2>"$work/err" &
    pid=$!
}
# has_window: true once the window manager manages a window of $pid; sets win.
has_window() { win=$(wmctrl -lp | awk -v pid="$pid" '$3 == pid { print $1; exit }') && [ -n "$win" ]; }
# window_appears SECONDS: waits for has_window; when it times out, records
# what the game and the window manager were doing (see explain_stall).
window_appears() {
    wait_until "$1" has_window 2>/dev/null && return 0
    explain_stall "no window of the game managed after $1 s"
    return 1
}
# ended: true once $pid is gone.
ended() { ! kill -0 "$pid" 2>/dev/null; }
# close_game SECONDS [LABEL]: closes $win through the window manager, as its
# close button does, and checks that the game ends within SECONDS with status 0.
close_game() {
    local label=${2:+$2: }
    wmctrl -i -c "$win"
    if wait_until "$1" ended; then
        pass "${label}closing the window ends the game within $1 s"
    else
        fail "${label}closing the window ends the game within $1 s"
        kill "$pid"
    fi
    wait "$pid"
    check "${label}exit status 0" test $? -eq 0
}
# check_quiet [LABEL]: checks that the game printed nothing on stderr, and
# shows what it printed.
check_quiet() {
    check "${1:+$1: }nothing on stderr" test ! -s "$work/err"
    [ -s "$work/err" ] && head -50 "$work/err" | sed 's/^/  stderr: /' >&2
    return 0
}

# The title of the game's window, as title_of shows it.
GAME_TITLE='_NET_WM_NAME(UTF8_STRING) = "wxWidgetsスタート!!"'
# check_fixed_window: the game's window $win has its title, a 300 x 360
# client area, and size limits that keep it so.
check_fixed_window() {
    local geometry hints
    check "title" test "$(title_of "$win")" = "$GAME_TITLE"
    geometry=$(xwininfo -id "$win")
    check "client area is 300 x 360" test "$(awk '/Width:/ { w = $2 } /Height:/ { h = $2 }
        END { print w "x" h }' <<<"$geometry")" = 300x360
    hints=$(xprop -id "$win" WM_NORMAL_HINTS)
    check "fixed size: minimum 300 x 360" grep -q 'minimum size: 300 by 360' <<<"$hints"
    check "fixed size: maximum 300 x 360" grep -q 'maximum size: 300 by 360' <<<"$hints"
}
# icon_of WINDOW SIZE -> the SIZE x SIZE image of the window's _NET_WM_ICON,
# one ARGB number a line.
icon_of() {
    # xprop shows only the first 256 kB of a property unless told otherwise.
    xprop -len 4000000 -id "$1" -notype 32c _NET_WM_ICON | tr -d ' \n' | sed 's/^[^=]*=//' | tr ',' '\n' |
        awk -v size="$2" '
            at == 0 { w = $1; at = 1; next }
            at == 1 { h = $1; left = w * h; at = 2; next }
            { if (w == size && h == size) print; if (--left == 0) at = 0 }'
}
# argb_of PNG -> its pixels in the same form.
argb_of() {
    convert "$1" -depth 8 rgba:- | od -An -v -tu1 | awk '
        { for (i = 1; i <= NF; i++) b[n++] = $i }
        END { for (i = 0; i < n; i += 4) printf "%.0f\n", b[i+3] * 16777216 + b[i] * 65536 + b[i+1] * 256 + b[i+2] }'
}
# check_icon_sizes ICONS SIZE...: the window $win carries the program's own
# icon, pixel for pixel the project's PNGs in ICONS (data/icons), at each size.
# The game may give it just after its first picture: until then the window
# has GTK's generic icon, so the checks wait for the last size to be there.
check_icon_sizes() {
    local icons=$1 size
    shift
    has_icon_of() { [ -n "$(icon_of "$win" "$1" | head -1)" ]; }
    wait_until 5 has_icon_of "${*: -1}"
    for size in "$@"; do
        check "the window's $size x $size icon is the program's" \
            cmp -s <(icon_of "$win" "$size") <(argb_of "$icons/${size}x${size}/io.github.letterfall.Letterfall.png")
    done
}
# check_window_class DESKTOP_ENTRY: both parts of the window's WM_CLASS are
# the desktop entry's id, which its StartupWMClass names too.
check_window_class() {
    local id
    id=$(basename "$1" .desktop)
    check "WM_CLASS is the desktop entry's id" \
        test "$(xprop -id "$win" WM_CLASS)" = "WM_CLASS(STRING) = \"$id\", \"$id\""
    check "the desktop entry's StartupWMClass is its id" grep -qx "StartupWMClass=$id" "$1"
}
# check_command_line NAME ARGUMENTS...: the game, started by the command in
# the array GAME with these arguments, starts as always and prints nothing.
check_command_line() {
    local name=$1
    shift
    start_game "${GAME[@]}" "$@"
    if ! window_appears 30; then
        fail "$name: no window"
        kill "$pid" 2>/dev/null
        return
    fi
    wait_until 10 read_now
    check "$name: starts as always" test "${reading:-}" = "20 0 3 40"
    check "$name: same title" test "$(title_of "$win")" = "$GAME_TITLE"
    check "$name: same size" grep -q 'Width: 300' <(xwininfo -id "$win")
    close_game 5 "$name"
    check_quiet "$name"
    check "$name: nothing on stdout" test ! -s "$work/out"
}

# minimized_for SECONDS: minimizes the game's window $win for that long,
# through the window manager, then restores it.
minimized_for() {
    iconic() { xprop -id "$win" WM_STATE | grep -q 'window state: Iconic'; }
    normal() { xprop -id "$win" WM_STATE | grep -q 'window state: Normal'; }
    xdotool windowminimize "$win"
    check "minimized" wait_until 5 iconic
    sleep "$1"
    wmctrl -i -a "$win"
    check "restored" wait_until 5 normal
}

# pixel FILE X Y -> "R,G,B"
pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# count FILE WxH+X+Y COLOUR -> number of pixels of exactly that colour in the
# area. The pixels of that colour are marked with one the picture never has
# first, so that counting black or white is as right as any other colour.
count() {
    local mark='rgb(1,2,3)'
    convert "$1" -crop "$2" +repage -fill "$mark" -opaque "$3" -fill black +opaque "$mark" \
        -fill white -opaque "$mark" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# differing FILE1 FILE2 WxH+X+Y -> number of pixels that differ in the area
differing() {
    local a b
    a=$(mktemp --suffix=.png) b=$(mktemp --suffix=.png)
    convert "$1" -crop "$3" +repage "$a"
    convert "$2" -crop "$3" +repage "$b"
    compare -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1
    rm -f "$a" "$b"
}

# runs FILE WxH+X+Y -> the pixels of a one-pixel row or column of the area,
# in order, as runs of one colour each: W for white, K for black, P for the
# band's pink, anything else by its value; "K2 P56" is two black pixels, then
# 56 pink ones.
runs() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- | awk -F'[()]' 'NR > 1 {
        split($2, c, ","); v = int(c[1]) "," int(c[2]) "," int(c[3])
        k = v == "255,255,255" ? "W" : v == "0,0,0" ? "K" : v == "255,220,255" ? "P" : "(" v ")"
        if (k != last && n) { printf "%s%s%d", sep, last, n; sep = " "; n = 0 }
        last = k; n++ }
        END { if (n) printf "%s%s%d\n", sep, last, n }'
}

# check_lines FILE [SCALE] [LABEL]: the dead line, the band's outline and its
# lower edge in a picture at a scale (1 else) lie on its pixels as at 1x,
# times the scale: at 1x the dead line is row 280, the outline rows 280 and
# 309 and columns 0 and 299, the lower edge row 310. Each is as many pixels
# of pure black as one unit at that scale, rounded (2 at 1.5), with nothing
# grey beside it: a line from where its unit starts (280 x 1.5, rounded, is
# 420), an outline inside its rectangle; the band is flush with the
# picture's sides. The lines' ends, where the outline's corners round them
# off to near black, are not looked at.
check_lines() {
    local shot=$1 s=${2:-1} label=${3:+$3: }
    # px VALUE -> VALUE units at the scale, in whole pixels, halves up
    px() { awk -v v="$1" -v s="$s" 'BEGIN { print int(v * s + 0.5) }'; }
    local w top bottom right seen x y
    w=$(px 1) top=$(px 280) bottom=$(px 310) right=$(px 300)
    # Down through the band, left of the label and right of it, from a row
    # above the dead line (no letter reaches it) into the panel's margin.
    local from to
    from=$(px 279) to=$(px 314)
    for x in 20 290; do
        seen=$(runs "$shot" "1x$((to - from))+$(px "$x")+$from")
        check "${label}down the band at x $x: white, the dead line, pink, the lower edges, white ($seen)" \
            test "$seen" = "W$((top - from)) K$w P$((bottom - w - top - w)) K$((2 * w)) W$((to - bottom - w))"
    done
    # Across it, above and below the label.
    for y in 281 307; do
        seen=$(runs "$shot" "${right}x1+0+$(px "$y")")
        check "${label}across the band at y $y: its left border, pink, its right border ($seen)" \
            test "$seen" = "K$w P$((right - 2 * w)) K$w"
    done
    # Every row of the lines black from end to end.
    local rows=() row
    for row in $(seq "$top" $((top + w - 1))) $(seq $((bottom - w)) $((bottom + w - 1))); do
        [ "$(runs "$shot" "$((right - 2 * w))x1+$w+$row")" = "K$((right - 2 * w))" ] || rows+=("$row")
    done
    check "${label}the rows of the dead line and the lower edges black across the picture${rows:+ (not: ${rows[*]})}" \
        test ${#rows[@]} -eq 0
}

FIELD=300x279+0+0
PANEL=300x49+0+311
LABEL=225x28+75+281

# check_picture_layout FILE: band, lines, label and the panel where they belong.
check_picture_layout() {
    local shot=$1
    check "band colour at (5,295)" test "$(pixel "$shot" 5 295)" = "255,220,255"
    check "band colour at (295,285)" test "$(pixel "$shot" 295 285)" = "255,220,255"
    check "dead line at y 280" test "$(count "$shot" 298x1+1+280 black)" -eq 298
    check "band's lower edge at y 310" test "$(count "$shot" 298x1+1+310 black)" -eq 298
    check "no line at y 278" test "$(count "$shot" 298x1+1+278 black)" -eq 0
    check_lines "$shot"
    check "white below the panel's rows" test "$(pixel "$shot" 299 359)" = "255,255,255"
    check "red label over the band" test "$(count "$shot" "$LABEL" 'rgb(255,0,0)')" -gt 300
    check "blue panel" test "$(count "$shot" "$PANEL" 'rgb(0,0,255)')" -gt 100
}

# wait_until SECONDS COMMAND...: polls the command until it succeeds, for at
# most that many seconds (fractions allowed).
wait_until() {
    local deadline
    deadline=$(($(date +%s%3N) + $(awk -v s="$1" 'BEGIN { print int(s * 1000) }')))
    shift
    until "$@"; do
        [ "$(date +%s%3N)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

now_ms() { date +%s%3N; }

# screen FILE: a screenshot of the whole X screen the game shows on: the one
# a Wayland compositor draws into (WESTON_X_DISPLAY), else DISPLAY's.
screen() { DISPLAY=${WESTON_X_DISPLAY:-$DISPLAY} import -window root "$1" 2>/dev/null; }
# find_picture: true once the screen shows a picture with its whole band;
# sets origin_x and origin_y, where the picture starts on the screen. The
# band is found by its pink: inside its outline, 298 x 28 at (1, 281) of the
# picture, and at PICTURE_SCALE s (a screen at scale s) all of that times s.
# Spots of that pink elsewhere (the program's icon in a title bar) are
# opened away first: only runs of it wider than any icon stay, which is
# quick enough to poll.
PICTURE_SCALE=${PICTURE_SCALE:-1}
find_picture() {
    screen "$work/screen.png" || return 1
    local box s=$PICTURE_SCALE
    box=$(convert "$work/screen.png" -fill black +opaque 'rgb(255,220,255)' \
        -fill white -opaque 'rgb(255,220,255)' -morphology Open "Rectangle:$((40 * s))x1" -trim \
        -format '%w %h %X %Y' info: 2>/dev/null) || return 1
    read -r band_w band_h band_x band_y <<<"$box"
    [ "$band_w" = $((298 * s)) ] && [ "$band_h" = $((28 * s)) ] || return 1
    origin_x=$((${band_x#+} - s))
    origin_y=$((${band_y#+} - 281 * s))
}
# shoot_from_screen FILE: the picture found by find_picture, cut out of a
# new screenshot of the screen.
shoot_from_screen() {
    screen "$work/screen.png" &&
        convert "$work/screen.png" -crop "$((300 * PICTURE_SCALE))x$((360 * PICTURE_SCALE))+$origin_x+$origin_y" \
            +repage "$1"
}

# panel_reader ARGS...: READ_PANEL, a wxWidgets program too, without GL, as
# the game runs. GTK would otherwise load the GL driver on an X display where
# no GTK program did so before it (the game does not): from a cold disk that
# takes seconds, and the first reading would come too late.
panel_reader() { GDK_GL=disable "$READ_PANEL" "$@"; }
# read_panel FILE [MIN_EXP] -> "LEVEL EXP LIFE NEXT"; needs READ_PANEL set.
read_panel() { panel_reader "$1" 0 0 ${2:+"$2"}; }
# shoot FILE: a screenshot of the game's picture; a test may define its own.
shoot() { import -window "$win" "$1" 2>/dev/null; }
# read_now: shoots the picture and reads its panel into $reading; the time it
# was taken goes into $reading_ms.
read_now() {
    reading_ms=$(now_ms)
    shoot "$work/now.png" && reading=$(read_panel "$work/now.png")
}

# first_picture_shot FILE: waits up to 10 s for a shot of the game's picture
# that shows the band, taken as soon as there is one, and keeps it in FILE.
first_picture_shot() {
    band_in_shot() { shoot "$1" && [ "$(pixel "$1" 5 295)" = "255,220,255" ]; }
    wait_until 10 band_in_shot "$1"
}

# check_game_plays STARTED_MS [FIRST_SHOT]: the first picture and its layout,
# letters that appear and move, a panel that counts them, and LEVEL 21 within
# 15 s of the start (a time from now_ms). FIRST_SHOT, when given, is the
# picture as the caller first found it on screen; else it is the first shot
# that shows the band, taken as soon as there is one. The first letter
# reaches the dead line about 1.5 s after the start, and on a loaded machine
# a shot that is read before the next one is taken may come later than that.
check_game_plays() {
    local started=$1 first_shot=${2:-}
    [ -z "$first_shot" ] && first_picture_shot "$work/first-band.png" && first_shot=$work/first-band.png
    first_read() {
        if [ -n "$first_shot" ] && reading=$(read_panel "$first_shot"); then
            cp "$first_shot" "$work/now.png"
        else
            read_now
        fi
    }
    check "a first picture" wait_until 10 first_read
    check "the first picture shows LEVEL 20, EXP 0, LIFE 3, NEXT 40 (read: ${reading:-nothing})" test "$reading" = "20 0 3 40"
    check_picture_layout "$work/now.png"
    letters_on_field() { shoot "$work/first.png" && [ "$(count "$work/first.png" "$FIELD" white)" -lt 83700 ]; }
    check "letters appear on the field" wait_until 5 letters_on_field
    letters_moved() { shoot "$work/later.png" && [ "$(differing "$work/first.png" "$work/later.png" "$FIELD")" -gt 0 ]; }
    check "letters move" wait_until 5 letters_moved
    panel_changed() { shoot "$work/later.png" && [ "$(differing "$work/first.png" "$work/later.png" "$PANEL")" -gt 0 ]; }
    check "the panel counts letters reaching the dead line" wait_until 10 panel_changed
    level_21() { read_now && [ "${reading%% *}" -ge 21 ]; }
    check "LEVEL reaches 21 within 15 s of start" wait_until $(((started + 15000 - $(now_ms)) / 1000)) level_21
    echo "  at $((reading_ms - started))ms: $reading"
}

# exp_rate EXP1 MS1 EXP2 MS2 -> EXP per second between two readings
exp_rate() { awk -v a="$1" -v t="$2" -v b="$3" -v u="$4" 'BEGIN { printf "%.1f", (b - a) * 1000 / (u - t) }'; }
# at_least X Y: X >= Y, for decimals
at_least() { awk -v x="$1" -v y="$2" 'BEGIN { exit !(x >= y) }'; }

# title_of WINDOW -> its _NET_WM_NAME as xprop prints it, in UTF-8 whatever
# the locale (in the C locale xprop prints non-ASCII bytes as octal escapes).
title_of() { LC_ALL=C.UTF-8 xprop -id "$1" _NET_WM_NAME; }

# explain_stall WHAT: when a wait times out, shows on stderr what the game
# ($pid), the window manager and the display server were doing: their state,
# a backtrace of each of their threads, the windows on the display, and the
# window manager's log; with-x11.sh and with-wayland.sh say where those are.
explain_stall() {
    {
        echo "==== $1: what was going on"
        local who
        for who in "game:${pid:-}" "window manager:${WM_PID:-}" "compositor:${WESTON_PID:-}" \
            "X server:${X_SERVER_PID:-}"; do
            [ -n "${who#*:}" ] && describe_process "${who%%:*}" "${who#*:}"
        done
        local x_display=${WESTON_X_DISPLAY:-$DISPLAY}
        echo "---- the windows on $x_display (xwininfo -root -tree)"
        DISPLAY=$x_display timeout 10 xwininfo -root -tree 2>&1
        if [ -n "${WM_PID:-}" ]; then
            echo "---- the window manager's client list (wmctrl -lp)"
            timeout 10 wmctrl -lp 2>&1
            # Mapped or not, and whether the window manager ever took it in (WM_STATE).
            local window
            for window in $(timeout 10 xdotool search --pid "${pid:-0}" 2>/dev/null); do
                echo "---- window $window of the game"
                timeout 10 xwininfo -id "$window" 2>&1 | grep -E 'Absolute|Width|Height|Map State|Override'
                timeout 10 xprop -id "$window" WM_STATE _NET_WM_STATE _NET_FRAME_EXTENTS 2>&1
            done
        fi
        [ -n "${WM_LOG:-}" ] && { echo "---- the window manager's log"; cat "$WM_LOG"; }
        [ -n "${WESTON_LOG:-}" ] && { echo "---- the compositor's log"; cat "$WESTON_LOG"; }
        echo "---- the game's stderr"
        cat "$work/err" 2>/dev/null
        echo "==== end of what was going on"
    } >&2
}
# describe_process NAME PID: its state, threads and a backtrace of each thread.
describe_process() {
    echo "---- $1, process $2"
    if [ ! -d "/proc/$2" ]; then
        echo "(not running)"
        return
    fi
    ps -L -o pid,tid,stat,etime,time,wchan:24,comm -p "$2"
    tr '\0' ' ' <"/proc/$2/cmdline"
    echo
    if command -v gdb >/dev/null; then
        timeout 60 gdb -batch -nx -p "$2" -ex 'info threads' -ex 'thread apply all bt' 2>&1 |
            grep -v '^\[New LWP\|^warning: \(Unable to find\|Target and debugger\)'
    elif command -v eu-stack >/dev/null; then
        timeout 60 eu-stack -p "$2" 2>&1
    else
        echo "(no gdb nor eu-stack for a backtrace)"
    fi
}
