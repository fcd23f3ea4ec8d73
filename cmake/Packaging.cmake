# What a distribution needs besides the game: its menu entry, icon, AppStream description, manual page and licence,
# and a Debian package of it all (make package).
install(FILES packaging/wardsim.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/wardsim.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/com.example.wardsim.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/wardsim.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Under the name that Debian looks for.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_PACKAGE_NAME wardsim)
set(CPACK_PACKAGE_VENDOR "The Wardsim developers")
set(CPACK_PACKAGE_CONTACT "The Wardsim developers <wardsim@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "You are a doctor, you can fly, and someone has left 350 in cash beside an empty plot. \
Register patients, bring them gowns, treat them, and spend what they pay on chairs, staff and twelve treatment rooms.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that it links come from dpkg-shlibdeps; these it opens by name, or reads.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-mplus, fonts-materialdesignicons-webfont, libegl1, libegl-mesa0, libgl1-mesa-dri")
include(CPack)
