# One function adds a GoogleTest executable, one adds a Google Benchmark executable.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# vl_add_test(NAME name SOURCES a.cpp b.cpp LIBRARIES lib1 lib2)
function(vl_add_test)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock
                          GTest::gtest_main)
    vl_precompile_host_headers(${ARG_NAME} SHARED_AS test_programs TESTS)
    # Test names are the suite, the test and the name its generator gives a parameter, never
    # the parameter's printed value: a value printed as raw bytes (pointers among them) would
    # change the name from build to build, and ctest -R could not select it.
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "VL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# vl_add_benchmark(NAME name SOURCES a.cpp LIBRARIES lib1): built with the project, run by hand
# (ctest runs one, briefly, in tests/scale/).
function(vl_add_benchmark)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark)
    vl_precompile_host_headers(${ARG_NAME} SHARED_AS benchmark_programs)
    # "benchmarks" builds every benchmark program (none is built by the runner's targets).
    if(NOT TARGET benchmarks)
        add_custom_target(benchmarks)
    endif()
    add_dependencies(benchmarks ${ARG_NAME})
endfunction()
