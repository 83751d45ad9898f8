# Checks that no source file includes a folder that its layer may not include (the table of
# cmake/VLLayers.cmake). Run as a script:
#   cmake -DVL_SOURCE_DIR=<top of the tree> [-DVL_STAMP=<file>] [-DVL_LAYERS_FILE=<table>]
#         -P cmake/CheckLayers.cmake
# Every wrong include gets a line "binding/x.cpp includes panels/y.h: binding may include only
# ..."; then the script fails. Without one, it writes VL_STAMP (the build step's output).
# An include counts as the project's when the file it names exists in the tree the way the
# compiler looks for it: `#include "name"` next to the including file or from the top,
# `#include <name>` from the top only (the top is on the include path); others (system, expat,
# GoogleTest) are left alone. A relative VL_SOURCE_DIR is taken from the working folder.
cmake_minimum_required(VERSION 3.25)

if(NOT VL_SOURCE_DIR OR NOT IS_DIRECTORY "${VL_SOURCE_DIR}")
    message(FATAL_ERROR "layers: give the top of the tree with -DVL_SOURCE_DIR=<folder>")
endif()
# The globs below name files relative to it, which a relative top would not find: made absolute
# against the working folder (where a script run with -P stands).
file(REAL_PATH "${VL_SOURCE_DIR}" VL_SOURCE_DIR BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
if(NOT VL_LAYERS_FILE)
    set(VL_LAYERS_FILE "${CMAKE_CURRENT_LIST_DIR}/VLLayers.cmake")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/VLLayers.cmake")
vl_read_layers("${VL_LAYERS_FILE}")

# layer_of_folder(folder out): the row that holds the folder, or "" when none does. Remembered
# per folder, since a folder holds many files.
function(layer_of_folder folder out)
    if(DEFINED layer_of_folder_${folder})
        set(${out} "${layer_of_folder_${folder}}" PARENT_SCOPE)
        return()
    endif()
    set(found "")
    foreach(layer IN LISTS VL_LAYER_FOLDERS)
        if(folder STREQUAL layer OR folder MATCHES "^${layer}/")
            set(found "${layer}")
            break()
        endif()
    endforeach()
    set(layer_of_folder_${folder} "${found}" PARENT_SCOPE)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# resolve_include(folder delimiter name out): the file of the tree that `#include "name"`
# (delimiter ") or `#include <name>` (delimiter <) written in folder reaches, relative to the
# top, or "" when it names no file of the tree.
function(resolve_include folder delimiter name out)
    set(candidates "${name}")
    if(delimiter STREQUAL "\"")
        list(PREPEND candidates "${folder}/${name}")
    endif()
    foreach(candidate IN LISTS candidates)
        cmake_path(SET candidate NORMALIZE "${candidate}")
        if(candidate MATCHES "^\\.\\./" OR IS_ABSOLUTE "${candidate}")
            continue()
        endif()
        if(DEFINED in_tree_${candidate} OR EXISTS "${VL_SOURCE_DIR}/${candidate}")
            set(${out} "${candidate}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

set(sources "")
foreach(root IN LISTS VL_LAYER_ROOTS)
    if(NOT IS_DIRECTORY "${VL_SOURCE_DIR}/${root}")
        continue()
    endif()
    set(patterns "")
    foreach(glob IN LISTS VL_LAYER_SOURCE_GLOBS)
        list(APPEND patterns "${VL_SOURCE_DIR}/${root}/${glob}")
    endforeach()
    file(GLOB_RECURSE found RELATIVE "${VL_SOURCE_DIR}" ${patterns})
    list(APPEND sources ${found})
endforeach()
list(SORT sources)
# Looking a file up in this set is cheaper than asking the file system.
foreach(source IN LISTS sources)
    set(in_tree_${source} TRUE)
endforeach()

set(problems "")
foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    layer_of_folder("${folder}" layer)
    if(layer STREQUAL "")
        list(APPEND problems
             "${source} is in no layer: give ${folder} a row in cmake/VLLayers.cmake")
        continue()
    endif()
    set(allowed ${VL_LAYER_BELOW_${layer}})
    if(allowed)
        list(JOIN allowed ", " allowed_text)
        set(allowed_text "may include only ${allowed_text}")
    else()
        set(allowed_text "may include no other folder")
    endif()

    file(STRINGS "${VL_SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
        if(line MATCHES "include[ \t]*\"([^\"]+)\"")
            resolve_include("${folder}" "\"" "${CMAKE_MATCH_1}" included)
        elseif(line MATCHES "include[ \t]*<([^>]+)>")
            resolve_include("${folder}" "<" "${CMAKE_MATCH_1}" included)
        else()
            continue()
        endif()
        if(included STREQUAL "")
            continue()
        endif()
        cmake_path(GET included PARENT_PATH included_folder)
        layer_of_folder("${included_folder}" included_layer)
        if(included_layer STREQUAL layer)
            continue()
        endif()
        if(NOT included_layer STREQUAL "" AND included_layer IN_LIST allowed)
            continue()
        endif()
        list(APPEND problems "${source} includes ${included}: ${layer} ${allowed_text}")
    endforeach()
endforeach()

if(problems)
    list(LENGTH problems count)
    foreach(problem IN LISTS problems)
        message(NOTICE "${problem}")
    endforeach()
    message(FATAL_ERROR "layers: ${count} problem(s), by the rows of cmake/VLLayers.cmake")
endif()
if(VL_STAMP)
    file(TOUCH "${VL_STAMP}")
endif()
