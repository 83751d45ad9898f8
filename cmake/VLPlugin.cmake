# The plug-in is built from one OBJECT library per layer, each folder adding its sources:
#   vl_add_plugin_layer(NAME <layer> [BELOW <lower layer>] [LIBRARIES ...])
#       makes the layer's OBJECT library <layer>; it links the host, the layer right below it
#       (and through it every lower one) and LIBRARIES, never a layer above it. The folder then
#       adds its sources with target_sources(<layer> PRIVATE ...).
#   vl_add_plugin(NAME name {LAYERS <layer> ... | SOURCES ...} [LIBRARIES ...]) makes one plug-in
#       in its two forms from the layers' objects (or from SOURCES as its one layer), compiled
#       once; LIBRARIES names the libraries the layers link besides the host:
#   <name>          static library, linked by test programs (with the host)
#   <name>_module   loadable module <name>.so exporting GetPlugIn, loaded with dlopen; it takes
#                   the host's functions from the program that loads it, which must be linked
#                   with ENABLE_EXPORTS (see vl_enable_plugin_loading)
# The objects are compiled with hidden visibility, so a module keeps its own symbols to itself
# even when the program links the same plug-in statically.
function(vl_add_plugin_layer)
    cmake_parse_arguments(ARG "" "NAME;BELOW" "LIBRARIES" ${ARGN})
    add_library(${ARG_NAME} OBJECT)
    set_target_properties(${ARG_NAME} PROPERTIES
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    vl_precompile_host_headers(${ARG_NAME} SHARED_AS plugin_objects)
    target_link_libraries(${ARG_NAME} PUBLIC vlhost ${ARG_BELOW} ${ARG_LIBRARIES})
endfunction()

function(vl_add_plugin)
    cmake_parse_arguments(ARG "" "NAME" "LAYERS;SOURCES;LIBRARIES" ${ARGN})
    if(ARG_SOURCES)
        vl_add_plugin_layer(NAME ${ARG_NAME}_objects LIBRARIES ${ARG_LIBRARIES})
        target_sources(${ARG_NAME}_objects PRIVATE ${ARG_SOURCES})
        list(APPEND ARG_LAYERS ${ARG_NAME}_objects)
    endif()
    set(objects "")
    foreach(layer IN LISTS ARG_LAYERS)
        list(APPEND objects $<TARGET_OBJECTS:${layer}>)
    endforeach()

    add_library(${ARG_NAME} STATIC ${objects})
    target_link_libraries(${ARG_NAME} PUBLIC vlhost ${ARG_LIBRARIES})

    add_library(${ARG_NAME}_module MODULE ${objects})
    set_target_properties(${ARG_NAME}_module PROPERTIES PREFIX "" OUTPUT_NAME ${ARG_NAME})
    target_link_libraries(${ARG_NAME}_module PRIVATE ${ARG_LIBRARIES})
    target_link_options(${ARG_NAME}_module PRIVATE "LINKER:--exclude-libs,ALL")
endfunction()

# vl_enable_plugin_loading(target): the program exports the host's functions to the plug-in
# modules it loads.
function(vl_enable_plugin_loading target)
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
