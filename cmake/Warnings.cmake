# Warnings and sanitizers are set once, on an interface target every
# project target links. -Werror is for the test run and CI: a user's build
# must not fail on a warning that a newer compiler has learnt.
option(TAVRIX_WERROR "Treat warnings as errors" OFF)
add_library(tavrix_options INTERFACE)
target_compile_options(tavrix_options INTERFACE -Wall -Wextra)
if(TAVRIX_WERROR)
  target_compile_options(tavrix_options INTERFACE -Werror)
endif()
if(TAVRIX_SANITIZE)
  target_compile_options(tavrix_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tavrix_options INTERFACE -fsanitize=address,undefined)
endif()
# Every include names its folder: #include "document/TableKeys.h". The version
# header is made in the build tree: #include "Version.h".
configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in ${PROJECT_BINARY_DIR}/generated/Version.h @ONLY)
target_include_directories(tavrix_options INTERFACE ${PROJECT_SOURCE_DIR}/src
                                                    ${PROJECT_BINARY_DIR}/generated)

# GCC 12 reports std::string's own operator+ and replace as overlapping
# copies once it inlines them (-O2 and up): a known false positive.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tavrix_options INTERFACE -Wno-restrict)
endif()
