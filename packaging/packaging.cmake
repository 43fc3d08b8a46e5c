# Where a Debian system expects the player: the two programs, the menu entry,
# the icon and the demo lesson; and the Debian package made of them
# (cpack -G DEB), its dependencies worked out from the libraries it links.
include(GNUInstallDirs)

install(TARGETS zelenoklas zelenoklas-lesson RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zelenoklas.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zelenoklas.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The demo as a lesson, with its empty search log, without the script that
# draws its media.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelenoklas/demo
        PATTERN make-media.sh EXCLUDE)

set(CPACK_PACKAGE_NAME zelenoklas)
set(CPACK_PACKAGE_VENDOR "Zelenoklas")
set(CPACK_PACKAGE_CONTACT "Zelenoklas <zelenoklas@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Player of interactive classroom lessons")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Plays interactive lessons on the classroom's board: pictures the pupils drag,\n exercises it judges, games, full screen, touch, in Czech or English.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not name: the fonts the
# lessons' texts are laid out with, Qt's own Czech dialog texts, and the
# desktop's opener of documents and addresses.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wine, fonts-liberation2, fonts-dejavu-core, fonts-comic-neue, qt6-translations-l10n, xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
