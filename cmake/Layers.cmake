# sources_below(VARIABLE FOLDER...): every source file in the folders.
function(sources_below variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDERS ... [ABOVE layer] [USES library ...] [PRECOMPILE header ...])
#
# A layer is an object library, since a linker would drop a component that only content names from an archive. Linking
# the target NAME gives a program this layer and all below it.
function(add_layer name)
  cmake_parse_arguments(layer "" ABOVE "FOLDERS;USES;PRECOMPILE" ${ARGN})
  sources_below(sources ${layer_FOLDERS})
  list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
  if(NOT sources)
    add_library(${name} INTERFACE)
    add_library(${name}_objects INTERFACE)
    target_link_libraries(${name}_objects INTERFACE ${layer_ABOVE}_objects)
    target_link_libraries(${name} INTERFACE ${layer_ABOVE})
    return()
  endif()
  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name}_objects PRIVATE ${layer_USES})
  target_precompile_headers(${name}_objects PRIVATE ${COMMON_HEADERS} ${layer_PRECOMPILE})

  add_library(${name} INTERFACE)
  set(objects "$<FILTER:$<TARGET_OBJECTS:${name}_objects>,EXCLUDE,cmake_pch>")
  target_link_libraries(${name} INTERFACE ${name}_objects "${objects}" ${layer_ABOVE})
  if(layer_ABOVE)
    target_link_libraries(${name}_objects PUBLIC ${layer_ABOVE}_objects)
  endif()
endfunction()

set(COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <future> <map> <memory>
    <mutex> <optional> <random> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)
