# Installs the Debian packages given as arguments that are not installed yet,
# and says which; does nothing when all of them are there. Sourced by the
# scripts beside it.

# To build the game, and fonts for its text: a Latin one, and a Japanese one
# for the title's katakana.
BUILD_PACKAGES=(g++ cmake make pkg-config libwxgtk3.2-dev libgtk-3-dev fonts-dejavu-core fonts-ipafont-mincho)
# To test it: GoogleTest, private X servers with a window manager, a Wayland
# compositor, tools to look at windows and screenshots, and gdb for the
# backtraces a window test records when it times out.
TEST_PACKAGES=(libgtest-dev xvfb openbox weston x11-utils x11-xserver-utils wmctrl xdotool imagemagick desktop-file-utils appstream gdb)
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
# GTK 3 for arm64, GoogleTest's sources, dpkg-dev for the package; qemu to
# run what it built.
ARM64_PACKAGES=(cmake make crossbuild-essential-arm64 libwxgtk3.2-dev:arm64 libgtk-3-dev:arm64
    googletest dpkg-dev qemu-user-static)

# To check that two builds of a commit are the same (scripts/check-reproducible):
# git for the clones, diffoscope to show a difference, and lintian (with
# appstreamcli, which it runs) and dpkg-dev for the package.
REPRODUCIBLE_PACKAGES=(git diffoscope-minimal dpkg-dev lintian appstream)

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
