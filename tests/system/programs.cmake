# The real program as processes: killed in its exit, started many times at once, and started
# beside lock files and runtime folders that cannot be used.
tralumet_add_test(test_system_programs SOURCES ${CMAKE_CURRENT_LIST_DIR}/processes_test.cpp)
target_compile_definitions(test_system_programs PRIVATE
    TRALUMET_PROGRAM="$<TARGET_FILE:tralumet95>")
add_dependencies(test_system_programs tralumet95)
