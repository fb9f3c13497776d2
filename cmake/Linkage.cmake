# How calls bind inside the project's shared libraries.
#
# A call from one function of a library to another of the same library would otherwise go through
# the library's symbol stubs and could never be inlined, because the loader may replace any exported
# function at run time (semantic interposition). Nothing here replaces them, so:
# - the compiler may inline and call directly what a translation unit defines itself;
# - the linker binds every call within a shared library to that library's own functions;
# - inline functions and members (templates included) are not exported: each library calls its own
#   copy, and the loader has half as many symbols to look through at start-up.
# Data keeps the default binding: a variable defined in several libraries (a static member or the
# static of an inline function, as the type registrations and component descriptors use) stays one
# object for the whole process. What this gives up: the address of an inline function taken in two
# libraries may differ, so handlers are removed by token, or in the library that added them.
add_compile_options(-fno-semantic-interposition -fvisibility-inlines-hidden)
add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:-Bsymbolic-functions>")
