# Installing on Windows (included by cmake/Install.cmake there, after what
# every package says of itself): the program alone in its own folder under
# Program Files. In the build folder, `cpack -G NSIS` makes its installer,
# which shows the licence (CPACK_RESOURCE_FILE_LICENSE), and `cpack -G ZIP` a
# zip of the program; scripts/build-windows runs both.

install(TARGETS letterfall RUNTIME DESTINATION .)

set(CPACK_PACKAGE_VENDOR "letterfall developers")
# Stripped already as it is linked (CMakeLists.txt): strip would put the
# time it ran into the program's header.
set(CPACK_STRIP_FILES OFF)
# The zip holds the program itself, with no folder around it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# Where it goes and how Windows lists it: Program Files\Letterfall, and
# "Letterfall" in the installed programs, with the program's icon.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Letterfall)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Letterfall)
set(CPACK_NSIS_PACKAGE_NAME Letterfall)
set(CPACK_NSIS_DISPLAY_NAME Letterfall)
set(CPACK_NSIS_INSTALLED_ICON_NAME letterfall.exe)
# A Start-menu shortcut "Letterfall" to the program, which carries its icon.
set(CPACK_PACKAGE_EXECUTABLES letterfall Letterfall)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${LETTERFALL_ICO})
set(CPACK_NSIS_MUI_UNIICON ${LETTERFALL_ICO})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

# A 64-bit installer for a 64-bit program. NSIS's own default is a 32-bit
# one, which would put the program into the 32-bit Program Files (x86) and
# its entry into the 32-bit registry, and which a Windows without 32-bit
# support (a 64-bit-only Wine among them) cannot start at all.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

include(CPack)
