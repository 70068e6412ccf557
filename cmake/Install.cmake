# Installing the game as a desktop application (freedesktop.org layout), and
# packaging it as a .deb with CPack: `cpack -G DEB` in the build folder.

set(LETTERFALL_APP_ID io.github.letterfall.Letterfall)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
  return()
endif()
set(data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS letterfall RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data}/${LETTERFALL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data}/${LETTERFALL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/icons/${LETTERFALL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${data}/icons/${size}x${size}/${LETTERFALL_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME letterfall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "self-running falling-letters game")
set(CPACK_PACKAGE_CONTACT "letterfall developers <letterfall-devel@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The long description, under the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Capital letters appear one at a time at the top of a small window, fall at
random angles, bounce off the side walls and vanish at a dead line, each one
adding EXP. EXP raises the level, which allows more and faster letters. A
panel shows LEVEL, EXP, LIFE and NEXT. The game needs no input and runs until
its window is closed.")
# The libraries' packages come from the binary (dpkg-shlibdeps); the fonts
# are what the picture needs: a Latin face, and a Japanese one for the title.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-ipafont-mincho")
include(CPack)
