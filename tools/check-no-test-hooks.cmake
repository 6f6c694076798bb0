# Fails when the shipped program carries a test hook: a symbol of a
# testing namespace. Tests, benchmarks and fuzzers get theirs from
# tests/support/, which the program does not link.
#
#   cmake -DPROGRAM=<bin/tovy> [-DNM=<nm>] -P check-no-test-hooks.cmake

cmake_minimum_required(VERSION 3.25)
if(NOT NM OR NOT EXISTS "${NM}")
    find_program(found_nm nm)
    set(NM "${found_nm}")
endif()
if(NOT NM)
    message(FATAL_ERROR "nm (from binutils) is needed to read the program's symbols and was not found")
endif()
if(NOT EXISTS "${PROGRAM}")
    message(FATAL_ERROR "No program at '${PROGRAM}'")
endif()

execute_process(COMMAND "${NM}" -C "${PROGRAM}"
    OUTPUT_VARIABLE symbols ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR symbols STREQUAL "")
    message(FATAL_ERROR "${NM} could not read the symbols of ${PROGRAM}: ${problem}")
endif()

string(REGEX MATCHALL "[^\n]*testing::[^\n]*" hooks "${symbols}")
if(hooks)
    list(LENGTH hooks count)
    list(JOIN hooks "\n  " text)
    message(FATAL_ERROR "${PROGRAM} carries ${count} test-hook symbols:\n  ${text}")
endif()
