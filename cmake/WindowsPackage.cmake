# Installing on Windows (included by cmake/Install.cmake there, after what
# every package says of itself): the program, its licence and a short read-me
# in a folder of their own under Program Files. In the build folder,
# `cpack -G NSIS` makes its installer (cmake/NSIS.template.in), which shows
# the licence (CPACK_RESOURCE_FILE_LICENSE), and `cpack -G ZIP` a zip of the
# same folder; scripts/build-windows runs both.

# Text files as Windows' own editors read them: .txt, with CRLF line ends.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_CURRENT_LIST_DIR}/WindowsReadme.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
set(texts LICENSE.txt README.txt)
install(TARGETS letterfall RUNTIME DESTINATION .)
list(TRANSFORM texts PREPEND ${CMAKE_CURRENT_BINARY_DIR}/ OUTPUT_VARIABLE text_files)
install(FILES ${text_files} DESTINATION .)
# The installer's script names each of these files where it checks, installs
# or removes them (FOR_EACH_FILE in cmake/NSIS.template.in), the program
# first: while the uninstaller cannot remove the program, it removes nothing.
set(CPACK_LETTERFALL_FOR_EACH_FILE "")
foreach(file letterfall${CMAKE_EXECUTABLE_SUFFIX} ${texts})
  string(APPEND CPACK_LETTERFALL_FOR_EACH_FILE "  !insertmacro FILE_CALL ${file}\n")
endforeach()

set(CPACK_PACKAGE_VENDOR "letterfall developers")
# Stripped already as it is linked (CMakeLists.txt): strip would put the
# time it ran into the program's header.
set(CPACK_STRIP_FILES OFF)
# The zip holds one folder, letterfall-VERSION-win64, with the files in it
# (CPack's default for archives).

# Where it goes and how Windows lists it: Program Files\Letterfall, and
# "Letterfall" in the installed programs, with the program's icon.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Letterfall)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Letterfall)
set(CPACK_NSIS_PACKAGE_NAME Letterfall)
set(CPACK_NSIS_DISPLAY_NAME Letterfall)
set(CPACK_NSIS_INSTALLED_ICON_NAME letterfall.exe)
set(CPACK_NSIS_MUI_ICON ${LETTERFALL_ICO})
set(CPACK_NSIS_MUI_UNIICON ${LETTERFALL_ICO})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# Every page's footer names the product, not the installer's maker.
set(CPACK_NSIS_BRANDING_TEXT "Letterfall ${PROJECT_VERSION}")
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)

# The version information of the installer and of its uninstaller, as the
# game's (cmake/WindowsResources.cmake). NSIS gives both the installer's;
# PutVersionInfo.py gives the uninstaller its own, compiled here.
string(REPLACE "," "." CPACK_LETTERFALL_VERSION_NUMBERS "${LETTERFALL_VERSION_NUMBERS}")
# NSIS writes a $ in a string as $$. A double quote would end the value in
# the CPack configuration that carries it, which writes values as they are.
if(LETTERFALL_COPYRIGHT_LINE MATCHES "\"")
  message(FATAL_ERROR "The installer cannot carry a copyright line with a double quote")
endif()
string(REPLACE "$" "$$" CPACK_LETTERFALL_COPYRIGHT "${LETTERFALL_COPYRIGHT_LINE}")
set(LETTERFALL_FILE_DESCRIPTION "Letterfall Uninstall")
set(LETTERFALL_INTERNAL_NAME ${CPACK_NSIS_UNINSTALL_NAME})
configure_file(${PROJECT_SOURCE_DIR}/app/msw/version.rc.in uninstaller-version.rc @ONLY)
set(CPACK_LETTERFALL_UNINSTALLER_VERSION ${CMAKE_CURRENT_BINARY_DIR}/uninstaller-version.res)
add_custom_command(OUTPUT ${CPACK_LETTERFALL_UNINSTALLER_VERSION}
  COMMAND ${CMAKE_RC_COMPILER} -O res ${CMAKE_CURRENT_BINARY_DIR}/uninstaller-version.rc
          ${CPACK_LETTERFALL_UNINSTALLER_VERSION}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/uninstaller-version.rc
  COMMENT "Compiling the uninstaller's version information")
add_custom_target(letterfall_uninstaller_version ALL DEPENDS ${CPACK_LETTERFALL_UNINSTALLER_VERSION})
set(CPACK_LETTERFALL_PUT_VERSION_INFO ${CMAKE_CURRENT_LIST_DIR}/PutVersionInfo.py)
# The project's own installer script, in this folder, and its pieces, which
# makensis reads from where they are (no path of them goes into the
# installer).
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_LETTERFALL_NSIS_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/nsis)

# A 64-bit installer for a 64-bit program. NSIS's own default is a 32-bit
# one, which would put the program into the 32-bit Program Files (x86) and
# its entry into the 32-bit registry, and which a Windows without 32-bit
# support (a 64-bit-only Wine among them) cannot start at all.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

include(CPack)
