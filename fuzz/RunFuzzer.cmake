# Runs one fuzz target for SECONDS on a scratch copy of its seed corpus, so that the seeds in the
# repository stay as they are; prints the fuzzer's final figures.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/corpus)
file(GLOB seeds ${CORPUS}/*)
file(COPY ${seeds} DESTINATION ${SCRATCH}/corpus)
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -print_final_stats=1
                        -artifact_prefix=${SCRATCH}/ ${SCRATCH}/corpus
                RESULT_VARIABLE result ERROR_VARIABLE log OUTPUT_VARIABLE out)
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${log}")
message("${runs}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "fuzzer failed (${result}):\n${log}")
endif()
