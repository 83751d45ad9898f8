# Precompiled headers: the host's core headers that most objects include, and the standard
# headers most used (the list: cmake/PrecompiledHostHeaders.h), compiled once per target (or
# once per group of targets) instead of once per object. CMAKE_DISABLE_PRECOMPILE_HEADERS=ON
# turns them off, to see that every file still includes what it uses.
set(VL_HOST_PRECOMPILED_HEADERS "${PROJECT_SOURCE_DIR}/cmake/PrecompiledHostHeaders.h")

# vl_precompile_host_headers(target [SHARED_AS group] [TESTS]): target compiles with those
# headers precompiled (with TESTS, GoogleTest's too). Targets given the same group share the
# first one's precompiled header, so they must be compiled alike: of one kind (library or
# program) with the same options, which definitions of their own do not disturb.
function(vl_precompile_host_headers target)
    cmake_parse_arguments(ARG "TESTS" "SHARED_AS" "" ${ARGN})
    if(ARG_SHARED_AS)
        get_property(owner GLOBAL PROPERTY VL_PRECOMPILED_HEADERS_OF_${ARG_SHARED_AS})
        if(owner)
            target_precompile_headers(${target} REUSE_FROM ${owner})
            vl_precompiled_headers_through_ccache(${target})
            return()
        endif()
        set_property(GLOBAL PROPERTY VL_PRECOMPILED_HEADERS_OF_${ARG_SHARED_AS} ${target})
    endif()
    set(headers ${VL_HOST_PRECOMPILED_HEADERS})
    if(ARG_TESTS)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    vl_precompiled_headers_through_ccache(${target})
endfunction()

# Through ccache, gcc leaves a mark of the precompiled header in its preprocessed output, so
# that ccache hashes the header's contents (ccache also needs the sloppiness below).
function(vl_precompiled_headers_through_ccache target)
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
endfunction()

# ccache caches objects compiled with a precompiled header only when told that the header's
# macros and __DATE__/__TIME__ do not matter: the launcher sets that for each compile.
foreach(language C CXX)
    if(CMAKE_${language}_COMPILER_LAUNCHER MATCHES "ccache"
       AND NOT CMAKE_${language}_COMPILER_LAUNCHER MATCHES "CCACHE_SLOPPINESS")
        set(CMAKE_${language}_COMPILER_LAUNCHER
            ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
            ${CMAKE_${language}_COMPILER_LAUNCHER})
    endif()
endforeach()
