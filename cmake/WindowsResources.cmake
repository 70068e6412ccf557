# The program's resources on Windows (app/msw/letterfall.rc): its icon, made
# here from the project's PNG icons, and wxWidgets' own resources with its
# manifest. The shell carries them, so that every program made of it (the
# game and its tests) has them: the frame loads its icon from them, and wxMSW
# some of its own.

# ImageMagick packs the PNGs into one .ico, the same bytes on every run. The
# PNGs stay the one copy of the icon (beside its SVG), so the .ico cannot
# drift from them.
find_program(LETTERFALL_CONVERT convert DOC "ImageMagick's convert, which makes the Windows icon")
if(NOT LETTERFALL_CONVERT)
  message(FATAL_ERROR "ImageMagick's convert is needed to make the Windows icon")
endif()
set(LETTERFALL_ICO ${CMAKE_CURRENT_BINARY_DIR}/letterfall.ico)
add_custom_command(OUTPUT ${LETTERFALL_ICO}
  COMMAND ${LETTERFALL_CONVERT} ${LETTERFALL_ICON_PNGS} ${LETTERFALL_ICO}
  DEPENDS ${LETTERFALL_ICON_PNGS}
  COMMENT "Making the Windows icon")

set(rc ${PROJECT_SOURCE_DIR}/app/msw/letterfall.rc)
target_sources(letterfall_shell PRIVATE ${rc} ${LETTERFALL_ICO})
set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${LETTERFALL_ICO})
# windres finds the .ico here, and wxWidgets' resources through wx-config's
# include folders.
target_include_directories(letterfall_shell PRIVATE ${CMAKE_CURRENT_BINARY_DIR})

# The game's own version information, for letterfall.exe alone: the test
# programs made of the shell are not the game. Windows' version numbers are
# four: the project's, then zeros.
set(numbers)
foreach(part MAJOR MINOR PATCH TWEAK)
  if(PROJECT_VERSION_${part} STREQUAL "")
    list(APPEND numbers 0)
  else()
    list(APPEND numbers ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN numbers "," LETTERFALL_VERSION_NUMBERS)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE LETTERFALL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT LETTERFALL_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no copyright line for the program's version information")
endif()
# The line as it is, for the installer's own version information
# (cmake/WindowsPackage.cmake); a resource script writes a quote in a string
# as two.
set(LETTERFALL_COPYRIGHT_LINE "${LETTERFALL_COPYRIGHT}")
string(REPLACE "\"" "\"\"" LETTERFALL_COPYRIGHT "${LETTERFALL_COPYRIGHT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
set(LETTERFALL_FILE_DESCRIPTION Letterfall)
set(LETTERFALL_INTERNAL_NAME letterfall)
configure_file(${PROJECT_SOURCE_DIR}/app/msw/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/version.rc @ONLY)
target_sources(letterfall PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/version.rc)
