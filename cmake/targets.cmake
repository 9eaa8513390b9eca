set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)
set(MATH_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every source below the current folder but the programs' entry points, which are named *main.cpp.
function(sources_below result)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp)
  list(FILTER files EXCLUDE REGEX "[/_]main\\.cpp$")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A layer is linked whole, or the components that register themselves by name would be dropped.
function(add_layer name)
  sources_below(files)
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt)
  target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
endfunction()

if(VARNHOLM_SANITIZE)
  add_library(sanitizers OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizers.cpp)
  link_libraries($<TARGET_OBJECTS:sanitizers>)
endif()
