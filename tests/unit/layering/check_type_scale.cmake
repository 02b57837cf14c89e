# cmake -DAPP_DIR=<src/app> -P check_type_scale.cmake
# Fails with one line per QML font size given as a bare number: sizes come from the theme's type scale
# (Theme.fontBody). A size that belongs to one drawing stays a number on a line that, or whose line above,
# holds the marker "theme: literal" with its reason.
if(NOT APP_DIR)
  message(FATAL_ERROR "APP_DIR is not set")
endif()

file(GLOB_RECURSE qml_files RELATIVE ${APP_DIR} ${APP_DIR}/*.qml)
set(size_faults)
foreach(file IN LISTS qml_files)
  file(STRINGS ${APP_DIR}/${file} lines ENCODING UTF-8)
  set(above "")
  foreach(line IN LISTS lines)
    if(line MATCHES "(^|[ \t;{])([A-Za-z_.]*([pP]ixelSize|[fF]ontSize|[tT]itleSize))[ \t]*:[ \t]*([0-9.]+)[ \t]*($|;|}|//)")
      set(fault "${file}: ${CMAKE_MATCH_2}: ${CMAKE_MATCH_4}")
      if(NOT line MATCHES "theme: literal" AND NOT above MATCHES "theme: literal")
        list(APPEND size_faults "${fault}")
      endif()
    endif()
    set(above "${line}")
  endforeach()
endforeach()

if(size_faults)
  foreach(fault IN LISTS size_faults)
    message("${fault}")
  endforeach()
  list(LENGTH size_faults count)
  message(FATAL_ERROR "${count} font sizes stand as bare numbers")
endif()
