# How the desktop game installs (cmake --install) and packs into a .deb
# (cpack) as Debian lays out a game: the program in games/, the bundle in
# share/games/baccarat/ (where the program looks for it from its own
# location), the desktop entry, the icons in the hicolor theme, the AppStream
# metainfo, the manual page and the copyright and changelog. The build tree
# mirrors the icons' place beside its bundle, so a built program finds its
# window icon the way an installed one does.
include(GNUInstallDirs)
set(desktop_id com.vexmoor.baccarat)
set(desktop_linux ${CMAKE_CURRENT_SOURCE_DIR}/linux)
set(desktop_icons ${CMAKE_SOURCE_DIR}/assets/desktop/icons)
set(desktop_doc ${CMAKE_INSTALL_DATADIR}/doc/baccarat)

file(CREATE_LINK ${desktop_icons} ${CMAKE_BINARY_DIR}/icons SYMBOLIC)

# Debian ships manual pages and changelogs compressed, reproducibly (no name, no time).
find_program(BACCARAT_GZIP gzip REQUIRED)
set(desktop_packed ${CMAKE_CURRENT_BINARY_DIR}/packed)
foreach(source baccarat.6 changelog)
    add_custom_command(OUTPUT ${desktop_packed}/${source}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_packed}
        COMMAND ${BACCARAT_GZIP} -9n -c ${desktop_linux}/${source} > ${desktop_packed}/${source}.gz
        DEPENDS ${desktop_linux}/${source} VERBATIM)
    list(APPEND desktop_packed_files ${desktop_packed}/${source}.gz)
endforeach()
add_custom_target(desktop_packed_docs ALL DEPENDS ${desktop_packed_files})

install(TARGETS baccarat RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/games/baccarat)
install(FILES ${CMAKE_BINARY_DIR}/Resources/config.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/games/baccarat)
install(DIRECTORY ${desktop_icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${desktop_linux}/${desktop_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_linux}/${desktop_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_packed}/baccarat.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${desktop_packed}/changelog.gz ${desktop_linux}/copyright DESTINATION ${desktop_doc})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baccarat)
set(CPACK_PACKAGE_VENDOR Vexmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "punto-banco Baccarat card game against the house")
# The extended description: CPack indents its lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Silver Moon Cards is a single-player punto-banco Baccarat game. Sit at a
table with computer players, pick one of three chips and bet on the Player,
the Banker, a tie or a pair. Each of the ten tables has its own chips, limit
and decks; a won match earns up to three stars and opens the next table.

Money, stars, achievements and the players of this computer are kept between
games. The chips are play money: nothing is bought, won or paid out. The game
speaks Chinese and English, and plays with the mouse or the keyboard alone.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vexmoor <games@vexmoor.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://play.google.com/store/apps/details?id=com.Vexmoor.baccarat")
set(CPACK_STRIP_FILES ON)
# The libraries the program links come from dpkg-shlibdeps; the font is found at run
# time, and so is SDL_mixer, opened when the sound device is.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
