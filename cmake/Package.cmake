# The Debian package, made by CPack from the install rules: cmake --build build/release --target package
# Its dependencies are the packages of the libraries the game links, found by dpkg-shlibdeps, and those that packages.txt
# lists under [run]: what the game reads or loads by itself at run time.

# packages_of(VARIABLE SET): the packages that packages.txt lists under [SET].
function(packages_of variable wanted)
  file(STRINGS ${PROJECT_SOURCE_DIR}/packages.txt lines)
  set(set "")
  set(packages)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line MATCHES "^\\[(.+)\\]$")
      set(set ${CMAKE_MATCH_1})
    elseif(line AND set STREQUAL wanted)
      list(APPEND packages ${line})
    endif()
  endforeach()
  if(NOT packages)
    message(FATAL_ERROR "packages.txt lists no packages under [${wanted}]")
  endif()
  set(${variable} ${packages} PARENT_SCOPE)
endfunction()

packages_of(run_packages run)
list(JOIN run_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cluebloom)
set(CPACK_PACKAGE_CONTACT "The Cluebloom developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait puzzle game in small illustrated scenes")
set(CPACK_PACKAGE_DESCRIPTION
    "Someone knocks at a garden door at dusk; behind it lie a cottage and its garden through the four seasons, and \
every corner hides a word. Each of the forty levels is a small illustrated scene: move things until it gives away a \
short code, then type the code on nine keys. Fifteen of them are little games of their own, and between levels a \
plant grows a bud for each win.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
