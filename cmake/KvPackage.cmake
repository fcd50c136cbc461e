# kv_package(TARGET FILE_STEM DIRS dir... [LIBS lib...] [EXTRA src...])
# Builds one runtime package: a shared library whose file name ("rtl230.bpl") is also its soname,
# from every source file of the given folders. Public symbols are exported explicitly (KV_EXPORT);
# everything else stays hidden.
function(kv_package TARGET STEM)
  cmake_parse_arguments(KV "" "" "DIRS;LIBS;EXTRA" ${ARGN})
  set(sources ${KV_EXTRA})
  foreach(dir ${KV_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  add_library(${TARGET} SHARED ${sources})
  set_target_properties(${TARGET} PROPERTIES OUTPUT_NAME ${STEM} PREFIX "" SUFFIX ".bpl")
  foreach(dir ${KV_DIRS})
    target_include_directories(${TARGET} PUBLIC
      $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/${dir}> $<INSTALL_INTERFACE:include/kivo>)
  endforeach()
  target_link_libraries(${TARGET} PUBLIC ${KV_LIBS})
  target_link_options(${TARGET} PRIVATE -Wl,--no-as-needed)
  # Sanitizer runtimes live in the program, so only a plain build can insist on no undefined
  # symbols in a library.
  if(NOT KV_SANITIZE)
    target_link_options(${TARGET} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# kv_test(NAME DIR LIBS lib...): one GoogleTest program from every source file of tests/DIR.
function(kv_test NAME DIR)
  cmake_parse_arguments(KV "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${NAME} ${sources})
  target_link_libraries(${NAME} PRIVATE ${KV_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  gtest_discover_tests(${NAME} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin DISCOVERY_TIMEOUT 60)
endfunction()
