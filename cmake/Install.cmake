# Installing the game as a desktop application (freedesktop.org layout), and
# packaging it with CPack: a .deb (`cpack -G DEB` in the build folder) and the
# source tarball (`cpack --config CPackSourceConfig.cmake -G TGZ`).

# What every package says of itself, whatever its kind.
set(CPACK_PACKAGE_NAME letterfall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "self-running falling-letters game")
# A placeholder: the project has no public address yet.
set(CPACK_PACKAGE_CONTACT "letterfall developers <letterfall-devel@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# Every package is the same bytes from the same sources, whoever makes it,
# wherever and whenever. Its time stamps are SOURCE_DATE_EPOCH's, or when that
# is not set the date of the newest CHANGELOG entry, as Debian's tools take it
# (cmake/CPackProjectConfig.cmake); folders are made with the same modes
# whatever the umask; and cmake/CPackPostBuild.cmake puts right what CPack
# leaves to the file system (the .deb's Installed-Size, the tarball's order).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s
                OUTPUT_VARIABLE CPACK_LETTERFALL_CHANGELOG_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CPackPostBuild.cmake)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
  return()
endif()
set(data ${PROJECT_SOURCE_DIR}/data)

# Debian policy (section games) and the FHS keep games in <prefix>/games.
set(LETTERFALL_INSTALL_GAMESDIR games CACHE PATH
    "Where the game's program goes, relative to the install prefix")

install(TARGETS letterfall RUNTIME DESTINATION ${LETTERFALL_INSTALL_GAMESDIR})
# The desktop entry names the installed program by its full path, made at
# install time for the prefix in use: the menu then starts the game whatever
# the session's PATH holds (few hold <prefix>/games outside Debian's /usr and
# /usr/local).
configure_file(${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake.in
               InstallDesktopEntry.cmake @ONLY)
install(SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/InstallDesktopEntry.cmake)
install(FILES ${data}/${LETTERFALL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/icons/${LETTERFALL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS LETTERFALL_ICON_SIZES)
  install(FILES ${data}/icons/${size}x${size}/${LETTERFALL_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

include(${PROJECT_SOURCE_DIR}/cmake/Documents.cmake)

# The Debian package, installed under /usr (CPack's own choice for a .deb:
# CPACK_PACKAGING_INSTALL_PREFIX is left unset, since the source tarball
# would put its files under it too).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
if(CMAKE_CROSSCOMPILING)
  # CPack would name this machine's architecture (dpkg --print-architecture);
  # a cross-built package is for the compiler's target.
  execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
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

# The source tarball: letterfall-VERSION.tar.gz, the sources alone under
# letterfall-VERSION/. CPack takes every file of the source folder except
# those matched here, so left out are git's metadata (a folder in a clone, a
# file in a worktree), build folders, an install prefix inside the sources
# and editors' leftovers. Build folders of other names are found when the
# tarball is made (cmake/CPackProjectConfig.cmake).
function(letterfall_path_regex path result)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" escaped "${path}")
  set(${result} "^${escaped}/" PARENT_SCOPE)
endfunction()
letterfall_path_regex("${PROJECT_SOURCE_DIR}" source_regex)
set(CPACK_SOURCE_IGNORE_FILES
  "/\\.git(/|$)"
  "${source_regex}build[^/]*/"
  "~$" "\\.swp$" "/\\.#" "/#[^/]*#$")
foreach(folder ${PROJECT_BINARY_DIR} ${CMAKE_INSTALL_PREFIX})
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${folder}" NORMALIZE inside)
  if(inside AND NOT folder STREQUAL PROJECT_SOURCE_DIR)
    letterfall_path_regex("${folder}" folder_regex)
    list(APPEND CPACK_SOURCE_IGNORE_FILES "${folder_regex}")
  endif()
endforeach()
# cpack reads the patterns back as CMake code, which takes a backslash as an escape.
string(REPLACE "\\" "\\\\" CPACK_SOURCE_IGNORE_FILES "${CPACK_SOURCE_IGNORE_FILES}")
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME letterfall-${PROJECT_VERSION})

include(CPack)
