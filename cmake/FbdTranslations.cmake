# fbd_add_translations(<qm files variable> <output directory> <ts files>...)
#
# Builds each .ts file into a .qm file of the same name in <output directory> and sets the
# variable to the .qm files. lrelease comes with Qt's Linguist tools, which a Qt built from
# qtbase alone lacks; the .qm files of any Qt 5 lrelease read in Qt 5.9. Without the tools'
# package this runs the lrelease it finds, or FBD_LRELEASE_EXECUTABLE.
function(fbd_add_translations out_var directory)
    find_package(Qt5LinguistTools QUIET)
    if(TARGET Qt5::lrelease)
        set(lrelease Qt5::lrelease)
    else()
        find_program(FBD_LRELEASE_EXECUTABLE lrelease HINTS /usr/lib/qt5/bin)
        if(NOT FBD_LRELEASE_EXECUTABLE)
            message(FATAL_ERROR
                "lrelease not found: install Qt's Linguist tools or set FBD_LRELEASE_EXECUTABLE")
        endif()
        set(lrelease "${FBD_LRELEASE_EXECUTABLE}")
    endif()
    set(qm_files "")
    foreach(ts IN LISTS ARGN)
        get_filename_component(ts "${ts}" ABSOLUTE)
        get_filename_component(name "${ts}" NAME_WE)
        set(qm "${directory}/${name}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${directory}"
            COMMAND ${lrelease} -silent "${ts}" -qm "${qm}"
            DEPENDS "${ts}"
            VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    set(${out_var} "${qm_files}" PARENT_SCOPE)
endfunction()
