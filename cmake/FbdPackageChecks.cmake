# The checks of the installed package FbdHostApi against the build that finds it, each failing
# with the option that fixes it. They read what FbdHostApiConfig.cmake recorded of the package
# (FBD_HOSTAPI_*) and run in its scope, where CMAKE_CURRENT_LIST_DIR is the package's folder.

# The package's platform against the one the compiler builds for.
function(fbd_check_package_platform)
    if(CMAKE_SYSTEM_NAME STREQUAL FBD_HOSTAPI_SYSTEM_NAME
            AND (NOT CMAKE_SIZEOF_VOID_P OR CMAKE_SIZEOF_VOID_P EQUAL FBD_HOSTAPI_POINTER_SIZE))
        return()
    endif()
    math(EXPR bits "${FBD_HOSTAPI_POINTER_SIZE} * 8")
    set(toolchain "${CMAKE_CURRENT_LIST_DIR}/FbdMinGWToolchain.cmake")
    if(EXISTS "${toolchain}")
        set(fix "configure a new build folder with -DCMAKE_TOOLCHAIN_FILE=${toolchain}")
    else()
        set(fix "build against a package for ${CMAKE_SYSTEM_NAME}, or configure a new build "
                "folder with the -DCMAKE_TOOLCHAIN_FILE of a compiler for "
                "${FBD_HOSTAPI_SYSTEM_NAME}")
    endif()
    message(FATAL_ERROR "FbdHostApi in ${PACKAGE_PREFIX_DIR} is built for "
        "${FBD_HOSTAPI_SYSTEM_NAME} (${bits}-bit), but this build's compiler "
        "(${CMAKE_CXX_COMPILER}) builds for ${CMAKE_SYSTEM_NAME}: " ${fix})
endfunction()

# A single-configuration build is by default of the package's build type. On Windows Qt loads a
# plug-in only into a Qt of its own build type, Debug or not, so another one is refused there.
function(fbd_check_package_build_type)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(NOT FBD_HOSTAPI_BUILD_TYPE OR multi_config)
        return()
    endif()
    if(NOT CMAKE_BUILD_TYPE)
        set(CMAKE_BUILD_TYPE "${FBD_HOSTAPI_BUILD_TYPE}" CACHE STRING
            "Build type, by default the one of the package FbdHostApi" FORCE)
        message(STATUS "FbdHostApi: CMAKE_BUILD_TYPE is ${FBD_HOSTAPI_BUILD_TYPE}, the "
                       "package's build type")
        return()
    endif()
    string(TOUPPER "${FBD_HOSTAPI_BUILD_TYPE}" package_type)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    set(package_debug OFF)
    set(build_debug OFF)
    if(package_type STREQUAL "DEBUG")
        set(package_debug ON)
    endif()
    if(build_type STREQUAL "DEBUG")
        set(build_debug ON)
    endif()
    if(WIN32 AND NOT package_debug STREQUAL build_debug)
        message(FATAL_ERROR "FbdHostApi in ${PACKAGE_PREFIX_DIR} is a "
            "${FBD_HOSTAPI_BUILD_TYPE} build and this one a ${CMAKE_BUILD_TYPE} build, but Qt "
            "on Windows loads a plug-in only into a Qt of its own build type: pass "
            "-DCMAKE_BUILD_TYPE=${FBD_HOSTAPI_BUILD_TYPE}, or build against a package of the "
            "build type you need.")
    endif()
endfunction()

# fbd-pluginmeta writes the Qt version it was built with into every plug-in's record, and the
# source it generates asserts that the plug-in is built with that version.
function(fbd_check_package_qt)
    if(Qt5Core_VERSION VERSION_EQUAL FBD_HOSTAPI_QT_VERSION)
        return()
    endif()
    message(FATAL_ERROR "FbdHostApi in ${PACKAGE_PREFIX_DIR} and its fbd-pluginmeta are built "
        "with Qt ${FBD_HOSTAPI_QT_VERSION} (${FBD_HOSTAPI_QT_DIR}), but this build found "
        "Qt ${Qt5Core_VERSION} (${Qt5Core_DIR}) first: configure a new build folder with that "
        "Qt ${FBD_HOSTAPI_QT_VERSION} first on CMAKE_PREFIX_PATH, or with "
        "-DQt5_DIR=${FBD_HOSTAPI_QT_DIR}")
endfunction()
