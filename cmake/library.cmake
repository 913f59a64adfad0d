# The product: libDurvoNFe.so or Durvo.NFe.dll, at the top of the build folder.
include(GNUInstallDirs)

add_library(DurvoNFe SHARED $<TARGET_OBJECTS:api>)
target_link_libraries(DurvoNFe PRIVATE printing)
target_include_directories(DurvoNFe INTERFACE ${PROJECT_SOURCE_DIR}/include)

if(WIN32)
  target_compile_definitions(api PRIVATE "DURVO_API=__declspec(dllexport)")
  configure_file(src/api/version.rc.in generated/version.rc @ONLY)
  target_sources(DurvoNFe PRIVATE ${PROJECT_BINARY_DIR}/generated/version.rc)
  # Unlike the test programs it keeps its symbols, for a host's crash reports. --kill-at exports "Gerar", not "Gerar@0".
  set_target_properties(DurvoNFe PROPERTIES PREFIX "" OUTPUT_NAME Durvo.NFe
    LINK_OPTIONS "LINKER:--strip-debug,--kill-at,--exclude-libs,ALL")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Nothing calls it, so it would not be taken from a static library.
    target_sources(DurvoNFe PRIVATE src/platform/win32/dll32/unwind_tables.cpp)
    # The linker's import library loses the "@0" too, which a C host's calls do have.
    add_custom_command(TARGET DurvoNFe POST_BUILD COMMAND_EXPAND_LISTS
      COMMAND ${CMAKE_DLLTOOL} --kill-at --dllname $<TARGET_FILE_NAME:DurvoNFe>
              --output-lib $<TARGET_LINKER_FILE:DurvoNFe> $<TARGET_OBJECTS:api>)
  endif()
else()
  target_compile_definitions(api PRIVATE "DURVO_API=__attribute__((visibility(\"default\")))")
  set(exports ${PROJECT_SOURCE_DIR}/src/api/exports.map)
  set_target_properties(DurvoNFe PROPERTIES LINK_DEPENDS ${exports})
  # The component is never destroyed, so its code stays mapped after dlclose.
  target_link_options(DurvoNFe PRIVATE LINKER:--version-script=${exports},--exclude-libs,ALL,-z,nodelete)
  if(NOT DURVO_SANITIZERS)
    target_link_options(DurvoNFe PRIVATE LINKER:--no-undefined)
  endif()
endif()

install(TARGETS DurvoNFe)
install(FILES include/durvo_nfe.h TYPE INCLUDE)
