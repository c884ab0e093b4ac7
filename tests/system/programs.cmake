# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as processes: killed in its exit, started many times at once, and started
# beside lock files and runtime folders that cannot be used.
add_executable(test_system_programs ${CMAKE_CURRENT_LIST_DIR}/processes_test.cpp)
target_link_libraries(test_system_programs PRIVATE tralumet_test_main)
target_compile_definitions(test_system_programs PRIVATE
    TRALUMET_PROGRAM="$<TARGET_FILE:tralumet95>")
add_dependencies(test_system_programs tralumet95)
# Twenty programs start at once: they take the processors of four tests. The other cases run
# one program at a time, or two while one ends, beside the test itself.
gtest_discover_tests(test_system_programs DISCOVERY_TIMEOUT 60
    TEST_FILTER "ProgramRuns.TwentyStarts*"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120 LABELS system PROCESSORS 4)
gtest_discover_tests(test_system_programs DISCOVERY_TIMEOUT 60
    TEST_FILTER "-ProgramRuns.TwentyStarts*"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120 LABELS system PROCESSORS 2)

# Both programs' command lines, answered with no display at all.
tralumet_add_test(test_system_commandline SOURCES ${CMAKE_CURRENT_LIST_DIR}/commandline_test.cpp)
target_compile_definitions(test_system_commandline PRIVATE
    TRALUMET_PROGRAM="$<TARGET_FILE:tralumet95>"
    TRALUMET_CALC_PROGRAM="$<TARGET_FILE:tralumet-calc>"
    TRALUMET_VERSION="${PROJECT_VERSION}")
add_dependencies(test_system_commandline tralumet95 tralumet-calc)
