# How everything is compiled and linked.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 sees overlapping copies in ordinary std::string concatenation.
  add_compile_options(-Wno-restrict)
endif()

set(CLUEBLOOM_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(CLUEBLOOM_SANITIZERS)
  add_compile_options(-fsanitize=${CLUEBLOOM_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${CLUEBLOOM_SANITIZERS})
  if(CLUEBLOOM_SANITIZERS MATCHES fuzzer AND CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # Clang 14 cannot place the check of indirect calls beside the fuzzer's coverage in a coroutine.
    add_compile_options(-fno-sanitize=function)
    # The packaged fmt is built by GCC, and clang names one of its instantiations otherwise: take it from the headers.
    add_compile_definitions(FMT_HEADER_ONLY)
  endif()
  if(CLUEBLOOM_SANITIZERS MATCHES address)
    # Every program and library made from here on carries the sanitizer's options.
    add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
    link_libraries(sanitizer_options)
  endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these allowances ccache keeps nothing that was compiled against a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
