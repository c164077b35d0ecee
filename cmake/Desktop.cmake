# The game as a desktop application on Linux: its menu entry, icons and AppStream metainfo go in
# with `cmake --install`, and `make package` (cpack) wraps the installed tree in a Debian package.
set(MURKFIELD_APP_ID io.murkfield.Murkfield)
install(FILES desktop/${MURKFIELD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES desktop/${MURKFIELD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# One PNG per size of the icon theme, drawn by tools/make_icons.py from the game's zombie icon.
file(GLOB MURKFIELD_ICONS CONFIGURE_DEPENDS desktop/icons/murkfield-*.png)
foreach(icon ${MURKFIELD_ICONS})
  string(REGEX REPLACE ".*murkfield-([0-9]+)\\.png$" "\\1" size ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME murkfield.png)
endforeach()

# The Debian package. Its dependencies are the packages of the shared libraries the program links
# (dpkg-shlibdeps works them out), the OpenGL library libepoxy opens at run time, and the fonts
# the interface draws its nine languages with, which fontconfig finds by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME murkfield)
set(CPACK_PACKAGE_VENDOR "Murkfield")
set(CPACK_PACKAGE_CONTACT "Murkfield developers <murkfield@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D strategy game about a zombie outbreak in a small city")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-noto-core, fonts-noto-cjk")
set(CPACK_PACKAGE_DESCRIPTION
    "A zombie outbreak has broken out in a small city. Move people to safety, train police and \
soldiers, heal the wounded, build on empty lots and raise defences, through a campaign of 100 \
levels in nine languages.")
include(CPack)
