# fbd_install_relocatable(<target> <destination>)
#
# Installs <target> into <destination> (relative to the install prefix) so that it finds the
# installed host library relative to itself, wherever the prefix is moved, and the Qt it was
# built against where that Qt is not in a system folder: without it the system's Qt, perhaps
# another release, would win.
function(fbd_install_relocatable target destination)
    if(UNIX AND NOT APPLE)
        file(RELATIVE_PATH libdir "/${destination}" "/${CMAKE_INSTALL_LIBDIR}")
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${libdir}"
            INSTALL_RPATH_USE_LINK_PATH ON)
    endif()
    install(TARGETS ${target}
        RUNTIME DESTINATION "${destination}"
        LIBRARY DESTINATION "${destination}")
endfunction()
