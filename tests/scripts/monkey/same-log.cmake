# Plays SCRIPT twice with the same SEED and fails unless both runs leave the same log:
# cmake -DPLAYTEST=... -DSCRIPT=... -DSEED=... -DSETTINGS=... -DOUT=DIR -P same-log.cmake
foreach(run first second)
  execute_process(COMMAND ${PLAYTEST} --seed ${SEED} --settings ${SETTINGS} --log ${OUT}/${run}.log ${SCRIPT}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The ${run} run failed: ${result}")
  endif()
endforeach()
file(READ ${OUT}/first.log first)
file(READ ${OUT}/second.log second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "The same seed gave two logs: ${OUT}/first.log and ${OUT}/second.log")
endif()
string(LENGTH "${first}" length)
if(length EQUAL 0)
  message(FATAL_ERROR "The runs logged nothing")
endif()
