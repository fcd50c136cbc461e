# cmake/KvInstallTest.cmake: run by the test install_requiring_package (cmake -P): installs the
# build into a scratch prefix, builds the example package against the installed configuration,
# and checks what the installed kivo-ide shows of it.
set(prefix ${KV_BUILD_DIR}/install-test/prefix)
set(example ${KV_BUILD_DIR}/install-test/example)
file(REMOVE_RECURSE ${KV_BUILD_DIR}/install-test)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect text expected what)
  if(NOT text STREQUAL expected)
    message(FATAL_ERROR "${what}: expected\n${expected}\ngot\n${text}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${KV_BUILD_DIR} --prefix ${prefix})
foreach(file bin/kivo-ide lib/kivo/dclKivoCore230.bpl lib/kivo/dclKivoCore230.DE
             lib/kivo/KivoCore230.bpl lib/kivo/rtl230.bpl include/kivo/KvDsnCoreResourceStrings.hpp
             include/kivo/System.hpp lib/cmake/Kivo/KivoConfig.cmake)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${KV_EXAMPLE_DIR} -B ${example} -G ${KV_GENERATOR}
    -DCMAKE_CXX_COMPILER=${KV_CXX} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${example})

set(package ${example}/dclKivoExample230.bpl)
run(${prefix}/bin/kivo-ide --package ${package} info)
string(REGEX MATCH "Requires: [^\n]*" requires "${out}")
expect("${requires}" "Requires: dclKivoCore230.bpl, designide230.bpl" "the example's requires")
run(${prefix}/bin/kivo-ide --package ${package} palette)
expect("${out}" "Kivo Misc\n  TKvExampleTicker: no bitmap\n" "the example's palette")
run(${prefix}/bin/kivo-ide --package ${package} --lang DE palette)
expect("${out}" "Kivo Sonstiges\n  TKvExampleTicker: no bitmap\n" "the example's palette in German")
run(${prefix}/bin/kivo-ide info)
string(FIND "${out}" "Description: Kivo 10 Core Design Time" found)
if(found LESS 0)
  message(FATAL_ERROR "the installed kivo-ide does not find its package:\n${out}")
endif()
