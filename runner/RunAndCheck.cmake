# Runs one command and checks its exit status and that its output (standard output and error
# together) matches a pattern. Used by ctest for the runner's end-to-end checks:
#   cmake -DCOMMAND=prog;arg;... -DEXPECTED_STATUS=1 -DEXPECTED_OUTPUT=regex -P RunAndCheck.cmake
# With -DFRESH_HOME=folder, that folder (the run's HOME) is removed first, so each run starts
# from nothing that an earlier run left. -DPLANT_FILE=path (under that folder) with
# -DPLANT_TEXT=text, or -DPLANT_FOLDER=path, puts something there before the run, as a user's
# earlier session (or damage) would have left it.
if(FRESH_HOME)
    file(REMOVE_RECURSE "${FRESH_HOME}")
endif()
if(FRESH_HOME AND PLANT_FILE)
    file(WRITE "${FRESH_HOME}/${PLANT_FILE}" "${PLANT_TEXT}")
endif()
if(FRESH_HOME AND PLANT_FOLDER)
    file(MAKE_DIRECTORY "${FRESH_HOME}/${PLANT_FOLDER}")
endif()
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(NOT status STREQUAL EXPECTED_STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; output:\n${out}")
endif()
if(NOT out MATCHES "${EXPECTED_OUTPUT}")
    message(FATAL_ERROR "output does not match \"${EXPECTED_OUTPUT}\":\n${out}")
endif()
