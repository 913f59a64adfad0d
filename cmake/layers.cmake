# durvo_layer(<name> [FOLDERS <folder>...] USES <library>...)
# A static library of every source below src/<name>/ (or of the given folders of it, not recursively).
function(durvo_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  if(ARG_FOLDERS)
    list(TRANSFORM ARG_FOLDERS REPLACE "(.+)" "${name}/\\1/*.cpp")
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# durvo_embed(<target> <file>)
# Compiles resources/<file> into the target. For "enderecos.ini", <resources/enderecos_ini.h> then defines the
# std::string_view zelt::resources::enderecos_ini.
function(durvo_embed target file)
  set(source ${PROJECT_SOURCE_DIR}/resources/${file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  string(MAKE_C_IDENTIFIER ${file} name)
  file(READ ${source} text)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/resources/${name}.h @ONLY CONTENT [[
#pragma once
#include <string_view>
namespace zelt::resources {
inline constexpr char @name@_text[] = R"resource(@text@)resource";
inline constexpr std::string_view @name@(@name@_text, sizeof @name@_text - 1);
}
]])
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
