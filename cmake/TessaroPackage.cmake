# The Debian package, made by CPack from the installed tree (scripts/package; the package test makes it
# from the tests' build). CPack needs no second build and no debian/ folder: the install rules are the
# package's contents.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client of a Persian video-on-demand service")
# CPack indents the lines; each stays within lintian's 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tessaro browses the catalogue of a Persian-language video-on-demand
service (home rows, archive, search, charts, artists), opens title pages, plays
streams in its own player with subtitles and resume, downloads with its own
download manager, and manages the account. Dark, right to left, driven by
mouse, keyboard and TV-remote style focus.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TESSARO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads by name at run time, which no binary's links name: the media engine (dlopen),
# the Secret Service client library QtKeychain loads, the TLS library Qt's TLS plugin loads, the QML modules
# the views import, and the Qt plugins of SVG pictures and of the Wayland platform (xcb, the picture
# formats and TLS come in Qt's own libraries).
set(TESSARO_RUNTIME_PACKAGES
  libmpv2 libsecret-1-0 libssl3
  qml6-module-qtquick qml6-module-qtqml-workerscript qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts
  libqt6svg6 qt6-wayland)
list(JOIN TESSARO_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The login session is kept only in a Secret Service.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | libkf5wallet-bin")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
