# fbd_set_runpath(<target> <destination>)
#
# Gives <target>, installed into <destination> (relative to the install prefix), a RUNPATH of
# absolute folders in the build tree and one relative to itself once installed. CMake ends the
# build RUNPATH of a target that it rewrites at install with an empty entry, room for the
# installed one, and the loader reads an empty entry as the current folder; so the target is
# linked with the folders of the host library and of what else it links outside the build,
# and the install puts the installed host library's folder in place of the build's.
function(fbd_set_runpath target destination)
    if(NOT UNIX OR APPLE)
        return()
    endif()
    get_target_property(hostapi_dir hostapi BINARY_DIR)
    set_target_properties(${target} PROPERTIES
        BUILD_WITH_INSTALL_RPATH ON
        INSTALL_RPATH_USE_LINK_PATH ON
        INSTALL_RPATH "${hostapi_dir}")
    file(RELATIVE_PATH libdir "/${destination}" "/${CMAKE_INSTALL_LIBDIR}")
    if(libdir STREQUAL "")
        set(libdir ".")
    endif()
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>")
    install(CODE "file(RPATH_CHANGE FILE \"${installed}\"
        OLD_RPATH \"${hostapi_dir}\" NEW_RPATH \"\$ORIGIN/${libdir}\")")
endfunction()

# fbd_install_relocatable(<target> <destination>)
#
# Installs <target> into <destination> (relative to the install prefix) so that it finds the
# installed host library relative to itself, wherever the prefix is moved, and the Qt it was
# built against where that Qt is not in a system folder: without it the system's Qt, perhaps
# another release, would win.
function(fbd_install_relocatable target destination)
    install(TARGETS ${target}
        RUNTIME DESTINATION "${destination}"
        LIBRARY DESTINATION "${destination}")
    fbd_set_runpath(${target} "${destination}")
endfunction()
