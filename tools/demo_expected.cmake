# Runs a demo and fails when it fails or when what it prints differs by a byte from the
# output kept in a file. A path given as BODY reads "<body>" in the kept output.
#   -DDEMO=program  -DNAME=label for the messages
#   -DARGS="..."    the demo's arguments
#   -DEXPECTED=file the kept output
#   -DBODY=path     a file the arguments name (its folder is made first)
separate_arguments(args UNIX_COMMAND "${ARGS}")
if(DEFINED BODY)
  get_filename_component(folder ${BODY} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
endif()
execute_process(COMMAND ${DEMO} ${args} OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NAME} failed: ${rc}\n${errors}")
endif()
if(DEFINED BODY)
  string(REPLACE "${BODY}" "<body>" printed "${printed}")
endif()
file(READ ${EXPECTED} expected)
if(NOT printed STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.actual "${printed}")
  message(FATAL_ERROR "${NAME} prints otherwise than ${EXPECTED} (its output is in ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.actual)")
endif()
