# vl_add_plugin(NAME name [SOURCES ...] [LIBRARIES ...]) makes one plug-in in its two forms
# from sources compiled once:
#   <name>_objects  OBJECT library; folders add their sources with
#                   target_sources(<name>_objects PRIVATE ...)
#   <name>          static library, linked by test programs (with the host)
#   <name>_module   loadable module <name>.so exporting GetPlugIn, loaded with dlopen; it takes
#                   the host's functions from the program that loads it, which must be linked
#                   with ENABLE_EXPORTS (see vl_enable_plugin_loading)
# The objects are compiled with hidden visibility, so a module keeps its own symbols to itself
# even when the program links the same plug-in statically.
function(vl_add_plugin)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_library(${ARG_NAME}_objects OBJECT ${ARG_SOURCES})
    set_target_properties(${ARG_NAME}_objects PROPERTIES
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    vl_precompile_host_headers(${ARG_NAME}_objects SHARED_AS plugin_objects)
    target_link_libraries(${ARG_NAME}_objects PRIVATE vlhost ${ARG_LIBRARIES})

    add_library(${ARG_NAME} STATIC $<TARGET_OBJECTS:${ARG_NAME}_objects>)
    target_link_libraries(${ARG_NAME} PUBLIC vlhost ${ARG_LIBRARIES})

    add_library(${ARG_NAME}_module MODULE $<TARGET_OBJECTS:${ARG_NAME}_objects>)
    set_target_properties(${ARG_NAME}_module PROPERTIES PREFIX "" OUTPUT_NAME ${ARG_NAME})
    target_link_libraries(${ARG_NAME}_module PRIVATE ${ARG_LIBRARIES})
    target_link_options(${ARG_NAME}_module PRIVATE "LINKER:--exclude-libs,ALL")
endfunction()

# vl_enable_plugin_loading(target): the program exports the host's functions to the plug-in
# modules it loads.
function(vl_enable_plugin_loading target)
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
