# cmake -P script run by the installcheck test; every step must succeed.

function(run_step output_variable)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}\nexited with ${result}:\n${output}${errors}")
    endif()
    # Windows programs end their lines with CRLF.
    string(REPLACE "\r\n" "\n" output "${output}")
    set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

function(expect output text)
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "expected \"${text}\" in:\n${output}")
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
run_step(ignored "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
         --config "${CONFIG}")

# Exactly the expected files, in any order.
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
file(STRINGS "${EXPECTED_FILES}" expected)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# A cross build takes the package's toolchain and the generator for this machine that the
# package holds, and finds packages only under the folders of CMAKE_PREFIX_PATH: the installed
# package's and the Qt's. That list cannot pass through run_step's arguments; an initial cache
# takes it.
set(package_options "-DCMAKE_PREFIX_PATH=${prefix}")
if(CROSS)
    get_filename_component(qt_prefix "${QT5_DIR}/../../.." ABSOLUTE)
    file(WRITE "${WORK_DIR}/cross.cmake"
         "set(CMAKE_PREFIX_PATH \"${prefix};${qt_prefix}\" CACHE PATH \"\")\n")
    set(package_options -C "${WORK_DIR}/cross.cmake"
        "-DCMAKE_TOOLCHAIN_FILE=${prefix}/${PACKAGE_DIR}/FbdMinGWToolchain.cmake")
endif()
run_step(ignored "${CMAKE_COMMAND}" -S "${EXAMPLES_DIR}" -B "${WORK_DIR}/examples"
         -G "${GENERATOR}" "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
         ${package_options} "-DQt5_DIR=${QT5_DIR}")
run_step(ignored "${CMAKE_COMMAND}" --build "${WORK_DIR}/examples" --config "${CONFIG}")
file(GLOB_RECURSE source_plugin
     "${WORK_DIR}/examples/${MODULE_PREFIX}alarmsourceplugin${MODULE_SUFFIX}")
list(LENGTH source_plugin found)
if(NOT found EQUAL 1)
    message(FATAL_ERROR "expected one built alarm source plug-in, found: ${source_plugin}")
endif()

# The installed program finds the installed plug-ins and translations by itself: the module
# and the examples installed with it.
set(inspect "${prefix}/bin/fbd-inspect${EXECUTABLE_SUFFIX}")
run_step(listed ${EMULATOR} "${inspect}" --list)
foreach(block_type IN ITEMS alarmsplit alarmsource alarmnotice)
    expect("${listed}" "  block type    ${block_type}\n")
endforeach()
# A Windows program shows the path with its drive and backslashes.
string(REPLACE "\\" "/" listed_path "${listed}")
string(REGEX REPLACE "^[A-Za-z]:" "" listed_path "${listed_path}")
string(FIND "${listed_path}" "${prefix}" at)
if(NOT at EQUAL 0)
    message(FATAL_ERROR "expected the installed plug-in folder under ${prefix}:\n${listed}")
endif()
# The installed host runs on the Qt it was built against, not on another Qt the system has.
run_step(checked ${EMULATOR} "${inspect}" --check)
expect("${checked}" "this host runs Qt ${QT_VERSION}\n")
run_step(english ${EMULATOR} "${inspect}" --lang en --block alarmsplit OutputNum=1)
expect("${english}" "  display name  Alarm Split\n")
expect("${english}" "O1  3 PortDataText    Time\n")
run_step(notice ${EMULATOR} "${inspect}" --lang en --block alarmnotice)
expect("${notice}" "  display name  Alarm Notice\n")
expect("${notice}" "I2  3 PortDataText    Text\n")
run_step(built ${EMULATOR} "${inspect}" --plugin "${source_plugin}")
expect("${built}" "  type          alarmsource\n")

# A block with settings installed into the package, with its translation, and checked there.
run_step(ignored "${CMAKE_COMMAND}" --install "${WORK_DIR}/examples" --config "${CONFIG}"
         --prefix "${prefix}")
set(filter_plugin
    "${prefix}/lib/fbd/plugins/${MODULE_PREFIX}alarmfilterplugin${MODULE_SUFFIX}")
run_step(filter_checked ${EMULATOR} "${inspect}" --check --plugin "${filter_plugin}"
         --monkey 1000)
expect("${filter_checked}" "  passed          property-labels  2 properties\n")
run_step(filter ${EMULATOR} "${inspect}" --lang en --block alarmfilter "Output=1-Content")
expect("${filter}" "  display name  Alarm Filter\n")
expect("${filter}" "O1  3 PortDataText    Content\n")
expect("${filter}" "signalPortRemoved(<identifier of O1>)\n")

# Without its plug-in folder the installed program looks nowhere else, not even in the build
# tree it was installed from, and names the folder it lacks.
file(RENAME "${prefix}/lib/fbd/plugins" "${prefix}/lib/fbd/plugins.away")
execute_process(COMMAND ${EMULATOR} "${inspect}" --list RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(RENAME "${prefix}/lib/fbd/plugins.away" "${prefix}/lib/fbd/plugins")
string(REPLACE "\\" "/" errors "${errors}")
if(NOT result EQUAL 2 OR NOT errors MATCHES "lib/fbd/plugins: no such folder")
    message(FATAL_ERROR "expected status 2 and the missing plug-in folder named, got "
                        "${result}:\n${output}${errors}")
endif()
