# One target per layer, made of all the sources in the layer's folders.

# Parsing these takes longer than compiling most of our files, so each target does it once.
set(standard_headers
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
    <string> <variant> <vector>)

# Sets `variable` to the sources below the given folders.
function(sources_in variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# add_layer(name SHARED|STATIC FOLDERS ... [USES ...] [PRECOMPILE ...])
#
# The host's layers are shared, so that the program and the plug-ins see one scene and one undo
# hold. A plug-in's layers are static, and hidden inside its module.
function(add_layer name kind)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "FOLDERS;USES;PRECOMPILE")
  sources_in(sources ${layer_FOLDERS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${layer_USES})
    return()
  endif()
  add_library(${name} ${kind} ${sources})
  target_link_libraries(${name} PUBLIC ${layer_USES})
  target_precompile_headers(${name} PRIVATE ${standard_headers} ${layer_PRECOMPILE})
  if(kind STREQUAL STATIC)
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
  endif()
endfunction()

# add_plugin(name entry_source layer): `name`.so in plugins/, which exports what its entry does.
function(add_plugin name entry layer)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${entry})
    return()
  endif()
  add_library(${name} MODULE ${entry})
  target_link_libraries(${name} PRIVATE ${layer})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                                           LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/plugins)
endfunction()
