# How a folder becomes a target.

set(VEZIV_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# Builds a precompiled header that other targets reuse.
function(veziv_precompile name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE veziv_dependencies)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # A compiled header differs from build to build; ccache hashes this summary in its place.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${ARGN} ${EngineLibraries_fmt_VERSION} ${GTest_VERSION}")
endfunction()

veziv_precompile(veziv_pch ${VEZIV_STANDARD_HEADERS})

# Sets `result` to every source below `folder`.
function(veziv_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# veziv_library(name SOURCES ... LINKS ...)
function(veziv_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} veziv_dependencies)
    target_precompile_headers(${name} REUSE_FROM veziv_pch)
endfunction()
