# Fbd::sanitize: the instrumentation of the hardened builds, carried by Fbd::settings, so that it
# reaches this tree's targets and nothing else built in the same CMake run.
#
# FBD_SANITIZE: a comma-separated list of sanitizers, such as address,undefined, that every
# target is compiled and linked with. A report stops the process with a failing exit code,
# so a test that triggers one fails.
#
# FBD_BUILD_FUZZ: clang's libFuzzer coverage instrumentation on every target as well, so the
# fuzz target is guided by the module's branches and not only by its own.
set(FBD_SANITIZE "" CACHE STRING "Sanitizers to build every target with, e.g. address,undefined")
option(FBD_BUILD_FUZZ "Build the libFuzzer target (clang)" OFF)

add_library(fbd_sanitize INTERFACE)
add_library(Fbd::sanitize ALIAS fbd_sanitize)

if(FBD_SANITIZE OR FBD_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "FBD_SANITIZE and FBD_BUILD_FUZZ need gcc or clang")
    endif()
    target_compile_options(fbd_sanitize INTERFACE -fno-omit-frame-pointer)
endif()

if(FBD_SANITIZE)
    target_compile_options(fbd_sanitize INTERFACE
        -fsanitize=${FBD_SANITIZE} -fno-sanitize-recover=all)
    target_link_options(fbd_sanitize INTERFACE -fsanitize=${FBD_SANITIZE})
endif()

if(FBD_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "FBD_BUILD_FUZZ needs clang")
    endif()
    target_compile_options(fbd_sanitize INTERFACE -fsanitize=fuzzer-no-link)
endif()
