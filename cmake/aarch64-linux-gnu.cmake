# Cross-building for 64-bit ARM Linux with Debian's cross compilers and the
# arm64 libraries of its multiarch folders: scripts/build-arm64 passes this as
# CMAKE_TOOLCHAIN_FILE.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

# pkg-config reads arm64's files only, and wx-config is arm64's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triplet}/pkgconfig:/usr/share/pkgconfig)
set(wxWidgets_CONFIG_EXECUTABLE /usr/lib/${triplet}/wx/config/gtk3-unicode-3.2 CACHE FILEPATH
    "wx-config of the arm64 wxWidgets")

# Test programs run under qemu's user-mode emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/qemu.sh)
