function(isles_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ISLES_WERROR AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports array bounds on paths that a bounds check before them rules out once calls are
    # inlined at -O2; those stay warnings.
    target_compile_options(${target} PRIVATE -Werror -Wno-error=array-bounds)
  elseif(ISLES_WERROR AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang takes typeid(*pointer) for an expression with side effects (the dereference of a smart
    # pointer); the tree uses that form for dynamic types on purpose.
    target_compile_options(${target} PRIVATE -Werror -Wno-potentially-evaluated-expression)
  endif()
endfunction()
