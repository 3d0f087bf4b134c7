# What `cmake --install` gives a user of the toolkit: the three libraries and their headers, a
# CMake package (find_package(zeb): zeb::base, zeb::help, zeb::helpipc and zeb_add_resources),
# pkg-config files, and what every application needs besides: respack with the standard
# resources it packs, the printer's prolog and font metrics, and the help viewer program.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZEB_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zeb)
set(ZEB_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/zeb)

set_target_properties(zebbase PROPERTIES EXPORT_NAME base)
set_target_properties(zebhelp PROPERTIES EXPORT_NAME help)
set_target_properties(zebhelpipc PROPERTIES EXPORT_NAME helpipc)
set_target_properties(zeb_motif PROPERTIES EXPORT_NAME motif)

# The help libraries find libzebbase beside themselves, and the programs find the libraries one
# folder up, wherever the tree was installed: a program's own search path does not reach the
# libraries that its libraries load.
set_target_properties(zebhelp zebhelpipc PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(docshow PROPERTIES
    INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")

install(TARGETS zebbase zebhelp zebhelpipc zeb_motif respack
    EXPORT zebTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zeb
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h")

# libzebhelpipc starts docshow by its name along PATH; docshow finds its UID file beside itself.
install(TARGETS docshow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_PROPERTY:docshow,ZEB_UID_FILE> DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${ZEB_STANDARD_RESOURCES} ${ZEB_STANDARD_RESOURCE_FILES} ${ZEB_SUPPORT_DIR}/zebprolg.ps ${ZEB_SUPPORT_DIR}/afm.dir
    DESTINATION ${ZEB_INSTALL_DATADIR})
install(FILES ${ZEB_HELP_RESOURCES} DESTINATION ${ZEB_INSTALL_DATADIR}/help)

install(EXPORT zebTargets NAMESPACE zeb:: DESTINATION ${ZEB_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zebConfig.cmake.in
    ${PROJECT_BINARY_DIR}/zebConfig.cmake
    INSTALL_DESTINATION ${ZEB_INSTALL_CMAKEDIR}
    PATH_VARS ZEB_INSTALL_DATADIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zebConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
    ${PROJECT_BINARY_DIR}/zebConfig.cmake
    ${PROJECT_BINARY_DIR}/zebConfigVersion.cmake
    ${CMAKE_CURRENT_LIST_DIR}/ZebResources.cmake
    DESTINATION ${ZEB_INSTALL_CMAKEDIR})

# One pkg-config file for each library, named as the library is. Its paths start from the
# file's own folder, so that the tree still holds together when installed with --prefix.
function(zeb_pkg_config_path out dir)
    if(IS_ABSOLUTE ${dir})
        set(${out} ${dir} PARENT_SCOPE)
    else()
        set(${out} "\${prefix}/${dir}" PARENT_SCOPE)
    endif()
endfunction()
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
    set(ZEB_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
else()
    file(RELATIVE_PATH ZEB_PC_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
    string(REGEX REPLACE "/$" "" ZEB_PC_PREFIX "\${pcfiledir}/${ZEB_PC_PREFIX}")
endif()
zeb_pkg_config_path(ZEB_PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
zeb_pkg_config_path(ZEB_PC_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
zeb_pkg_config_path(ZEB_PC_BINDIR ${CMAKE_INSTALL_BINDIR})
zeb_pkg_config_path(ZEB_PC_DATADIR ${CMAKE_INSTALL_DATADIR})

function(zeb_add_pkg_config name description requires libs)
    set(PC_NAME ${name})
    set(PC_DESCRIPTION ${description})
    set(PC_REQUIRES ${requires})
    set(PC_LIBS ${libs})
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/zeb.pc.in
        ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

zeb_add_pkg_config(zebbase
    "GUI toolkit for X: windows, events, drawing, controls, dialogs, menus, printing" ""
    "-lzebbase -Wl,--no-as-needed -lXmHTML -lMrm -lXm -lXt -lX11")
zeb_add_pkg_config(zebhelp "Help topics shown in the application's own process" zebbase
    "-lzebhelp")
zeb_add_pkg_config(zebhelpipc "Help topics served by the docshow viewer program" zebbase
    "-lzebhelpipc")
