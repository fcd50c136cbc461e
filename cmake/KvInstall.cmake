# cmake/KvInstall.cmake: what `cmake --install` puts under the prefix: the libraries, the package
# and its translated module, kivo-ide and the resource compiler in lib/kivo/ (kivo-ide linked from
# bin/), its manual page and bash completion in share/, the public headers in include/kivo/, and
# the CMake package configuration in
# lib/cmake/Kivo/ with which another package requires this one. Also kivo_add_package() and the
# Kivo:: names for the example package built in this tree.
include(CMakePackageConfigHelpers)

set(KV_INSTALL_LIBDIR lib/kivo)
set(KV_INSTALL_INCLUDEDIR include/kivo)
set(KV_INSTALL_CMAKEDIR lib/cmake/Kivo)

set(kv_installed_libraries rtl vcl vclactnband xmlrtl designide KivoSystem KivoCore dclKivoCore)
set(kv_header_dirs platform/rtl platform/vcl platform/vclactnband platform/xmlrtl
    platform/designide runtime/KivoSystem runtime/KivoCore package strings bindings about vcl)

# Everything installed lives in lib/kivo/ and finds its libraries beside itself.
set_target_properties(${kv_installed_libraries} kvrc kivo-ide PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${kv_installed_libraries} kvrc EXPORT KivoTargets
        LIBRARY DESTINATION ${KV_INSTALL_LIBDIR} RUNTIME DESTINATION ${KV_INSTALL_LIBDIR})
install(FILES $<TARGET_FILE:dclKivoCore_DE> DESTINATION ${KV_INSTALL_LIBDIR})
# kivo-ide loads the package beside its own file, so it stays with the packages; bin/ links it.
install(TARGETS kivo-ide RUNTIME DESTINATION ${KV_INSTALL_LIBDIR})
set_target_properties(kivo-serve PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS kivo-serve LIBRARY DESTINATION ${KV_INSTALL_LIBDIR})
install(CODE [[
  set(kv_bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${kv_bin}")
  file(CREATE_LINK ../lib/kivo/kivo-ide "${kv_bin}/kivo-ide" SYMBOLIC)
  message(STATUS "Installing: ${kv_bin}/kivo-ide -> ../lib/kivo/kivo-ide")
]])
# The manual page (made from kivo-ide --help in docs/) and the bash completion, where man and
# bash look for them under the prefix.
install(FILES ${kv_manual_page} DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/docs/kivo-ide.bash-completion
        DESTINATION share/bash-completion/completions RENAME kivo-ide)
foreach(dir ${kv_header_dirs})
  file(GLOB kv_headers ${CMAKE_SOURCE_DIR}/${dir}/*.hpp)
  install(FILES ${kv_headers} DESTINATION ${KV_INSTALL_INCLUDEDIR})
endforeach()

install(EXPORT KivoTargets NAMESPACE Kivo:: DESTINATION ${KV_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/KivoConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/KivoConfig.cmake
                              INSTALL_DESTINATION ${KV_INSTALL_CMAKEDIR}
                              PATH_VARS KV_INSTALL_LIBDIR KV_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/KivoConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/KivoConfig.cmake ${CMAKE_BINARY_DIR}/KivoConfigVersion.cmake
              ${CMAKE_SOURCE_DIR}/cmake/KivoPackageFunctions.cmake
              ${CMAKE_SOURCE_DIR}/resources/ResourceSection.S.in
        DESTINATION ${KV_INSTALL_CMAKEDIR})

# In this tree the same names stand for the targets themselves.
foreach(target ${kv_installed_libraries})
  add_library(Kivo::${target} ALIAS ${target})
endforeach()
set(KIVO_KVRC kvrc)
set(KIVO_RESOURCE_SECTION_TEMPLATE ${CMAKE_SOURCE_DIR}/resources/ResourceSection.S.in)
set(KIVO_LIBRARY_DIR ${CMAKE_BINARY_DIR}/bin)
include(${CMAKE_SOURCE_DIR}/cmake/KivoPackageFunctions.cmake)

# Installs into a scratch prefix, builds the example package on its own against that prefix, and
# loads it with the installed kivo-ide, which finds the required dclKivoCore230.bpl beside it.
add_test(NAME install_requiring_package
         COMMAND ${CMAKE_COMMAND} -DKV_BUILD_DIR=${CMAKE_BINARY_DIR}
                 -DKV_EXAMPLE_DIR=${CMAKE_SOURCE_DIR}/examples/requiring-package
                 -DKV_GENERATOR=${CMAKE_GENERATOR} -DKV_CXX=${CMAKE_CXX_COMPILER}
                 -P ${CMAKE_SOURCE_DIR}/cmake/KvInstallTest.cmake)
set_tests_properties(install_requiring_package PROPERTIES TIMEOUT 300)
