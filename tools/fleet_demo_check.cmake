# Runs the fleet demo's scenarios and fails unless both ran, each read its fake login
# snapshot whole (the formation scenario's tracks, hangar, ships and formations; the
# defence scenario's ships and station), and the peer received the formation requests and
# the defence layout save with the placed units that were not undone.
execute_process(COMMAND ${DEMO} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fleet_demo failed (${rc}):\n${out}")
endif()
foreach(expected "== formation" "== defend" "-- opened on station 42" "3003/6: 34 02" "3003/7: 34" "3003/13:" "3003/11:" "3012/3:"
                 "shape 0, station 42" "refinery type 31" "ship 4 of type 1")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "fleet_demo printed no \"${expected}\":\n${out}")
  endif()
endforeach()
string(FIND "${out}" "refinery type 32" undone)
if(NOT undone EQUAL -1)
  message(FATAL_ERROR "fleet_demo saved the refinery it undid:\n${out}")
endif()
foreach(counts "7 buildings, 2 ship rows, 2 formations, 0 stations" "0 buildings, 1 ship rows, 0 formations, 1 stations")
  if(NOT out MATCHES "-- snapshot read: [0-9]+ bytes, ${counts}")
    message(FATAL_ERROR "fleet_demo read no snapshot of ${counts}:\n${out}")
  endif()
endforeach()
