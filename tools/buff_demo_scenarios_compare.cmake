# Runs each of buff_demo's SCENARIOS twice, at two process uptimes, and fails when a
# scenario prints nothing or prints differently.
foreach(scenario ${SCENARIOS})
  execute_process(COMMAND ${DEMO} --scenario ${scenario} OUTPUT_VARIABLE first RESULT_VARIABLE rc1)
  execute_process(COMMAND ${DEMO} --scenario ${scenario} --uptime 1234.5 OUTPUT_VARIABLE second RESULT_VARIABLE rc2)
  if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0 OR first STREQUAL "")
    message(FATAL_ERROR "buff_demo --scenario ${scenario} failed: ${rc1} ${rc2}")
  endif()
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "buff_demo --scenario ${scenario} prints differently on two runs")
  endif()
endforeach()
