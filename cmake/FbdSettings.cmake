# Fbd::settings: what every target of this tree is compiled with, linked PRIVATE by each one:
# C++14 at least, the warnings (errors with FBD_WARNINGS_AS_ERRORS), Qt's strictness
# definition that turns off the implicit conversion of char strings to QString, so that every
# text says its encoding, and the instrumentation of Fbd::sanitize (FbdSanitize.cmake).
option(FBD_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

add_library(fbd_settings INTERFACE)
add_library(Fbd::settings ALIAS fbd_settings)
target_compile_features(fbd_settings INTERFACE cxx_std_14)
target_compile_definitions(fbd_settings INTERFACE QT_NO_CAST_FROM_ASCII)
target_link_libraries(fbd_settings INTERFACE Fbd::sanitize)
if(MSVC)
    # The sources hold their Chinese texts as UTF-8.
    target_compile_options(fbd_settings INTERFACE
        /utf-8 /W4 $<$<BOOL:${FBD_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(fbd_settings INTERFACE
        -Wall -Wextra $<$<BOOL:${FBD_WARNINGS_AS_ERRORS}>:-Werror>)
endif()
