# zeb_add_resources(TARGET target SOURCES a.toml [b.toml ...] [c.uil ...] OUTPUT app.uid
#                   [MENUBAR id] [BLOCK_SIZE bytes] [NO_STANDARD])
#
# Makes the UID file of an application: respack turns the descriptions into a UIL module,
# which includes the .uil sources, and uil compiles it. The standard resources every
# application needs come first, so the application's own descriptions add to them and may
# replace single ones. A relative OUTPUT lies in the current build directory. The target
# depends on the file and finds its path in its property ZEB_UID_FILE. At run time Mrm looks
# for a relative UID file name in the current directory unless UIDPATH is set.
#
# Unless NO_STANDARD is given, the printer's prolog and font metrics directory (zebprolg.ps,
# afm.dir) are put beside the UID file too, where the search list finds them.
#
# MENUBAR names the task window's menu bar, which must then be defined; BLOCK_SIZE sets the
# bytes of resource data in each block of the UID file.

set(ZEB_STANDARD_RESOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../resources/standard.toml
    ${CMAKE_CURRENT_LIST_DIR}/../resources/scrollbars.uil
    ${CMAKE_CURRENT_LIST_DIR}/../resources/dialogs.uil
    ${CMAKE_CURRENT_LIST_DIR}/../resources/page_setup.uil
    ${CMAKE_CURRENT_LIST_DIR}/../resources/draw_tools.toml
    ${CMAKE_CURRENT_LIST_DIR}/../resources/color_dialog.toml)

# The help viewer's windows, dialogs, menus and strings, for applications that link
# libzebhelp: add them to SOURCES.
set(ZEB_HELP_RESOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../resources/help/help.toml
    ${CMAKE_CURRENT_LIST_DIR}/../resources/help/copy_window.toml
    ${CMAKE_CURRENT_LIST_DIR}/../resources/help/dialogs.uil)

function(zeb_add_resources)
    cmake_parse_arguments(ARG "NO_STANDARD" "TARGET;OUTPUT;MENUBAR;BLOCK_SIZE" "SOURCES" ${ARGN})
    if(NOT ARG_TARGET OR NOT ARG_OUTPUT OR NOT ARG_SOURCES)
        message(FATAL_ERROR "zeb_add_resources needs TARGET, SOURCES and OUTPUT")
    endif()
    find_program(ZEB_UIL uil REQUIRED)

    cmake_path(ABSOLUTE_PATH ARG_OUTPUT BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        NORMALIZE OUTPUT_VARIABLE uid)
    cmake_path(REPLACE_EXTENSION uid LAST_ONLY .uil OUTPUT_VARIABLE module)

    set(sources)
    if(NOT ARG_NO_STANDARD)
        foreach(source IN LISTS ZEB_STANDARD_RESOURCES)
            cmake_path(NORMAL_PATH source)
            list(APPEND sources ${source})
        endforeach()
    endif()
    foreach(source IN LISTS ARG_SOURCES)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
        list(APPEND sources ${source})
    endforeach()

    set(options)
    if(ARG_MENUBAR)
        list(APPEND options --menubar ${ARG_MENUBAR})
    endif()
    if(ARG_BLOCK_SIZE)
        list(APPEND options --block-size ${ARG_BLOCK_SIZE})
    endif()

    add_custom_command(OUTPUT ${module}
        COMMAND respack ${options} --depfile ${module}.d ${sources} -o ${module}
        DEPENDS respack ${sources}
        DEPFILE ${module}.d
        COMMENT "Packing the resources of ${ARG_TARGET}"
        VERBATIM)
    set(includes ${sources})
    list(FILTER includes INCLUDE REGEX "\\.uil$")
    set(support_files)
    if(NOT ARG_NO_STANDARD)
        set(support_files ${ZEB_SUPPORT_DIR}/zebprolg.ps ${ZEB_SUPPORT_DIR}/afm.dir)
    endif()
    cmake_path(GET uid PARENT_PATH uid_dir)
    set(copy_support)
    if(support_files)
        set(copy_support COMMAND ${CMAKE_COMMAND} -E copy_if_different ${support_files} ${uid_dir})
    endif()
    add_custom_command(OUTPUT ${uid}
        COMMAND ${ZEB_UIL} -o ${uid} ${module}
        ${copy_support}
        DEPENDS ${module} ${includes} ${support_files}
        COMMENT "Compiling ${ARG_OUTPUT}"
        VERBATIM)

    add_custom_target(${ARG_TARGET}_uid DEPENDS ${uid})
    add_dependencies(${ARG_TARGET} ${ARG_TARGET}_uid)
    set_target_properties(${ARG_TARGET} PROPERTIES ZEB_UID_FILE ${uid})
endfunction()
