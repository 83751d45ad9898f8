# Runs cmake/CheckLayers.cmake with the project's layer table on small trees made here, one a
# case, and checks whether it passes or what it prints.
#   cmake -DVL_SOURCE_DIR=<top of the project> -DWORK_DIR=<scratch folder>
#         -P tests/cmake/LayerCheckTest.cmake
cmake_minimum_required(VERSION 3.25)

# A case: its name | "pass" or a pattern the failing check prints | its files, each "path" (an
# empty file), "path>name" (a file with the one line #include "name") or "path<name" (a file
# with the one line #include <name>).
set(tree_cases
    "a layer includes the one below it|pass|binding/Session.cpp>config/Config.h|config/Config.h"
    "a layer includes one further down|pass|panels/List.cpp>dataengine/tf/Record.h|dataengine/tf/Record.h"
    "a sub-folder includes its own folder relatively|pass|panels/records/List.cpp>List.h|panels/records/List.h|panels/records/Other.cpp>../Panel.h|panels/Panel.h"
    "headers from outside the tree are left alone|pass|binding/Session.cpp>gtest/gtest.h|binding/Other.cpp>expat.h"
    "tests include any layer|pass|tests/PanelTest.cpp>panels/Panel.h|panels/Panel.h"
    "a layer includes one above it|^binding/Session.cpp includes panels/Panel.h: binding may include only binding/facade, |binding/Session.cpp>config/Config.h|binding/Session.cpp>panels/Panel.h|panels/Panel.h|config/Config.h"
    "a relative include climbs into a higher layer|binding/suites/Suite.cpp includes panels/Panel.h: binding/suites may|binding/suites/Suite.cpp>../../panels/Panel.h|panels/Panel.h"
    "the bottom of the host includes the plug-in|host/core/Types.h includes binding/Facade.h: host/core may include no other folder|host/core/Types.h>binding/Facade.h|binding/Facade.h"
    "the data engine includes the host|dataengine/tf/Record.cpp includes host/core/Types.h: dataengine may include no other folder|dataengine/tf/Record.cpp>host/core/Types.h|host/core/Types.h"
    "the host's user interface includes its test face|host/ui/Button.cpp includes host/testkit/TestHost.h: host/ui may include only|host/ui/Button.cpp>host/testkit/TestHost.h|host/testkit/TestHost.h"
    "a layer includes the tests|binding/Session.cpp includes tests/Support.h: binding may include only|binding/Session.cpp>tests/Support.h|tests/Support.h"
    "every wrong include is reported|config/A.cpp includes binding/B.h.*reports/C.cpp includes panels/D.h.*layers: 2 problem|config/A.cpp>binding/B.h|binding/B.h|reports/C.cpp>panels/D.h|panels/D.h"
    "a folder that is no row|host/gadgets/Thing.cpp is in no layer: give host/gadgets a row|host/gadgets/Thing.cpp"
    "an angle-bracket include of a layer below|pass|binding/Session.cpp<config/Config.h|config/Config.h"
    "an angle-bracket include climbs into a higher layer|^binding/Session.cpp includes panels/Panel.h: binding may include only|binding/Session.cpp<panels/Panel.h|panels/Panel.h"
    "an angle-bracket include is looked for from the top only|pass|binding/suites/Suite.cpp<panels/Panel.h|binding/suites/panels/Panel.h"
    "the panels include the reports|^panels/List.cpp includes reports/Report.h: panels may include only|panels/List.cpp>reports/Report.h|reports/Report.h"
    "the reports include the panels|^reports/Report.cpp includes panels/List.h: reports may include only|reports/Report.cpp>panels/List.h|panels/List.h"
    "the bases include the binding|^bases/Base.cpp includes binding/Facade.h: bases may include only|bases/Base.cpp>binding/Facade.h|binding/Facade.h"
    "an include runs up inside binding|^binding/elements/Element.cpp includes binding/facade/vlFacade.h: binding/elements may include only|binding/elements/Element.cpp>binding/facade/vlFacade.h|binding/facade/vlFacade.h"
    "two sub-folders of binding side by side|^binding/suites/Suite.cpp includes binding/facade/vlFacade.h: binding/suites may include only|binding/suites/Suite.cpp>binding/facade/vlFacade.h|binding/facade/vlFacade.h"
    "binding's interfaces lie below the rest of it|pass|binding/elements/Element.cpp>binding/interfaces/IvlFacade.h|binding/suites/Suite.cpp<binding/interfaces/IvlSuite.h|binding/interfaces/IvlFacade.h|binding/interfaces/IvlSuite.h"
    "the panels and the reports include the binding and the bases|pass|panels/List.cpp>binding/Facade.h|reports/Report.cpp>bases/Base.h|binding/Facade.h|bases/Base.h"
)

