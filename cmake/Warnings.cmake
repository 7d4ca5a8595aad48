# Warnings and sanitizers are set once, on an interface target every
# project target links.
add_library(tavrix_options INTERFACE)
target_compile_options(tavrix_options INTERFACE -Wall -Wextra -Werror)
if(TAVRIX_SANITIZE)
  target_compile_options(tavrix_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tavrix_options INTERFACE -fsanitize=address,undefined)
endif()

# Each layer's sources are the files of its folder, so that adding a file
# needs no edit of a shared list.
function(tavrix_sources out dir)
  file(GLOB files CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# GCC 12 reports std::string's own operator+ and replace as overlapping
# copies once it inlines them (-O2 and up): a known false positive.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tavrix_options INTERFACE -Wno-restrict)
endif()
