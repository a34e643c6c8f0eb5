# fbd_add_block_plugin_entry(<target> CLASS <name> HEADER <file> [IID <iid>]
#                            [RECORD <key>=<json>...])
#
# Gives the MODULE library <target> the two entry points through which Qt's plug-in
# loader finds and creates its plug-in object of class <name>, declared in <file>,
# together with a metadata record that Qt 5.9 hosts can read. Use it in place of
# Q_PLUGIN_METADATA. On ELF platforms the entry points become the only exports.
# RECORD replaces or adds keys of the record, for test plug-ins that hosts must refuse.
set(FBD_BLOCK_PLUGIN_VERSION_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/blockplugin.map")

function(fbd_add_block_plugin_entry target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "CLASS;HEADER;IID" "RECORD")
    if(NOT ARG_CLASS OR NOT ARG_HEADER)
        message(FATAL_ERROR "fbd_add_block_plugin_entry: CLASS and HEADER are required")
    endif()
    if(NOT ARG_IID)
        set(ARG_IID "FBD Interface/1.0")
    endif()
    get_filename_component(header "${ARG_HEADER}" ABSOLUTE)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_entry.cpp")
    set(overrides "")
    foreach(key_value IN LISTS ARG_RECORD)
        list(APPEND overrides --set "${key_value}")
    endforeach()
    # In the host's own build the generator is built alongside; elsewhere the installed
    # package provides it. A cross build cannot run either: it runs the one for this machine
    # that a cross-built package holds, or the one it is handed.
    if(FBD_PLUGINMETA_EXECUTABLE)
        if(NOT IS_ABSOLUTE "${FBD_PLUGINMETA_EXECUTABLE}" OR NOT EXISTS "${FBD_PLUGINMETA_EXECUTABLE}")
            message(FATAL_ERROR "fbd_add_block_plugin_entry: FBD_PLUGINMETA_EXECUTABLE "
                "\"${FBD_PLUGINMETA_EXECUTABLE}\" is not the absolute path of a file")
        endif()
        set(generator "${FBD_PLUGINMETA_EXECUTABLE}")
    elseif(CMAKE_CROSSCOMPILING AND FBD_HOSTAPI_NATIVE_PLUGINMETA)
        set(generator "${FBD_HOSTAPI_NATIVE_PLUGINMETA}")
    elseif(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "fbd_add_block_plugin_entry: a cross build needs an fbd-pluginmeta "
            "built for this machine against the same Qt release: pass "
            "-DFBD_PLUGINMETA_EXECUTABLE=<its path>, or build against a package that holds "
            "one (scripts/install-windows-package.sh installs such a package)")
    elseif(TARGET fbd-pluginmeta)
        set(generator fbd-pluginmeta)
    else()
        set(generator Fbd::fbd-pluginmeta)
    endif()
    add_custom_command(OUTPUT "${source}"
        COMMAND ${generator} --iid "${ARG_IID}" --class "${ARG_CLASS}"
                --header "${header}" --output "${source}" ${overrides}
        DEPENDS ${generator}
        COMMENT "Generating plug-in entry points for ${ARG_CLASS}"
        VERBATIM)
    # The generated source holds no Q_OBJECT class.
    set_source_files_properties("${source}" PROPERTIES SKIP_AUTOMOC ON)
    target_sources(${target} PRIVATE "${source}")
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE AND NOT WIN32)
        target_link_options(${target} PRIVATE
            "LINKER:--version-script=${FBD_BLOCK_PLUGIN_VERSION_SCRIPT}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
            "${FBD_BLOCK_PLUGIN_VERSION_SCRIPT}")
    endif()
endfunction()
