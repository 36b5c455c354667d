# What `cmake --install` and `cpack` add to the program and its assets: a place in the menu.

install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/morvane-launch TYPE BIN)
install(FILES ${PROJECT_SOURCE_DIR}/assets/morvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME morvane.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_CONTACT "The Morvane developers")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Neither is linked: OpenGL is loaded at run time, and the dialogs are a program of their own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, zenity")
include(CPack)
