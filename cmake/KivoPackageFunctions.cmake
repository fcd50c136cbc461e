# cmake/KivoPackageFunctions.cmake: kivo_add_package(), which builds a package that requires Kivo's
# packages: used by the example in this tree and installed with Kivo's CMake package configuration.
# The caller sets KIVO_KVRC (the resource compiler's target), KIVO_RESOURCE_SECTION_TEMPLATE and
# KIVO_LIBRARY_DIR (where Kivo's libraries are, for the run path).

# kivo_add_package(TARGET FILE_STEM SOURCES source... RESOURCES script.kvrc REQUIRES target...)
# A shared library FILE_STEM.bpl whose soname is its file name, exporting only what KV_EXPORT
# marks, with the resource image compiled from the script (its package information among it) in
# its ".kvres" section, linked against the REQUIRES packages in their order, which is the order of
# its dynamic dependencies.
function(kivo_add_package TARGET STEM)
  cmake_parse_arguments(KV "" "RESOURCES" "SOURCES;REQUIRES" ${ARGN})
  get_filename_component(script ${KV_RESOURCES} ABSOLUTE)
  get_filename_component(script_dir ${script} DIRECTORY)
  file(STRINGS ${script} lines REGEX "^(strings|version|package|rcdata|bitmap)[ \t]")
  set(inputs ${script})
  foreach(line ${lines})
    string(REGEX REPLACE ".*[ \t]" "" file "${line}")
    list(APPEND inputs ${script_dir}/${file})
  endforeach()
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${STEM}.res)
  add_custom_command(OUTPUT ${res}
    COMMAND ${KIVO_KVRC} ${script} ${res}
    DEPENDS ${KIVO_KVRC} ${inputs}
    COMMENT "Compiling resources ${KV_RESOURCES}" VERBATIM)
  set(KV_RESOURCE_IMAGE ${res})
  set(asm ${CMAKE_CURRENT_BINARY_DIR}/${STEM}.S)
  configure_file(${KIVO_RESOURCE_SECTION_TEMPLATE} ${asm} @ONLY)
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS ${res})

  add_library(${TARGET} SHARED ${KV_SOURCES} ${asm})
  set_target_properties(${TARGET} PROPERTIES
    OUTPUT_NAME ${STEM} PREFIX "" SUFFIX ".bpl"
    CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    BUILD_RPATH "$ORIGIN;${KIVO_LIBRARY_DIR}" INSTALL_RPATH "$ORIGIN;${KIVO_LIBRARY_DIR}")
  # Inline-function statics must not become unique symbols, which would pin the package.
  target_compile_options(${TARGET} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-fno-gnu-unique>)
  target_link_libraries(${TARGET} PRIVATE ${KV_REQUIRES})
  target_link_options(${TARGET} PRIVATE -Wl,--no-as-needed)
  # A sanitizer build (this tree's KV_SANITIZE) leaves the sanitizer runtime to the program.
  if(NOT KV_SANITIZE)
    target_link_options(${TARGET} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
