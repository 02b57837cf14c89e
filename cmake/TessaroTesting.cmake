# tessaro_test_code(<target> UNIT|VIEW): what every target of test code shares, test programs and their
# support libraries. The precompiled header of the tests without or with a window (VIEW). Optimised less
# than the product: assertion-heavy code that runs once compiles a fifth faster at -O1. Its moc file is
# nearly always empty, and reading the precompiled header into an empty file costs more than a second.
function(tessaro_test_code target kind)
  if(kind STREQUAL "VIEW")
    target_precompile_headers(${target} REUSE_FROM tessaro_pch_view_test)
  else()
    target_precompile_headers(${target} REUSE_FROM tessaro_pch_unit_test)
  endif()
  target_compile_options(${target} PRIVATE -O1)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# tessaro_add_test(<name> LABEL <unit|qml|video|e2e> SOURCES ... [LIBS ...] [ENV ...] [GUI] [TIMEOUT s]
#                  [WRAPPER <script>])
# WRAPPER runs the test through a script (a private keyring session, a display).
# One executable per test file group, run by ctest. GoogleTest based: the shared main makes the Qt
# application object (a QGuiApplication when GUI is given) and runs every case.
function(tessaro_add_test name)
  cmake_parse_arguments(T "GUI" "LABEL;TIMEOUT;WRAPPER" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  if(T_GUI)
    target_link_libraries(${name} PRIVATE tessaro_test_gui_main)
    tessaro_test_code(${name} VIEW)
  else()
    target_link_libraries(${name} PRIVATE tessaro_test_main)
    tessaro_test_code(${name} UNIT)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  add_test(NAME ${name} COMMAND ${T_WRAPPER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABEL}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARO_SOURCE_DIR=${PROJECT_SOURCE_DIR};${T_ENV}")
endfunction()
