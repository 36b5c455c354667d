# What `cmake --install` and `cpack` add to the program and its assets: a place in the menu, manual
# pages, and the files a Debian package must carry.

set(appstream_id invalid.morvane.Morvane)
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/morvane)

# The changelog's newest entry names the version that is being packaged.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^morvane \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "The newest entry of cmake/debian/changelog is \"${newest_entry}\", "
                      "but the project's version is ${PROJECT_VERSION}.")
endif()

# Debian keeps manual pages and changelogs compressed, without a name or time in the header so
# that the package comes out the same each time.
function(add_compressed source destination)
  cmake_path(GET source FILENAME name)
  configure_file(${source} ${packaging_dir}/${name} @ONLY)
  execute_process(COMMAND gzip -9nkf ${packaging_dir}/${name} COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${packaging_dir}/${name}.gz DESTINATION ${destination})
endfunction()

install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/morvane-launch DESTINATION ${MORVANE_INSTALL_GAMEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/assets/morvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME morvane.png)
configure_file(${PROJECT_SOURCE_DIR}/assets/morvane.metainfo.xml
               ${packaging_dir}/${appstream_id}.metainfo.xml @ONLY)
install(FILES ${packaging_dir}/${appstream_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
add_compressed(${PROJECT_SOURCE_DIR}/docs/man/morvane.6 ${CMAKE_INSTALL_MANDIR}/man6)
add_compressed(${PROJECT_SOURCE_DIR}/docs/man/morvane-launch.6 ${CMAKE_INSTALL_MANDIR}/man6)
add_compressed(${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_CONTACT "Morvane developers <developers@morvane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down pixel-art action roguelike")
# A Debian description is wrapped by hand.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Pick one of five classes, the Warrior, Archer, Warlock, Treasure Hunter or"
       "Bard, and go down through seeded dungeon floors of locked rooms, traps,"
       "thieves and worse. Loot is unknown until it is worn, read or proven in a"
       "fight, and the dark wears on your sanity. The game saves each time you"
       "change floors, and keeps up to ten characters. It comes with an editor"
       "for hand-made rooms.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Neither is linked: OpenGL is loaded at run time, and the dialogs are a program of their own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, zenity")
include(CPack)
