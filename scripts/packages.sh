# The Debian packages the scripts need, and ensure_packages, which installs
# those given as arguments that are not installed yet and says which (it does
# nothing when all of them are there); ensure_source_entries lets apt find
# source packages. Sourced by the scripts beside it.

# To build the game, and fonts for its text: a Latin one, and a Japanese one
# for the title's katakana.
BUILD_PACKAGES=(g++ cmake make pkg-config libwxgtk3.2-dev libgtk-3-dev fonts-dejavu-core fonts-ipafont-mincho)
# To test it: GoogleTest, private X servers with a window manager, a Wayland
# compositor, tools to look at windows and screenshots, gdb for the
# backtraces a window test records when it times out, and strace with a
# session bus of the test's own to see that the game starts no program.
TEST_PACKAGES=(libgtest-dev xvfb openbox weston x11-utils x11-xserver-utils wmctrl xdotool imagemagick desktop-file-utils appstream gdb strace dbus-daemon)
# To measure it: Google Benchmark, valgrind for instruction counts, and
# Mesa's EGL and software GL for weston's GL renderer.
BENCH_PACKAGES=(libbenchmark-dev valgrind libegl-mesa0 libgl1-mesa-dri)
# To check the package and what it installs: Debian's checker, dpkg's tools
# for the .deb and the change log, Debian's parser of machine-readable
# copyright files, and man; python3 also runs the test of bench/measure's report.
TEST_PACKAGES+=(lintian dpkg-dev python3 python3-debian man-db file)
# To build and try the Debian package: dpkg-shlibdeps, and a clean root to install it in.
PACKAGE_PACKAGES=(dpkg-dev debootstrap)
# To cross-build it for 64-bit Windows and pack it (scripts/build-windows):
# MinGW-w64 with posix threads, Debian's MinGW zlib for wxWidgets, dpkg-dev to
# unpack wxWidgets' source package, GoogleTest's sources, ImageMagick for the
# icon, NSIS for the installer; Wine to run what it built, and python3-pefile
# to read the program's version information.
WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    libz-mingw-w64-dev dpkg-dev googletest imagemagick nsis wine wine64 python3-pefile)

# To cross-build it for 64-bit ARM Linux (scripts/build-arm64), from the
# arm64 packages of Debian's multiarch: the cross compilers, wxWidgets and
# GTK 3 for arm64, GoogleTest's sources, dpkg-dev for the package; qemu's
# user-mode emulation to run what it built (Debian 12's qemu-user is linked
# dynamically and loads plugins, Debian 13's is static).
ARM64_PACKAGES=(cmake make crossbuild-essential-arm64 libwxgtk3.2-dev:arm64 libgtk-3-dev:arm64
    googletest dpkg-dev qemu-user)
# To count its instructions (bench/count-instructions --arm64): Google
# Benchmark for arm64, and gcc for the instruction-counting plugin of qemu's
# sources.
ARM64_BENCH_PACKAGES=(libbenchmark-dev:arm64 gcc dpkg-dev)

# To check that two builds of a commit are the same (scripts/check-reproducible):
# git for the clones, diffoscope to show a difference, and lintian (with
# appstreamcli, which it runs) and dpkg-dev for the package.
REPRODUCIBLE_PACKAGES=(git diffoscope-minimal dpkg-dev lintian appstream)

# ensure_architecture ARCH: dpkg installs packages of ARCH too (multiarch).
ensure_architecture() {
    dpkg --print-foreign-architectures | grep -qx "$1" && return 0
    echo "Adding the $1 architecture to dpkg (dpkg --add-architecture $1)"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture "$1"
}

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# ensure_source_entries PACKAGE: makes apt find the source package PACKAGE.
# apt finds source packages only through deb-src entries, which a fresh
# Debian machine does not have. Where there are none, add one for each deb
# entry of the machine's own sources, the same archives and suites.
ensure_source_entries() {
    [ -n "$(apt-cache showsrc --only-source "$1" 2>/dev/null || true)" ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    if [ -z "$(apt-get indextargets 'Created-By: Sources' 2>/dev/null)" ]; then
        local list=/etc/apt/sources.list.d/letterfall-deb-src
        echo "Adding deb-src entries beside the machine's deb entries ($list.*)"
        # deb822 files: each enabled stanza of type deb, again as deb-src.
        local file sources=""
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -e "$file" ] || continue
            sources+=$(awk '
                function flush() {
                    if (types ~ /(^| )deb( |$)/ && types !~ /deb-src/ && enabled !~ /^[Nn]o/)
                        printf "Types: deb-src\n%s\n", fields
                    types = ""; enabled = ""; fields = ""
                }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^Types:/ { types = $0; sub(/^Types:[ \t]*/, "", types); next }
                /^Enabled:/ { enabled = $0; sub(/^Enabled:[ \t]*/, "", enabled) }
                { fields = fields $0 "\n" }
                END { flush() }
            ' "$file")$'\n'
        done
        [ -n "$sources" ] && printf '%s' "$sources" | "${sudo[@]}" tee "$list.sources" >/dev/null
        # One-line files: each deb line, again as deb-src.
        local lines
        lines=$(sed -n 's/^[ \t]*deb\([ \t]\)/deb-src\1/p' \
            /dev/null $(ls /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null))
        [ -n "$lines" ] && printf '%s\n' "$lines" | "${sudo[@]}" tee "$list.list" >/dev/null
    fi
    "${sudo[@]}" apt-get update -q
}
