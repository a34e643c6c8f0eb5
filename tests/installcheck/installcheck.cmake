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

run_step(ignored "${CMAKE_COMMAND}" -S "${SAMPLE_DIR}" -B "${WORK_DIR}/sample" -G "${GENERATOR}"
         "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
         "-DCMAKE_PREFIX_PATH=${prefix}" "-DQt5_DIR=${QT5_DIR}")
run_step(ignored "${CMAKE_COMMAND}" --build "${WORK_DIR}/sample" --config "${CONFIG}")
file(GLOB_RECURSE sample_plugin "${WORK_DIR}/sample/${MODULE_PREFIX}sampleblock${MODULE_SUFFIX}")
list(LENGTH sample_plugin found)
if(NOT found EQUAL 1)
    message(FATAL_ERROR "expected one built sample plug-in, found: ${sample_plugin}")
endif()

# The installed program finds the installed plug-ins and translations by itself.
set(inspect "${prefix}/bin/fbd-inspect${EXECUTABLE_SUFFIX}")
run_step(listed "${inspect}" --list)
expect("${listed}" "lib")
expect("${listed}" "fbd")
expect("${listed}" "  block type    alarmsplit\n")
string(FIND "${listed}" "${prefix}" at)
if(NOT at EQUAL 0)
    message(FATAL_ERROR "expected the installed plug-in folder under ${prefix}:\n${listed}")
endif()
run_step(english "${inspect}" --lang en OutputNum=1)
expect("${english}" "  display name  Alarm Split\n")
expect("${english}" "O1  3 PortDataText    Time\n")
run_step(sample "${inspect}" --plugin "${sample_plugin}")
expect("${sample}" "  type          sample\n")
