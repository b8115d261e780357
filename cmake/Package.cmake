# The Debian package, made by CPack from the install rules: cmake --build build/release --target package
# Its dependencies are the packages of the libraries the game links, found by dpkg-shlibdeps, and those that packages.txt
# lists under [run]: what the game reads or loads by itself at run time.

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
