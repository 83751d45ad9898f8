# The layers of the tree, bottom-up: one row a folder, "folder: the folders right below it".
# A folder may include its own files and those of every folder below it, directly or further
# down the rows it names; nothing else of the project. The rows make a tree, not a chain: two
# rows that do not reach each other (panels and reports, bases and binding) may not include
# each other. A row names only rows above it, so the
# layers never loop. A sub-folder belongs to the row of the longest folder that holds it.
# tests/, benchmarks/ and fuzz/ may include anything and are not rows.
set(VL_LAYERS
    "dataengine:"
    "host/core:"
    "host/document: host/core"
    "host/selection: host/document"
    "host/ui: host/selection"
    "host/services: host/ui"
    "host/session: host/services"
    "host/testkit: host/session"
    "resources: host/session"
    "common: dataengine resources"
    "config: common"
    "binding/interfaces: config"
    "binding/document: binding/interfaces"
    "binding/ui: binding/interfaces"
    "binding/overset: binding/interfaces"
    "binding/frames: binding/interfaces"
    "binding/elements: binding/document"
    "binding/commands: binding/elements"
    "binding/framedefs: binding/commands"
    "binding/groups: binding/elements"
    "binding/text: binding/groups"
    "binding/differences: binding/text"
    "binding/selection: binding/document"
    "binding/suites: binding/groups binding/frames"
    "binding/facade: binding/elements binding/frames binding/selection"
    "binding/hooks: binding/ui"
    "binding: binding/facade binding/suites binding/hooks binding/differences binding/framedefs binding/overset"
    "bases: common"
    "reports: binding bases"
    "panels: binding bases"
    "layouttools: panels"
    "shell: layouttools reports"
    "runner: shell host/testkit"
)

# The file extensions whose includes are checked.
set(VL_LAYER_SOURCE_GLOBS *.h *.hpp *.cpp *.c)

# vl_read_layers(rows_file) reads the table above (or the one rows_file holds) into:
#   VL_LAYER_FOLDERS        the rows' folders, longest first (so the first prefix that matches
#                           a path is the row it belongs to)
#   VL_LAYER_ROOTS          the top folders of the rows, whose files are checked
#   VL_LAYER_BELOW_<folder> every folder that <folder> may include, its own aside
# A row that names a folder that is not a row above it stops with an error.
macro(vl_read_layers rows_file)
    if(NOT "${rows_file}" STREQUAL "")
        include("${rows_file}")
    endif()
    set(VL_LAYER_FOLDERS "")
    set(VL_LAYER_ROOTS "")
    foreach(_vl_row IN LISTS VL_LAYERS)
        if(NOT _vl_row MATCHES "^([^: ]+):(.*)$")
            message(FATAL_ERROR "layers: the row \"${_vl_row}\" is not \"folder: folders below\"")
        endif()
        set(_vl_folder "${CMAKE_MATCH_1}")
        string(STRIP "${CMAKE_MATCH_2}" _vl_named)
        separate_arguments(_vl_named UNIX_COMMAND "${_vl_named}")
        set(_vl_below "")
        foreach(_vl_name IN LISTS _vl_named)
            if(NOT _vl_name IN_LIST VL_LAYER_FOLDERS)
                message(FATAL_ERROR "layers: the row of ${_vl_folder} names ${_vl_name}, which "
                                    "is not a row above it")
            endif()
            list(APPEND _vl_below ${_vl_name} ${VL_LAYER_BELOW_${_vl_name}})
        endforeach()
        list(REMOVE_DUPLICATES _vl_below)
        set(VL_LAYER_BELOW_${_vl_folder} ${_vl_below})
        list(APPEND VL_LAYER_FOLDERS ${_vl_folder})
        string(REGEX REPLACE "/.*" "" _vl_root "${_vl_folder}")
        list(APPEND VL_LAYER_ROOTS ${_vl_root})
    endforeach()
    list(REMOVE_DUPLICATES VL_LAYER_ROOTS)
    # Longest first: host/core/x before host/x, were there such a pair.
    list(SORT VL_LAYER_FOLDERS COMPARE STRING ORDER DESCENDING)
endmacro()
