# Read by CPack as it makes the package.
if(CPACK_DEBIAN_PACKAGE_MAINTAINER STREQUAL CPACK_MAINTAINER_PLACEHOLDER)
  message(NOTICE "The package names no maintainer but the placeholder ${CPACK_MAINTAINER_PLACEHOLDER}: "
                 "configure with -DCLUEBLOOM_MAINTAINER=\"Name <address>\" to name who makes it.")
endif()
