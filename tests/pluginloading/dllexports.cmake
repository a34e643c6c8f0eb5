# cmake -P script run by the test moduleexports: the Windows loader finds the module through
# its DLL's export table, which must hold exactly the two entry points.
execute_process(COMMAND "${OBJDUMP}" -p "${MODULE}" RESULT_VARIABLE result OUTPUT_VARIABLE dump)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${MODULE} exited with ${result}")
endif()
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" table "${dump}")
string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]+" names "${table}")
list(TRANSFORM names REPLACE "^\t\\[ *[0-9]+\\] " "")
list(SORT names)
if(NOT names STREQUAL "qt_plugin_instance;qt_plugin_query_metadata")
    message(FATAL_ERROR "${MODULE} exports: ${names}")
endif()
