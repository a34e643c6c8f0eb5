# Instrumentation for the hardened builds; include it before any target is defined.
#
# FBD_SANITIZE: a comma-separated list of sanitizers, such as address,undefined, that every
# target is compiled and linked with. A report stops the process with a failing exit code,
# so a test that triggers one fails.
#
# FBD_BUILD_FUZZ: clang's libFuzzer coverage instrumentation on every target as well, so the
# fuzz target is guided by the module's branches and not only by its own.
set(FBD_SANITIZE "" CACHE STRING "Sanitizers to build every target with, e.g. address,undefined")
option(FBD_BUILD_FUZZ "Build the libFuzzer target (clang)" OFF)

if(FBD_SANITIZE OR FBD_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "FBD_SANITIZE and FBD_BUILD_FUZZ need gcc or clang")
    endif()
    add_compile_options(-fno-omit-frame-pointer)
endif()

if(FBD_SANITIZE)
    add_compile_options(-fsanitize=${FBD_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${FBD_SANITIZE})
endif()

if(FBD_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "FBD_BUILD_FUZZ needs clang")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
