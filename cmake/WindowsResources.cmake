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
set(icon_pngs ${LETTERFALL_ICON_PNGS})
set(LETTERFALL_ICO ${CMAKE_CURRENT_BINARY_DIR}/letterfall.ico)
add_custom_command(OUTPUT ${LETTERFALL_ICO}
  COMMAND ${LETTERFALL_CONVERT} ${icon_pngs} ${LETTERFALL_ICO}
  DEPENDS ${icon_pngs}
  COMMENT "Making the Windows icon")

set(rc ${PROJECT_SOURCE_DIR}/app/msw/letterfall.rc)
target_sources(letterfall_shell PRIVATE ${rc} ${LETTERFALL_ICO})
set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${LETTERFALL_ICO})
# windres finds the .ico here, and wxWidgets' resources through wx-config's
# include folders.
target_include_directories(letterfall_shell PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
