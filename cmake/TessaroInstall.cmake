# The installed tree (cmake --install, and the package made from it): the executable and the application
# library side by side in lib/tessaro, bin/tessaro a link to the executable, the clip the media engine plays
# in share/tessaro, and the desktop's entries (menu, icons, AppStream) named by the application id.
set(pkg ${PROJECT_SOURCE_DIR}/packaging/linux)
set(gen ${CMAKE_BINARY_DIR}/packaging)

# Qt's standard set-up gives installed binaries an $ORIGIN run path; they need none: Qt lies in the
# system's folders and the host opens libApp.so by its full path.
set_target_properties(Tessaro App PROPERTIES INSTALL_RPATH "")
install(TARGETS Tessaro App RUNTIME DESTINATION ${TESSARO_INSTALL_LIBRARY_DIR} LIBRARY DESTINATION ${TESSARO_INSTALL_LIBRARY_DIR})
file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${TESSARO_INSTALL_LIBRARY_DIR}/Tessaro)
file(MAKE_DIRECTORY ${gen})
file(CREATE_LINK ${link_target} ${gen}/${TESSARO_EXECUTABLE_NAME} SYMBOLIC)
install(FILES ${gen}/${TESSARO_EXECUTABLE_NAME} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/branding/tessaro_3d_loop.mp4 DESTINATION ${TESSARO_INSTALL_DATA_DIR}/assets/branding)

configure_file(${pkg}/app.desktop.in ${gen}/${TESSARO_APP_ID}.desktop @ONLY)
configure_file(${pkg}/app.metainfo.xml.in ${gen}/${TESSARO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${gen}/${TESSARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${gen}/${TESSARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg}/icons/tessaro.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TESSARO_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256 512)
  install(FILES ${pkg}/icons/tessaro_${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${TESSARO_APP_ID}.png)
endforeach()

# The licences, each paragraph's text indented as the copyright format wants it, empty lines as " .".
function(tessaro_licence_text file out)
  file(STRINGS ${file} lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
tessaro_licence_text(${PROJECT_SOURCE_DIR}/assets/fonts/OFL.txt TESSARO_FONT_LICENSE)
tessaro_licence_text(${PROJECT_SOURCE_DIR}/assets/icons/LICENSE TESSARO_ICON_LICENSE)
configure_file(${pkg}/copyright.in ${gen}/copyright @ONLY)
install(FILES ${gen}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessaro)

# The changelog and the manual page are kept compressed, without a time stamp in the compressed file.
execute_process(COMMAND date -u -R -d ${TESSARO_RELEASE_DATE} OUTPUT_VARIABLE TESSARO_RELEASE_DATE_RFC2822
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${pkg}/changelog.in ${gen}/changelog @ONLY)
configure_file(${pkg}/tessaro.1.in ${gen}/${TESSARO_EXECUTABLE_NAME}.1 @ONLY)
foreach(file changelog ${TESSARO_EXECUTABLE_NAME}.1)
  execute_process(COMMAND gzip -9nc ${gen}/${file} OUTPUT_FILE ${gen}/${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${gen}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessaro)
install(FILES ${gen}/${TESSARO_EXECUTABLE_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
