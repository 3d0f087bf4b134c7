# The exports are what ZEB_API marks. The version script keeps out the C++ names that the
# standard library's headers mark for export themselves.
foreach(library zebbase zebhelp zebhelpipc)
    target_link_options(${library} PRIVATE
        -Wl,--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map)
    set_property(TARGET ${library} APPEND PROPERTY LINK_DEPENDS
        ${CMAKE_CURRENT_LIST_DIR}/exports.map)
endforeach()
