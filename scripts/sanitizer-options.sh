# Sourced, from the top of the tree, by the scripts that run instrumented programs: every
# sanitizer report is fatal, and scripts/lsan.supp says which leaks of Qt's are expected.
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# On an X display Qt's xcb platform loads Mesa for OpenGL, which no host here uses, and unloads
# it at exit with a block of its own still allocated: LeakSanitizer can then name neither the
# library nor a function to suppress. Qt loads no GL integration at all with this.
QT_XCB_GL_INTEGRATION=none
export ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS QT_XCB_GL_INTEGRATION
