# The host's own block library for a build of the module alone, as the imported target
# FbdHost::block: its headers in FBD_HOST_INCLUDE_DIR, and FBD_HOST_LIBRARY the file to link,
# the shared library itself on Linux, its import library on Windows.
set(FBD_HOST_INCLUDE_DIR "" CACHE PATH "Folder of the host's cblock.h and cport.h")
set(FBD_HOST_LIBRARY "" CACHE FILEPATH
    "The host's block library: a .so, or the import library .lib or .dll.a")

foreach(variable IN ITEMS FBD_HOST_INCLUDE_DIR FBD_HOST_LIBRARY)
    if(NOT ${variable})
        message(FATAL_ERROR "Built alone, the module is linked to the host's own block library: "
            "set FBD_HOST_INCLUDE_DIR to the folder of its cblock.h and cport.h, and "
            "FBD_HOST_LIBRARY to the library file (${variable} is not set)")
    endif()
endforeach()
if(NOT IS_DIRECTORY "${FBD_HOST_INCLUDE_DIR}")
    message(FATAL_ERROR "FBD_HOST_INCLUDE_DIR: there is no folder ${FBD_HOST_INCLUDE_DIR}")
endif()
foreach(header IN ITEMS cblock.h cport.h)
    if(NOT EXISTS "${FBD_HOST_INCLUDE_DIR}/${header}")
        message(FATAL_ERROR "FBD_HOST_INCLUDE_DIR: ${FBD_HOST_INCLUDE_DIR} holds no ${header}")
    endif()
endforeach()
if(NOT EXISTS "${FBD_HOST_LIBRARY}" OR IS_DIRECTORY "${FBD_HOST_LIBRARY}")
    message(FATAL_ERROR "FBD_HOST_LIBRARY: there is no library file ${FBD_HOST_LIBRARY}")
endif()

add_library(FbdHost::block UNKNOWN IMPORTED)
set_target_properties(FbdHost::block PROPERTIES
    IMPORTED_LOCATION "${FBD_HOST_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${FBD_HOST_INCLUDE_DIR}")