# A table case: its name | its rows, separated by "," | the pattern the check prints.
set(table_cases
    "a row names a row below it|a:,b: c,c: a|the row of b names c, which is not a row above it"
    "a row names itself|a: a|the row of a names a, which is not a row above it"
)

set(failures "")

# run_check(tree out_status out_output [extra arguments]): the check run over tree (a path, or
# a path relative to WORK_DIR, where the check then runs).
function(run_check tree out_status out_output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DVL_SOURCE_DIR=${tree} -DVL_STAMP=${tree}/layers.stamp ${ARGN}
                -P ${VL_SOURCE_DIR}/cmake/CheckLayers.cmake
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_status} "${status}" PARENT_SCOPE)
    string(SUBSTRING "${output}" 0 2000 output)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

set(index 0)
foreach(case IN LISTS tree_cases)
    string(REPLACE "|" ";" fields "${case}")
    list(POP_FRONT fields name expected)
    math(EXPR index "${index} + 1")
    set(tree ${WORK_DIR}/tree-${index})
    file(REMOVE_RECURSE ${tree})
    foreach(entry IN LISTS fields)
        if(entry MATCHES "^([^>]+)>(.+)$")
            file(WRITE ${tree}/${CMAKE_MATCH_1} "#include \"${CMAKE_MATCH_2}\"\n")
        elseif(entry MATCHES "^([^<]+)<(.+)$")
            file(WRITE ${tree}/${CMAKE_MATCH_1} "#include <${CMAKE_MATCH_2}>\n")
        elseif(NOT EXISTS ${tree}/${entry})
            file(WRITE ${tree}/${entry} "")
        endif()
    endforeach()

    run_check(${tree} status output)
    if(expected STREQUAL "pass")
        if(NOT status EQUAL 0 OR NOT EXISTS ${tree}/layers.stamp)
            list(APPEND failures "${name}: expected to pass, got status ${status}:\n${output}")
        endif()
    elseif(status EQUAL 0 OR EXISTS ${tree}/layers.stamp)
        list(APPEND failures "${name}: expected to fail, but it passed")
    elseif(NOT output MATCHES "${expected}")
        list(APPEND failures "${name}: expected \"${expected}\" in:\n${output}")
    endif()
endforeach()

foreach(case IN LISTS table_cases)
    string(REPLACE "|" ";" fields "${case}")
    list(POP_FRONT fields name rows expected)
    math(EXPR index "${index} + 1")
    set(tree ${WORK_DIR}/tree-${index})
    file(REMOVE_RECURSE ${tree})
    string(REPLACE "," "\" \"" rows "${rows}")
    file(WRITE ${tree}/layers.cmake "set(VL_LAYERS \"${rows}\")\n")
    run_check(${tree} status output -DVL_LAYERS_FILE=${tree}/layers.cmake)
    if(status EQUAL 0 OR NOT output MATCHES "${expected}")
        list(APPEND failures "${name}: expected \"${expected}\", got status ${status}:\n${output}")
    endif()
endforeach()

# The top given relative to the working folder: the check reads the same files and fails the
# same way.
math(EXPR index "${index} + 1")
set(tree ${WORK_DIR}/tree-${index})
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/binding/Session.cpp "#include <panels/Panel.h>\n")
file(WRITE ${tree}/panels/Panel.h "")
run_check(tree-${index} status output)
if(status EQUAL 0 OR NOT output MATCHES "binding/Session.cpp includes panels/Panel.h")
    list(APPEND failures "a relative top: expected the wrong include, got status ${status}:\n${output}")
endif()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "layer check: ${index} cases")
