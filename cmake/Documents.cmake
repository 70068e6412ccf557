# The manual page letterfall(6), and the copyright notice and change log in
# the documentation folder, all in the forms Debian policy asks for: the
# manual page and the change log compressed with gzip -9n (best compression,
# no file name or time stamp inside, so that a rebuild makes the same bytes),
# the copyright notice in Debian's machine-readable format.

find_program(GZIP gzip REQUIRED)

# letterfall.6.gz, from the page with the project's version filled in.
configure_file(${data}/letterfall.6.in letterfall.6 @ONLY)
add_custom_command(OUTPUT letterfall.6.gz
  COMMAND ${GZIP} -9nkf letterfall.6
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/letterfall.6
  COMMENT "Compressing the manual page")

# changelog.gz, from the CHANGELOG at the root (Debian's change log format,
# newest release first: for a package of its own making, Debian reads the
# project's change log as the package's).
add_custom_command(OUTPUT changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/CHANGELOG changelog
  COMMAND ${GZIP} -9nf changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG
  COMMENT "Compressing the change log")
add_custom_target(documents ALL DEPENDS
  ${CMAKE_CURRENT_BINARY_DIR}/letterfall.6.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

# copyright, from LICENSE: its copyright line and its licence text, which
# the machine-readable format calls Expat.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE: no copyright line followed by the licence text")
endif()
set(LETTERFALL_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" text)
# Each line of a field's text is indented by one space; an empty line is " .".
string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " LETTERFALL_LICENCE_TEXT "${text}")
configure_file(${data}/copyright.in copyright @ONLY)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/letterfall.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
