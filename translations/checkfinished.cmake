# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DLRELEASE=... -DTS_FILE=... -DQM_FILE=... -P checkfinished.cmake
# Fails unless lrelease reports every entry of TS_FILE finished.
get_filename_component(qm_folder ${QM_FILE} DIRECTORY)
file(MAKE_DIRECTORY ${qm_folder})
execute_process(COMMAND ${LRELEASE} ${TS_FILE} -qm ${QM_FILE}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
message("${report}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS_FILE}")
endif()
# "Generated 12 translation(s) (12 finished and 0 unfinished)", and a line for what is untranslated.
if(NOT report MATCHES "\\(([0-9]+) finished and 0 unfinished\\)" OR CMAKE_MATCH_1 EQUAL 0
   OR report MATCHES "Ignored [0-9]+ untranslated")
    message(FATAL_ERROR "${TS_FILE} has entries that are not finished")
endif()
