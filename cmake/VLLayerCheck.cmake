# The layer check as a build step: cmake/CheckLayers.cmake runs over the folders of the table in
# cmake/VLLayers.cmake whenever one of their source files (or the table) changes, before any
# library of the project compiles, and a wrong include fails the build.
include(${CMAKE_CURRENT_LIST_DIR}/VLLayers.cmake)

# vl_add_layer_check(): the target vl_layers, made when a source file of a checked folder is
# newer than its stamp. A file added or removed is seen at the next build (CONFIGURE_DEPENDS).
function(vl_add_layer_check)
    vl_read_layers("")
    set(patterns "")
    foreach(root IN LISTS VL_LAYER_ROOTS)
        foreach(glob IN LISTS VL_LAYER_SOURCE_GLOBS)
            list(APPEND patterns "${PROJECT_SOURCE_DIR}/${root}/${glob}")
        endforeach()
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})

    set(stamp ${PROJECT_BINARY_DIR}/layers.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DVL_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DVL_STAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
                ${PROJECT_SOURCE_DIR}/cmake/VLLayers.cmake
        COMMENT "Checking that no folder includes a folder of a higher layer"
        VERBATIM)
    add_custom_target(vl_layers DEPENDS ${stamp})
endfunction()

# vl_libraries_wait_for_layer_check(folder): every library made in folder or below it depends on
# vl_layers, so none compiles before the check has passed. Called once at the end of the top
# CMakeLists.txt, it reaches libraries added later by any folder without their knowing.
function(vl_libraries_wait_for_layer_check folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            add_dependencies(${target} vl_layers)
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        vl_libraries_wait_for_layer_check(${subfolder})
    endforeach()
endfunction()
