# Runs a demo twice and fails when either run fails, when the first prints nothing (or
# nothing matching PRINTS) or when the two outputs differ by a byte.
#   -DDEMO=program  -DNAME=label for the messages
#   -DARGS="..."    arguments of both runs
#   -DFIRST="..." -DSECOND="..."  further arguments of the first and the second run
#   -DPRINTS=regex  what the output must hold
separate_arguments(args UNIX_COMMAND "${ARGS}")
separate_arguments(first_extra UNIX_COMMAND "${FIRST}")
separate_arguments(second_extra UNIX_COMMAND "${SECOND}")
execute_process(COMMAND ${DEMO} ${args} ${first_extra} OUTPUT_VARIABLE first RESULT_VARIABLE rc1)
execute_process(COMMAND ${DEMO} ${args} ${second_extra} OUTPUT_VARIABLE second RESULT_VARIABLE rc2)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "${NAME} failed: ${rc1} ${rc2}")
endif()
if(first STREQUAL "")
  message(FATAL_ERROR "${NAME} printed nothing")
endif()
if(DEFINED PRINTS AND NOT first MATCHES "${PRINTS}")
  message(FATAL_ERROR "${NAME} printed nothing matching ${PRINTS}:\n${first}")
endif()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "${NAME} prints differently on the second run (${FIRST} / ${SECOND})")
endif()
