# How the desktop game installs (cmake --install) and packs into a .deb
# (cpack): the program in bin/, the bundle in share/baccarat/ (where the
# program looks for it from its own location), the desktop entry, the icons
# in the hicolor theme and the AppStream metainfo. The build tree mirrors the
# icons' place beside its bundle, so a built program finds its window icon
# the way an installed one does.
include(GNUInstallDirs)
set(desktop_id com.vexmoor.baccarat)
set(desktop_linux ${CMAKE_CURRENT_SOURCE_DIR}/linux)
set(desktop_icons ${CMAKE_SOURCE_DIR}/assets/desktop/icons)

file(CREATE_LINK ${desktop_icons} ${CMAKE_BINARY_DIR}/icons SYMBOLIC)

install(TARGETS baccarat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/Resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/baccarat)
install(FILES ${CMAKE_BINARY_DIR}/Resources/config.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/baccarat)
install(DIRECTORY ${desktop_icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${desktop_linux}/${desktop_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_linux}/${desktop_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME baccarat)
set(CPACK_PACKAGE_VENDOR Vexmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Punto-banco Baccarat against the house")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vexmoor <games@vexmoor.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps; the font is found at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wqy-microhei)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
