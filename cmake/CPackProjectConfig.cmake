# Read by cpack for each package it makes. Without SOURCE_DATE_EPOCH, the
# packages' time stamps are the newest CHANGELOG entry's date, as Debian's
# tools take it; and a zip's times, which it keeps in local time, are UTC's.
# For the source tarball it leaves out every CMake build folder inside the
# sources, whatever its name: such a folder holds a CMakeCache.txt. Found
# now, not when the project was configured, since build folders come and go.

cmake_policy(VERSION 3.25) # among others: GLOB_RECURSE follows no symbolic link

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_LETTERFALL_CHANGELOG_EPOCH})
endif()
set(ENV{TZ} UTC0)

if(CPACK_INSTALLED_DIRECTORIES)
  list(GET CPACK_INSTALLED_DIRECTORIES 0 source_dir)
  file(GLOB_RECURSE caches LIST_DIRECTORIES false "${source_dir}/*/CMakeCache.txt")
  foreach(cache ${caches})
    get_filename_component(build_dir "${cache}" DIRECTORY)
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" build_regex "${build_dir}")
    list(APPEND CPACK_IGNORE_FILES "^${build_regex}/")
  endforeach()
endif()
