# Each folder under src/ holds pure logic (no widgets) at its top and window glue in ui/.
# Files are picked up by glob so that adding a file never means editing a list.
function(kelvano_logic_library name folder)
    file(GLOB _src CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui PRIVATE kelvano_warnings ${ARGN})
endfunction()
