# The Debian package, made by CPack from the install rules: cmake --build build/release --target package
# Its dependencies are the packages of the libraries the game links, found by dpkg-shlibdeps, and those that packages.txt
# lists under [run]: what the game reads or loads by itself at run time.

# Debian's games live in /usr/games, which only the system's PATH holds: the package puts the program there, and an
# install to a prefix of one's own keeps it in PREFIX/bin.
set(PACKAGE_PREFIX /usr)
set(GAMES_DIR games)

# Whoever makes a package names themselves; a package made without a name says so where it is made.
set(CLUEBLOOM_MAINTAINER "" CACHE STRING "Who makes the Debian package, as \"Name <address>\"")
set(CPACK_MAINTAINER_PLACEHOLDER "Unnamed packager <packager@example.org>")
if(CLUEBLOOM_MAINTAINER)
  set(PACKAGE_MAINTAINER "${CLUEBLOOM_MAINTAINER}")
else()
  set(PACKAGE_MAINTAINER "${CPACK_MAINTAINER_PLACEHOLDER}")
endif()

# The same reading of packages.txt as the scripts make; a change to it configures anew.
execute_process(COMMAND bash -c "source cmake/setup.sh && packages_of run" WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE run_packages RESULT_VARIABLE failed ERROR_VARIABLE error)
if(failed OR NOT run_packages)
  message(FATAL_ERROR "The packages of [run] cannot be read from packages.txt: ${error}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packages.txt)
string(STRIP "${run_packages}" run_packages)
string(REPLACE "\n" ";" run_packages "${run_packages}")
list(JOIN run_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The description is the software centres' one, wrapped for a control file.
set(metainfo ${PROJECT_SOURCE_DIR}/packaging/org.cluebloom.game.metainfo.xml)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/packaging/from-metainfo.sh description ${metainfo}
                OUTPUT_VARIABLE CPACK_PACKAGE_DESCRIPTION RESULT_VARIABLE failed ERROR_VARIABLE error)
if(failed OR NOT CPACK_PACKAGE_DESCRIPTION)
  message(FATAL_ERROR "The description cannot be read from ${metainfo}: ${error}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo})
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cluebloom)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait puzzle game in small illustrated scenes")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX ${PACKAGE_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")

# One package of every part but the program's place on the PATH, which the package has in /usr/games instead.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL games content desktop docs)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/PackageNotes.cmake)
include(CPack)
