# Precompiled headers. Most files read the same heavy headers (Qt, QCoro, nlohmann JSON, GoogleTest), so
# each group of targets reuses one header set compiled once, by a target that compiles nothing else:
#   target_precompile_headers(<target> REUSE_FROM <owner>)
#
# GCC uses a precompiled header only in a file compiled with every macro the header was made with, and
# QtTest reads QT_GUI_LIB, QT_NETWORK_LIB and QT_WIDGETS_LIB. So an owner links only what defines the
# macros that all its users define too and takes just the include folders of the other modules.
# -Winvalid-pch (CMake's default) warns when a file falls back to reading the headers themselves.
#
# Reading a precompiled header is not free: GCC still instantiates the templates its headers use in every
# file (nlohmann JSON alone costs half a second), so a header holds only what most of its users read.
# scripts/test builds in batches and turns them off (CMAKE_DISABLE_PRECOMPILE_HEADERS): there, loading the
# headers in every batch costs more CPU time than reading them does.

# tessaro_pch_owner(<name> <header in cmake/pch> [LINK <targets>] [INCLUDES_OF <targets>])
function(tessaro_pch_owner name header)
  cmake_parse_arguments(P "" "" "LINK;INCLUDES_OF" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header is compiled here.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${P_LINK})
  foreach(module IN LISTS P_INCLUDES_OF)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch/${header})
endfunction()
