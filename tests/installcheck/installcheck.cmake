# cmake -P script run by the installcheck test; every step must succeed.

function(run_step output_variable)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "${command}\nexited with ${result}:\n${output}${errors}")
    endif()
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

run_step(ignored "${CMAKE_COMMAND}" -S "${EXAMPLES_DIR}" -B "${WORK_DIR}/examples"
         -G "${GENERATOR}" "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
         "-DCMAKE_PREFIX_PATH=${prefix}" "-DQt5_DIR=${QT5_DIR}")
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
run_step(listed "${inspect}" --list)
expect("${listed}" "lib")
expect("${listed}" "fbd")
foreach(block_type IN ITEMS alarmsplit alarmsource alarmnotice)
    expect("${listed}" "  block type    ${block_type}\n")
endforeach()
string(FIND "${listed}" "${prefix}" at)
if(NOT at EQUAL 0)
    message(FATAL_ERROR "expected the installed plug-in folder under ${prefix}:\n${listed}")
endif()
run_step(english "${inspect}" --lang en --block alarmsplit OutputNum=1)
expect("${english}" "  display name  Alarm Split\n")
expect("${english}" "O1  3 PortDataText    Time\n")
run_step(notice "${inspect}" --lang en --block alarmnotice)
expect("${notice}" "  display name  Alarm Notice\n")
expect("${notice}" "I2  3 PortDataText    Text\n")
run_step(built "${inspect}" --plugin "${source_plugin}")
expect("${built}" "  type          alarmsource\n")
