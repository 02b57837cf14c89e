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
  else()
    target_link_libraries(${name} PRIVATE tessaro_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  add_test(NAME ${name} COMMAND ${T_WRAPPER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABEL}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSARO_SOURCE_DIR=${PROJECT_SOURCE_DIR};${T_ENV}")
endfunction()
