# Run by cpack once it has made a package (CPACK_POST_BUILD_SCRIPTS): puts
# right what CPack 3.25 takes from the file system it packs on, so that the
# package is the same bytes wherever and by whomever it is made.
# - The .deb: CPack adds up the folders' sizes on disk into Installed-Size
#   (4 KiB each on ext4, less on tmpfs), and gives its own members the modes
#   the umask left. dpkg-deb builds it again from its own files, with
#   Installed-Size counted as dpkg-gencontrol counts it: each file's size in
#   KiB, rounded up, and 1 for anything else.
# - The source tarball: CPack writes its members in the file system's order,
#   with the checkout's modes and owner. GNU tar writes it again sorted by
#   name, owned by root, with the modes git keeps (0644, 0755 for programs).
# Both keep SOURCE_DATE_EPOCH as their time (cmake/CPackProjectConfig.cmake
# sets it when it was not).

cmake_policy(VERSION 3.25)

# modes_as_git DIR: files 0644 or, executable by their owner, 0755; folders 0755.
function(modes_as_git dir)
  execute_process(COMMAND chmod -R u+rw,go=u,go-w ${dir} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(rebuild_deb package)
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/deb-again)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  modes_as_git(${tree})

  file(GLOB_RECURSE entries LIST_DIRECTORIES true ${tree}/*)
  set(kib 1) # the package's root folder
  foreach(entry ${entries})
    if(entry MATCHES "^${tree}/DEBIAN(/|$)")
      continue()
    elseif(IS_DIRECTORY ${entry} OR IS_SYMLINK ${entry})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${entry} bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  file(READ ${tree}/DEBIAN/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")

  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${package}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endfunction()

function(rebuild_tarball package)
  set(dir ${CPACK_TOPLEVEL_DIRECTORY}/tarball-again)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND tar -xzf ${package} -C ${dir} COMMAND_ERROR_IS_FATAL ANY)
  modes_as_git(${dir})
  execute_process(
    COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
            --mtime=@$ENV{SOURCE_DATE_EPOCH} -C ${dir} -cf - ${CPACK_SOURCE_PACKAGE_FILE_NAME}
    COMMAND gzip -9n
    OUTPUT_FILE ${package} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${dir})
endfunction()

foreach(package ${CPACK_PACKAGE_FILES})
  if(package MATCHES "\\.deb$")
    rebuild_deb(${package})
  elseif(package MATCHES "/${CPACK_SOURCE_PACKAGE_FILE_NAME}\\.tar\\.gz$")
    rebuild_tarball(${package})
  endif()
endforeach()
