# add_resource_library(file folder): packs everything below `folder` into plugins/`file`.
#
# The target is named as the file without its extension. Members are found by glob, so adding a
# form or an icon touches no list.
function(add_resource_library file folder)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  cmake_path(GET file STEM name)
  cmake_path(ABSOLUTE_PATH folder)
  file(GLOB_RECURSE members CONFIGURE_DEPENDS ${folder}/*.xml ${folder}/*.txt ${folder}/*.svg)
  if(NOT members)
    return()
  endif()

  set(entries "")
  foreach(member IN LISTS members)
    cmake_path(RELATIVE_PATH member BASE_DIRECTORY ${folder} OUTPUT_VARIABLE alias)
    string(APPEND entries "<file alias=\"${alias}\">${member}</file>\n")
  endforeach()
  set(index ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
  file(CONFIGURE OUTPUT ${index} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n" @ONLY)

  set(library ${PROJECT_BINARY_DIR}/plugins/${file})
  add_custom_command(OUTPUT ${library} DEPENDS ${index} ${members} VERBATIM
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/plugins
                     COMMAND Qt6::rcc --binary --no-compress --output ${library} ${index})
  add_custom_target(${name} ALL DEPENDS ${library})
endfunction()
