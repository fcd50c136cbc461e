# cmake/KvDebianPackage.cmake: `make package` (CPack) makes a Debian package, kivo-ide_VERSION_ARCH.deb,
# of what `cmake --install` puts under /usr: kivo-ide on the PATH, the package and its German
# module, the libraries it stands on, the manual page, the bash completion, and the headers and
# CMake configuration for packages that require this one.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivo-ide)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kivo")
set(CPACK_PACKAGE_CONTACT "Kivo developers <kivo-developers@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Kivo design-time package with kivo-ide, an IDE stand-in that designs and checks forms")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The system libraries' packages are found from the files themselves; the libraries of lib/kivo
# are the package's own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
include(CPack)

# Installs the package on this machine, runs kivo-ide from the PATH and removes it again: as root
# only (skipped otherwise), and never over a kivo-ide installed before.
if(NOT KV_SANITIZE)
  add_test(NAME debian_package
           COMMAND sh ${CMAKE_SOURCE_DIR}/tests/cli/debian-package.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(debian_package PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL ON TIMEOUT 300)
endif()
