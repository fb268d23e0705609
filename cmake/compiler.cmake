set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(KERBSIDE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Table rows leave out the members that keep their defaults, and vectors are copied on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct)
# These three go off inside correct uses of std::string in g++ 12.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(KERBSIDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

add_link_options(-Wl,--gc-sections)

find_program(CCACHE ccache)
if(CCACHE)
  # The precompiled header only caches with this sloppiness; the base folder lets checkouts share the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every .cpp in the given folders, but for a main.cpp.
function(add_layer name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
