# Each folder under src/ holds pure logic (no widgets) at its top and window glue in ui/.
# Files are picked up by glob so that adding a file never means editing a list.
function(kelvano_logic_library name folder)
    file(GLOB _src CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui PRIVATE kelvano_warnings ${ARGN})
endfunction()

# A plugin: a library beside the executable that the program loads on first use (platform/Plugins.h),
# built with the program and installed beside it.
#   kelvano_plugin(<name> SOURCES <files...> LIBS <libraries...>)  makes lib<name>.so
function(kelvano_plugin name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} kelvano_warnings)
    set_target_properties(${name} PROPERTIES PREFIX "lib")
    add_dependencies(kelvano ${name})
    install(TARGETS ${name} LIBRARY DESTINATION lib/kelvano)
endfunction()
