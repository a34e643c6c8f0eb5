# cmake -P script of the tests alarmsplit_on_minimalhost_<BUILD>: builds the module alone from
# its folder against the second host library, as the host's team does, by CMake or by qmake;
# first checks that the build refuses a host library it cannot use, naming it. Then the module
# must need that library and not hostapi.

function(run_step out)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output WORKING_DIRECTORY "${BUILD_DIR}")
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}\nexited with ${result}:\n${output}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# configure_command(<variable> <host include dir> <host library>): the configure step.
function(configure_command out include_dir library)
    if(BUILD STREQUAL "qmake")
        if(CONFIG STREQUAL "Debug")
            set(configuration debug)
        else()
            set(configuration release)
        endif()
        set(command "${QMAKE}" "${SOURCE_DIR}/alarmsplitplugin.pro"
            "FBD_HOST_INCLUDE_DIR=${include_dir}" "FBD_HOST_LIBRARY=${library}"
            "CONFIG+=${configuration}")
    else()
        set(command "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G "${GENERATOR}"
            "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
            "-DFBD_HOST_INCLUDE_DIR=${include_dir}" "-DFBD_HOST_LIBRARY=${library}")
        if(TOOLCHAIN)
            list(APPEND command "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}"
                "-DCMAKE_PREFIX_PATH=${QT_PREFIX}")
        else()
            list(APPEND command "-DQt5_DIR=${QT5_DIR}")
        endif()
    endif()
    set(${out} "${command}" PARENT_SCOPE)
endfunction()

function(expect_refusal include_dir library named)
    file(REMOVE_RECURSE "${BUILD_DIR}")
    file(MAKE_DIRECTORY "${BUILD_DIR}")
    configure_command(command "${include_dir}" "${library}")
    execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output WORKING_DIRECTORY "${BUILD_DIR}")
    string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
    string(FIND "${output}" "${named}" at)
    if(result EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "expected a refusal naming ${named}, got ${result}:\n${output}")
    endif()
endfunction()

get_filename_component(library_dir "${HOST_LIBRARY}" DIRECTORY)
expect_refusal("${HOST_INCLUDE_DIR}" "${library_dir}/missing.so" "${library_dir}/missing.so")
expect_refusal("${HOST_INCLUDE_DIR}" "${library_dir}" "${library_dir}")
expect_refusal("${library_dir}" "${HOST_LIBRARY}" "${library_dir} holds no cblock.h")
expect_refusal("${HOST_INCLUDE_DIR}/missing" "${HOST_LIBRARY}" "${HOST_INCLUDE_DIR}/missing")

file(REMOVE_RECURSE "${BUILD_DIR}")
file(MAKE_DIRECTORY "${BUILD_DIR}")
configure_command(command "${HOST_INCLUDE_DIR}" "${HOST_LIBRARY}")
run_step(ignored ${command})
if(BUILD STREQUAL "qmake")
    run_step(ignored "${MAKE}")
else()
    run_step(ignored "${CMAKE_COMMAND}" --build "${BUILD_DIR}")
endif()
if(NOT EXISTS "${MODULE}")
    message(FATAL_ERROR "the build made no ${MODULE}")
endif()

# What the module needs from the dynamic loader: the host library, never ours.
if(MODULE MATCHES "\\.dll$")
    run_step(dump "${OBJDUMP}" -p "${MODULE}")
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" needed "${dump}")
else()
    run_step(dump "${READELF}" -d "${MODULE}")
    string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" needed "${dump}")
endif()
if(NOT needed MATCHES "${HOST_LIBRARY_NAME}" OR needed MATCHES "hostapi")
    message(FATAL_ERROR "${MODULE} needs ${needed}: expected ${HOST_LIBRARY_NAME} and not hostapi")
endif()
