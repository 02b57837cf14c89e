# cmake -DAPP_DIR=<src/app> -P check_type_scale.cmake
# Fails with one line per QML font size, margin, spacing or padding whose value holds a number other than
# zero, alone or in an expression (`26 * card.scaleFactor`): sizes come from the theme's type scale
# (Theme.fontBody), margins, spacings and paddings from its spacing scale (Theme.spaceM). A number that
# belongs to one drawing stays on a line that, or whose line above, holds the marker "theme: literal"
# with its reason.
if(NOT APP_DIR)
  message(FATAL_ERROR "APP_DIR is not set")
endif()

set(font_names "[pP]ixelSize|[pP]ointSize|[fF]ontSize|[tT]itleSize")
set(space_names "[mM]argins?|[sS]pacing|[pP]adding")

file(GLOB_RECURSE qml_files RELATIVE ${APP_DIR} ${APP_DIR}/*.qml)
set(font_faults 0)
set(space_faults 0)
foreach(file IN LISTS qml_files)
  file(STRINGS ${APP_DIR}/${file} lines ENCODING UTF-8)
  set(above "")
  foreach(line IN LISTS lines)
    set(name "")
    if(line MATCHES "(^|[ \t{])([A-Za-z_.]*(${font_names}|${space_names}))[ \t]*:(.*)$")
      set(name "${CMAKE_MATCH_2}")
      set(value "${CMAKE_MATCH_4}")
    endif()
    if(name AND NOT line MATCHES "theme: literal" AND NOT above MATCHES "theme: literal")
      # Texts and the comment hold no sizes; a name's digits (Theme.space2xl) are no number.
      string(REGEX REPLACE "\"[^\"]*\"|'[^']*'" "" value "${value}")
      string(REGEX REPLACE "//.*$" "" value "${value}")
      string(REGEX REPLACE "}[ \t]*$" "" value "${value}")
      string(STRIP "${value}" value)
      string(REGEX REPLACE "[A-Za-z_][A-Za-z0-9_]*" "_" bare "${value}")
      string(REGEX MATCHALL "[0-9]*[.]?[0-9]+" numbers "${bare}")
      foreach(number IN LISTS numbers)
        if(NOT number MATCHES "^0*[.]?0*$")
          message("${file}: ${name}: ${value}")
          if(name MATCHES "(${font_names})$")
            math(EXPR font_faults "${font_faults} + 1")
          else()
            math(EXPR space_faults "${space_faults} + 1")
          endif()
          break()
        endif()
      endforeach()
    endif()
    set(above "${line}")
  endforeach()
endforeach()

if(font_faults OR space_faults)
  message(FATAL_ERROR "${font_faults} font sizes and ${space_faults} margins, spacings or paddings hold bare numbers")
endif()
